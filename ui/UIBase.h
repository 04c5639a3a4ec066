#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EAppLanguage.h"
#include "core/IObserver.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/EUICanvas.h"

class ScreenHost;

// The screen object behind one screen's scene object: the manager calls the five entry points, a screen
// overrides the twelve slots. While shown it is an observer of the message center.
class UIBase : public IObserver {
public:
    static constexpr const char* NAME = "UIBase";

    virtual ~UIBase() = default;

    // Entry points, called only by the screen manager.
    void InitializeUI(engine::GameObject* uiRoot);
    void ShowUI(const MessageContent& paras);
    void CloseUI(std::function<void()> callback);
    void DestoryUI();
    void ChangeLanguage(EAppLanguage language) { OnChangeLanguage(language); }

    // 1. The layer the screen is placed on.
    virtual EUICanvas GetUICanvas() { return EUICanvas::Middle; }
    // 2-3. Opening and closing animations; a closing animation calls callback when it ends.
    virtual void DoShowAnimation() {}
    virtual void DoCloseAnimation(std::function<void()> callback) {
        if (callback) callback();
    }
    // 4-8. Life of the screen: children bound once, shown with arguments, closed, destroyed, relabelled.
    virtual void OnInitialize(engine::GameObject* uiRoot) {}
    virtual void OnShow(const MessageContent& paras) {}
    virtual void OnClose() {}
    virtual void OnDestory() {}
    virtual void OnChangeLanguage(EAppLanguage language) {}
    // 9-12 are the observer slots of IObserver: OnRegister, OnRemove, NotificationRegister, NotificationHandle.

    // The screen's scene object (its template's root), once initialised.
    engine::GameObject* Tran_UIRoot() const { return mRoot.get(); }

protected:
    // Runs a timed sequence on the screen's own object: closing (deactivating) the screen stops it.
    engine::CoroutineHandle StartCoroutine(engine::Coroutine coroutine);
    void StopCoroutine(engine::CoroutineHandle handle);
    void StopAllCoroutines();

    static constexpr float kPopSeconds = 0.3f;
    // The shared dialog pop: the panel grows from 0 to 1 in 0.3 s, or the seconds given (out-back), over a
    // dimmed background, and shrinks back in 0.3 s (in-back) before callback runs.
    static void PopIn(engine::GameObject* panel, float seconds = kPopSeconds);
    static void PopOut(engine::GameObject* panel, std::function<void()> callback);

    // One child of the root bound by path into a field: a GameObject* takes the child itself, a pointer to
    // a component type takes that component of the child.
    struct ChildBinding {
        template <typename T>
        ChildBinding(const char* childPath, T*& field)
            : path(childPath), assign([&field](engine::GameObject* child) {
                  if constexpr (std::is_same_v<T, engine::GameObject>) field = child;
                  else field = child ? child->GetComponent<T>() : nullptr;
                  return child == nullptr || field != nullptr;
              }) {}
        const char* path;
        std::function<bool(engine::GameObject*)> assign;
    };
    // Binds the children from one table of paths, read side by side with the template; a missing child or
    // component is logged with its path and leaves the field null.
    void Bind(std::initializer_list<ChildBinding> bindings);
    // A child of the root by path; logged and null when missing.
    engine::GameObject* Child(const char* path) const;

private:
    ScreenHost* Host() const;

    engine::Handle<engine::GameObject> mRoot;
};
