#include "ui/UIManager.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void UIManager::Initialize() {
    engine::GameObject* root = engine::GameObject::Find("/UIRoot");
    if (!root) return;
    _bottomUITransform.Reset(root->FindChild("BottomCanvas"));
    _midUITransform.Reset(root->FindChild("MiddleCanvas"));
    _topUITransform.Reset(root->FindChild("TopCanvas"));
    _uiCamera.Reset(root->FindChild("UICamera"));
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
    return it == _mViewDic.end() ? nullptr : it->second.get();
}

bool UIManager::IsTheUIShowing(const std::string& UIName) const {
    return std::find(_showingView.begin(), _showingView.end(), UIName) != _showingView.end();
}

engine::GameObject* UIManager::LoadView(const std::string& UIName) {
    auto source = engine::Resources::Load<engine::Template>(respath + UIName);
    engine::GameObject* view = CommonFunction::InstantiateGameObject(source, Canvas(EUICanvas::Middle));
    if (!view) return nullptr;
    view->SetName(UIName);
    view->SetActive(false);
    _mViewDic[UIName].Reset(view);
    return view;
}

void UIManager::ShowGameUI(const std::string& UIName, const MessageContent&) {
    engine::GameObject* view = View(UIName);
    if (!view) {
        // A screen whose view is gone (a new scene) counts as not showing.
        std::erase(_showingView, UIName);
        view = LoadView(UIName);
    }
    if (!view) {
        engine::Debug::LogError("The Game view/ui [ " + UIName + " ] is not exist");
        return;
    }
    view->SetAsLastSibling();
    _currentView_Name = UIName;
    if (IsTheUIShowing(UIName)) return;
    view->SetActive(true);
    _showingView.push_back(UIName);
}

void UIManager::CloseGameUI(const std::string& UIName, std::function<void()> callback) {
    auto showing = std::find(_showingView.begin(), _showingView.end(), UIName);
    if (showing == _showingView.end()) return;
    _showingView.erase(showing);
    if (engine::GameObject* view = View(UIName)) view->SetActive(false);
    if (callback) callback();
}
