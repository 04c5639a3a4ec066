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
#include "core/Event.h"
#include "core/IObserver.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/EUICanvas.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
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
    // 2-3. Opening and closing animations; a closing animation calls callback when it ends. A dialog with a
    // pop panel pops it in and out (PopIn, PopOut); any other screen shows and closes at once.
    virtual void DoShowAnimation();
    virtual void DoCloseAnimation(std::function<void()> callback);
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
    // dimmed background, and shrinks back in 0.3 s (in-back). A sequence may co_await either's end.
    static engine::TweenAwaiter PopIn(engine::GameObject* panel, float seconds = kPopSeconds);
    static engine::TweenAwaiter PopOut(engine::GameObject* panel);
    // Makes the screen a dialog that opens and closes with the shared pop of the panel.
    void SetPopPanel(engine::GameObject* panel) { mPopPanel = panel; }

    // Shows or hides a bound child (or the object of a bound component).
    static void SetShown(engine::GameObject* child, bool shown);
    static void SetShown(const engine::Component* child, bool shown);
    // Writes a label: a string as it stands, or a constant string's id in the language in force or the one given.
    static void SetText(engine::Text* label, const std::string& text);
    static void SetText(engine::Text* label, std::uint32_t textId);
    static void SetText(engine::Text* label, std::uint32_t textId, EAppLanguage language);
    // Runs handler on each click of the button for as long as the screen exists.
    void Listen(engine::Button* button, std::function<void()> handler);
    // Runs handler on each raise of the event for as long as the screen shows: closing it unsubscribes.
    template <typename... Args, typename Handler>
    void ListenWhileShown(Event<Args...>& event, Handler handler) {
        mShownSubscriptions.push_back(event.Add(std::move(handler)));
    }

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
    // component is logged with its path and leaves the field null. Every screen is opened by a test that
    // fails on such a log, so the screens use their bound children without checking them.
    void Bind(std::initializer_list<ChildBinding> bindings);
    // A child of the root by path; logged and null when missing.
    engine::GameObject* Child(const char* path) const;

private:
    ScreenHost* Host() const;
    // The closing animation of a popped dialog: the panel pops out, then done runs.
    static engine::Coroutine PopOutThen(engine::GameObject* panel, std::function<void()> done);
    // Drops what the screen listens to, when it is destroyed.
    void StopListening();

    engine::Handle<engine::GameObject> mRoot;
    engine::GameObject* mPopPanel = nullptr;
    std::vector<Subscription> mShownSubscriptions;
    // Held until the screen is destroyed; a button's click handler runs only while it is.
    std::shared_ptr<char> mListening = std::make_shared<char>();
};
