/*
 * Loads, shows, closes and destroys screens by name, keeping scene objects, screen objects and the
 * list of showing names in separate containers. Initialize must find the three layers before a
 * show is accepted. A show passes through ShowGameUI, LoadView on first use and DoShowGameUI,
 * while a close leaves the showing list at once and finishes in a completion passed to the
 * screen's animation. Destroying a showing screen is a close whose callback does the removal.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/MessageCenter.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// The render layers of shown and hidden screen objects.
constexpr const char* kLayerShow = "UI";
constexpr const char* kLayerHide = "HideUI";

template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
    // The keys are copied because the loops that use them call code that can erase entries from
    // the map being walked.
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}
}  // namespace

void UIManager::Initialize() {
    // Observers are removed while the screen objects still exist, since clearing _openedView below
    // deletes them and the message center would keep dangling pointers.
    for (const std::string& name : _showingView)
        if (UIBase* screen = Screen<UIBase>(name)) MessageCenter::Instance()->RemoveObserver(screen);
    _showingView.clear();
    _openedView.clear();
    _mViewDic.clear();
    _currentView_Name.clear();
    engine::GameObject* root = engine::GameObject::Find("/UIRoot");
    _bottomUITransform.Reset(root ? root->FindChild("BottomCanvas") : nullptr);
    _midUITransform.Reset(root ? root->FindChild("MiddleCanvas") : nullptr);
    _topUITransform.Reset(root ? root->FindChild("TopCanvas") : nullptr);
    _uiCamera.Reset(root ? root->FindChild("UICamera") : nullptr);
    // The camera is not part of the condition: a scene without it still shows screens, and
    // UICamera returns null.
    _initialized = BottomCanvas() && MiddleCanvas() && TopCanvas();
    if (!_initialized) engine::Debug::LogError("UIManager: the scene has no \"/UIRoot\" with its three screen layers");
}

engine::GameObject* UIManager::Canvas(EUICanvas layer) const {
    switch (layer) {
        case EUICanvas::Bottom: return BottomCanvas();
        case EUICanvas::Middle: return MiddleCanvas();
        case EUICanvas::Top: return TopCanvas();
    }
    return nullptr;
}

engine::GameObject* UIManager::View(const std::string& UIName) const {
    auto it = _mViewDic.find(UIName);
    // The entry can outlive its object, so null here means either no entry or a dead handle,
    // whereas IsUILoad only asks whether the entry exists.
    return it == _mViewDic.end() ? nullptr : it->second.get();
}

bool UIManager::IsTheUIShowing(const std::string& UIName) const {
    return std::find(_showingView.begin(), _showingView.end(), UIName) != _showingView.end();
}

UIBase* UIManager::GetGameUI(const std::string& vName) {
    if (UIBase* screen = Screen<UIBase>(vName)) return screen;
    std::unique_ptr<UIBase> made = _getUIClass.GetUIClass(vName);
    // An unknown name returns before _openedView is indexed, so no empty entry is left behind.
    if (!made) return nullptr;
    return (_openedView[vName] = std::move(made)).get();
}

void UIManager::Unregister(const std::string& UIName) {
    auto it = _openedView.find(UIName);
    if (it == _openedView.end()) return;
    // Ownership moves to a local before the entry is erased, so lookups made during OnDestory no
    // longer find this screen. The object itself is deleted when this method returns.
    std::unique_ptr<UIBase> screen = std::move(it->second);
    _openedView.erase(it);
    // A screen that goes while still heard would leave the message center a dangling observer.
    if (IsTheUIShowing(UIName)) MessageCenter::Instance()->RemoveObserver(screen.get());
    screen->DestoryUI();
}

void UIManager::ShowGameUI(const std::string& UIName, const MessageContent& args) {
    if (!_initialized) {
        engine::Debug::LogError("The Game view/ui [ " + UIName + " ] is not exist");
        return;
    }
    // A view whose scene object went with its scene counts as never loaded.
    if (auto it = _mViewDic.find(UIName); it != _mViewDic.end() && !it->second) _mViewDic.erase(it);
    // Both halves present means a plain reshow without InitializeUI. If either is missing, a fresh
    // screen object is made and initialised on the view, which is reused when it still exists.
    const bool hasView = View(UIName) != nullptr;
    const bool hasScreen = Screen<UIBase>(UIName) != nullptr;
    if (hasView && hasScreen) return DoShowGameUI(UIName, args, false);
    // This happens when GetGameUI made the screen object before any show, or when its view went
    // with a scene. The object is dropped so that the new one binds to the new view.
    if (!hasView && hasScreen) {
        engine::Debug::LogWarning("The conflict in viewDic&uiDic.Skip...");
        Unregister(UIName);
    }
    // A name left over from a lost view would make DoShowGameUI take the screen for showing and
    // return before activating it.
    std::erase(_showingView, UIName);
    UIBase* screen = GetGameUI(UIName);
    if (!screen) {
        engine::Debug::LogError("The name of the UIClass [ " + UIName + " ] is not exist");
        return;
    }
    // The screen object must exist by now, because it chooses the layer through GetUICanvas. A
    // failed load is not handled here: DoShowGameUI finds no view and logs the error.
    if (!hasView) LoadView(UIName, *screen);
    DoShowGameUI(UIName, args, true);
}

engine::GameObject* UIManager::LoadView(const std::string& UIName, UIBase& screen) {
    engine::GameObject* layer = Canvas(screen.GetUICanvas());
    if (!layer) return nullptr;
    auto source = engine::Resources::Load<engine::Template>(respath + UIName);
    engine::GameObject* view = CommonFunction::InstantiateGameObject(source, layer);
    if (!view) return nullptr;
    view->SetName(UIName);
    SetUIRectTrans(view);
    if (!View(UIName)) _mViewDic[UIName].Reset(view);
    return view;
}

void UIManager::SetUIRectTrans(engine::GameObject* res) {
    if (!res->GetComponent<engine::Canvas>()) res->AddComponent<engine::Canvas>();
    res->SetLocalScale(1.0f);
    res->SetLocalRotation(0);
    res->SetLocalPosition({0, 0, 0});
    if (engine::GameObject* parent = res->parent()) res->SetSize(parent->size());
    // The copy stays inactive until DoShowGameUI activates it.
    res->SetActive(false);
}

void UIManager::DoShowGameUI(const std::string& UIName, const MessageContent& args, bool isNew) {
    engine::GameObject* view = View(UIName);
    UIBase* screen = Screen<UIBase>(UIName);
    if (!view || !screen) {
        engine::Debug::LogError("The Game view/ui [ " + UIName + " ] is not exist");
        return;
    }
    view->SetAsLastSibling();
    _currentView_Name = UIName;
    // For a showing screen only the sibling order and the current name change; args are not passed
    // on and OnShow does not run again.
    if (IsTheUIShowing(UIName)) return;
    view->SetActive(true);
    // The name is listed before the screen's own code runs, so IsTheUIShowing is already true
    // inside OnInitialize and OnShow.
    _showingView.push_back(UIName);
    if (isNew) screen->InitializeUI(view);
    screen->ShowUI(args);
    // Registration comes last, so the screen has been initialised and shown before it can be
    // notified.
    MessageCenter::Instance()->RegisterObserver(screen);
}

void UIManager::CloseGameUI(const std::string& UIName, std::function<void()> callback) {
    if (!IsTheUIShowing(UIName)) return;
    UIBase* screen = GetGameUI(UIName);
    if (screen) MessageCenter::Instance()->RemoveObserver(screen);
    // Erasing before the animation makes a second close during the fade return early, and lets a
    // show during the fade run as a full show.
    std::erase(_showingView, UIName);
    // The number identifies this close. If close 1 is followed by a show and close 2, the count is
    // 2, so a late completion of close 1 compares 1 with 2 and does nothing.
    const int close = ++_closeCount[UIName];
    auto completed = [this, UIName, close, callback = std::move(callback)] {
        // A later show or close of the same screen took over.
        if (IsTheUIShowing(UIName) || _closeCount[UIName] != close) return;
        if (engine::GameObject* view = View(UIName)) view->SetActive(false);
        std::erase(_showingView, UIName);
        if (callback) callback();
    };
    // Without a screen object there is no animation to wait for, so the completion runs directly.
    if (screen) screen->CloseUI(std::move(completed));
    else completed();
}

void UIManager::DestoryGameUI(const std::string& UIName) {
    if (!IsUILoad(UIName)) {
        engine::Debug::LogWarning("The _mViewDic doesn't contain GameObject [ " + UIName + " ].");
        return;
    }
    auto destroy = [this, UIName] {
        // Unregister goes first so that OnDestory runs while the view still exists. The view
        // pointer is then read before its entry is erased, as it could not be looked up
        // afterwards.
        Unregister(UIName);
        engine::GameObject* view = View(UIName);
        _mViewDic.erase(UIName);
        if (view) engine::GameObject::Destroy(view);
    };
    // A hidden (or closing) screen has no close to wait for: it goes at once.
    if (IsTheUIShowing(UIName)) CloseGameUI(UIName, std::move(destroy));
    else destroy();
}

void UIManager::ChangeLanguage(EAppLanguage language) {
    // Each name is looked up again because a screen's language handler may have removed another
    // screen.
    for (const std::string& name : KeysOf(_openedView))
        if (UIBase* screen = Screen<UIBase>(name)) screen->ChangeLanguage(language);
}

void UIManager::CloseAllGameUIInCanvas(EUICanvas layer) {
    // The loop walks a copy, since CloseGameUI erases names from _showingView.
    for (const std::string& name : std::vector<std::string>(_showingView))
        if (engine::GameObject* view = View(name); view && view->parent() == Canvas(layer)) CloseGameUI(name);
}

void UIManager::CloseAllGameUI() {
    for (const std::string& name : std::vector<std::string>(_showingView)) CloseGameUI(name);
}

void UIManager::DestroyAllGameUIInCanvas(EUICanvas layer) {
    // View gives null for a name destroyed earlier in the loop, so such a name is skipped.
    for (const std::string& name : KeysOf(_mViewDic))
        if (engine::GameObject* view = View(name); view && view->parent() == Canvas(layer)) DestoryGameUI(name);
}

void UIManager::DestroyAllGameUI() {
    for (const std::string& name : KeysOf(_mViewDic)) DestoryGameUI(name);
}

void UIManager::SetUIObjShow(engine::GameObject* node, bool show) {
    if (node) node->SetActive(show);
}

void UIManager::SetGameObjLayer(engine::GameObject* node, bool show) {
    if (!node) return;
    node->SetLayer(show ? kLayerShow : kLayerHide);
    // A node without a graphic changes only its render layer; the recursion below still covers its
    // whole subtree.
    if (auto* graphic = node->GetComponent<engine::Graphic>()) graphic->raycastTarget = show;
    for (int i = 0; i < node->childCount(); ++i) SetGameObjLayer(node->GetChild(i), show);
}
