#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/IObserver.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "ui/EUICanvas.h"

// Shows and closes the screens by name on the three layers under "/UIRoot"; a screen's scene object
// is made from its template "Prefabs/UI/<name>" on first show and kept for the run.
class UIManager : public Singleton<UIManager> {
public:
    // Folder of the screen templates.
    std::string respath = "Prefabs/UI/";

    // Finds "/UIRoot" and its children "BottomCanvas", "MiddleCanvas", "TopCanvas" and "UICamera".
    void Initialize();
    // Shows the named screen on top of its layer, loading it on first use; a showing screen is only brought to the front.
    void ShowGameUI(const std::string& UIName, const MessageContent& args);
    // Hides a showing screen and then calls the callback; a screen that is not showing is left alone.
    void CloseGameUI(const std::string& UIName, std::function<void()> callback = nullptr);

    bool IsTheUIShowing(const std::string& UIName) const;
    bool IsUIOpened(const std::string& UIName) const { return _mViewDic.count(UIName) > 0; }
    const std::string& CurrentView_Name() const { return _currentView_Name; }
    int ShowingViewCount() const { return static_cast<int>(_showingView.size()); }

    engine::GameObject* BottomCanvas() const { return _bottomUITransform.get(); }
    engine::GameObject* MiddleCanvas() const { return _midUITransform.get(); }
    engine::GameObject* TopCanvas() const { return _topUITransform.get(); }
    engine::GameObject* UICamera() const { return _uiCamera.get(); }
    // The layer object of a screen layer.
    engine::GameObject* Canvas(EUICanvas layer) const;
    // The scene object of a loaded screen, or null.
    engine::GameObject* View(const std::string& UIName) const;

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    engine::GameObject* LoadView(const std::string& UIName);

    std::string _currentView_Name;
    std::map<std::string, engine::Handle<engine::GameObject>> _mViewDic;
    std::vector<std::string> _showingView;
    engine::Handle<engine::GameObject> _bottomUITransform, _midUITransform, _topUITransform, _uiCamera;
};
