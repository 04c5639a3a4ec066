#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IObserver.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "ui/EUICanvas.h"
#include "ui/UIBase.h"
#include "ui/UIManager_GetUIClass.h"

// Shows and closes the screens by name on the three layers under "/UIRoot". A screen is a scene object made
// from its template "Prefabs/UI/<name>" and a screen object made by the factory; both are kept for the run,
// and the screen object hears the message center while it shows.
class UIManager : public Singleton<UIManager> {
public:
    // Folder of the screen templates.
    std::string respath = "Prefabs/UI/";

    // Finds "/UIRoot" with its layers "BottomCanvas", "MiddleCanvas", "TopCanvas" and "UICamera", and starts
    // with no screens (a new scene drops the screens of the last one). Without the root or a layer it logs one
    // error, and every show is refused.
    void Initialize();
    // Shows the named screen on top of its layer, loading it on first use; a showing screen is only brought to the front.
    void ShowGameUI(const std::string& UIName, const MessageContent& args = {});
    // Closes a showing screen: it stops hearing notifications at once and hides when its close animation
    // ends, then callback runs. A screen that is not showing is left alone and callback is not called.
    void CloseGameUI(const std::string& UIName, std::function<void()> callback = nullptr);
    // The registered screen object, made (without a scene object) when there is none; null for an unknown name.
    UIBase* GetGameUI(const std::string& vName);
    // Destroys a loaded screen's scene object and screen object: a showing one when its close ends, a hidden
    // one at once.
    void DestoryGameUI(const std::string& UIName);

    // Tells every loaded screen that the texts are now in another language.
    void ChangeLanguage(EAppLanguage language);

    // Closes every showing screen of one layer.
    void CloseAllGameUIInCanvas(EUICanvas layer);
    // Closes every showing screen.
    void CloseAllGameUI();
    // Destroys every loaded screen of one layer.
    void DestroyAllGameUIInCanvas(EUICanvas layer);
    // Destroys every loaded screen.
    void DestroyAllGameUI();

    // Whether the screen is showing (shown and not closed since).
    bool IsTheUIShowing(const std::string& UIName) const;
    // Whether the screen was the last one shown or brought to the front.
    bool IsTheUICurrent(const std::string& UIName) const { return UIName == _currentView_Name; }
    // Whether both the screen's scene object and its screen object exist.
    bool IsUIOpened(const std::string& UIName) const { return _openedView.count(UIName) > 0 && IsUILoad(UIName); }
    // Whether the screen's scene object has been made.
    bool IsUILoad(const std::string& UIName) const { return _mViewDic.count(UIName) > 0; }
    // The screen shown or brought to the front last, even after it closed.
    const std::string& CurrentView_Name() const { return _currentView_Name; }
    // The number of showing screens.
    int ShowingViewCount() const { return static_cast<int>(_showingView.size()); }

    // The three layer objects and the UI camera's object.
    engine::GameObject* BottomCanvas() const { return _bottomUITransform.get(); }
    engine::GameObject* MiddleCanvas() const { return _midUITransform.get(); }
    engine::GameObject* TopCanvas() const { return _topUITransform.get(); }
    engine::GameObject* UICamera() const { return _uiCamera.get(); }
    // The layer object of a screen layer.
    engine::GameObject* Canvas(EUICanvas layer) const;
    // The scene object of a loaded screen, or null.
    engine::GameObject* View(const std::string& UIName) const;
    // The screen object of a shown screen as its class, or null.
    template <typename T>
    T* Screen(const std::string& UIName) const {
        auto it = _openedView.find(UIName);
        return it == _openedView.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    // Nothing is preloaded: screens load when first shown.
    void PreloadUIObj() {}
    void JustLoadUIObj(const std::string& name, EUICanvas layer) {}
    // Shows or hides the node's object.
    void SetUIObjShow(engine::GameObject* node, bool show);
    // Moves the node and its children to the render layer "UI" (show) or "HideUI", turning their hit tests on or off.
    void SetGameObjLayer(engine::GameObject* node, bool show);
    // Prepares a new screen copy: its own layer component, scale 1, no rotation, at the origin, stretched
    // over its parent, inactive.
    void SetUIRectTrans(engine::GameObject* res);

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    engine::GameObject* LoadView(const std::string& UIName, UIBase& screen);
    void DoShowGameUI(const std::string& UIName, const MessageContent& args, bool isNew);
    void Unregister(const std::string& UIName);

    std::string _currentView_Name;
    std::map<std::string, engine::Handle<engine::GameObject>> _mViewDic;
    std::map<std::string, std::unique_ptr<UIBase>> _openedView;
    std::vector<std::string> _showingView;
    // Closes begun per screen, never reset: a close completion acts only if no later close began.
    std::map<std::string, int> _closeCount;
    engine::Handle<engine::GameObject> _bottomUITransform, _midUITransform, _topUITransform, _uiCamera;
    UIManager_GetUIClass _getUIClass;
    bool _initialized = false;
};
