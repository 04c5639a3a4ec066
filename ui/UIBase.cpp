/*
 * Runs a screen's life cycle: the entry points do the shared work and call the slots a screen
 * overrides. InitializeUI ties the screen to its scene object and gives that object a ScreenHost,
 * on which the coroutine helpers run. Closing drops the event subscriptions, calls OnClose, then
 * hands the callback to the closing animation. Click handlers outlast a close and end with
 * DestoryUI.
 */
#include "ui/UIBase.h"

#include "core/CommonFunction.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "ui/GameLanguage.h"
#include "ui/ScreenHost.h"

void UIBase::InitializeUI(engine::GameObject* uiRoot) {
    // Set before OnInitialize runs, because Child and Bind resolve their paths from mRoot.
    mRoot.Reset(uiRoot);
    if (uiRoot && !uiRoot->GetComponent<ScreenHost>()) uiRoot->AddComponent<ScreenHost>();
    OnInitialize(uiRoot);
}

void UIBase::ShowUI(const MessageContent& paras) {
    DoShowAnimation();
    OnShow(paras);
}

void UIBase::CloseUI(std::function<void()> callback) {
    // Cleared before OnClose, so an event raised there or during the closing animation no longer
    // reaches the screen, and handlers added again by the next OnShow are not doubled.
    mShownSubscriptions.clear();
    OnClose();
    DoCloseAnimation(std::move(callback));
}

void UIBase::DoShowAnimation() {
    if (mPopPanel) PopIn(mPopPanel);
}

void UIBase::DoCloseAnimation(std::function<void()> callback) {
    // Without a host to run the pop-out on, there is nothing shown to animate either.
    if (mPopPanel && Host()) StartCoroutine(PopOutThen(mPopPanel, std::move(callback)));
    else if (callback) callback();
}

void UIBase::DestoryUI() {
    OnDestory();
    StopListening();
}

void UIBase::StopListening() {
    mShownSubscriptions.clear();
    mListening.reset();
}

ScreenHost* UIBase::Host() const {
    engine::GameObject* root = mRoot.get();
    return root ? root->GetComponent<ScreenHost>() : nullptr;
}

engine::CoroutineHandle UIBase::StartCoroutine(engine::Coroutine coroutine) {
    ScreenHost* host = Host();
    if (!host) return {};
    return host->StartCoroutine(std::move(coroutine));
}

void UIBase::StopCoroutine(engine::CoroutineHandle handle) {
    if (ScreenHost* host = Host()) host->StopCoroutine(handle);
}

void UIBase::StopAllCoroutines() {
    if (ScreenHost* host = Host()) host->StopAllCoroutines();
}

engine::TweenAwaiter UIBase::PopIn(engine::GameObject* panel, float seconds) {
    if (!panel) return {};
    // A pop still running on the panel would compete for its scale, so it is ended first.
    engine::Tween::Kill(panel);
    return engine::WaitForTween(engine::Tween::Scale(panel, 1.0f, seconds).From(0.0f).SetEase(engine::Ease::OutBack));
}

engine::TweenAwaiter UIBase::PopOut(engine::GameObject* panel) {
    if (!panel) return {};
    engine::Tween::Kill(panel);
    return engine::WaitForTween(engine::Tween::Scale(panel, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack));
}

engine::Coroutine UIBase::PopOutThen(engine::GameObject* panel, std::function<void()> done) {
    // The callback hangs on this coroutine: a StopAllCoroutines while the panel shrinks drops done
    // as well.
    co_await PopOut(panel);
    if (done) done();
}

void UIBase::SetShown(engine::GameObject* child, bool shown) { child->SetActive(shown); }

void UIBase::SetShown(const engine::Component* child, bool shown) { child->gameObject()->SetActive(shown); }

void UIBase::SetText(engine::Text* label, const std::string& text) { label->text = text; }

void UIBase::SetText(engine::Text* label, std::uint32_t textId) { SetText(label, GameLanguage::Text(textId)); }

void UIBase::SetText(engine::Text* label, std::uint32_t textId, EAppLanguage language) {
    SetText(label, CommonFunction::GetConstString(textId, language));
}

void UIBase::Listen(engine::Button* button, std::function<void()> handler) {
    // The button may outlive the screen object, so the listener holds a weak pointer. Once
    // StopListening resets mListening, a click finds it expired and handler is not called.
    button->AddListener([listening = std::weak_ptr<char>(mListening), handler = std::move(handler)] {
        if (!listening.expired()) handler();
    });
}

engine::GameObject* UIBase::Child(const char* path) const {
    engine::GameObject* root = mRoot.get();
    engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    if (!child) engine::Debug::LogError(std::string(path) + " asset == null pls check the path");
    return child;
}

void UIBase::Bind(std::initializer_list<ChildBinding> bindings) {
    // A missing child was already logged by Child and assign returns true for it, so the message
    // below means that the child exists without the component.
    for (const ChildBinding& binding : bindings)
        if (!binding.assign(Child(binding.path)))
            engine::Debug::LogError(std::string(binding.path) + " has no component of the bound kind");
}
