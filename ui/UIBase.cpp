#include "ui/UIBase.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "ui/ScreenHost.h"

void UIBase::InitializeUI(engine::GameObject* uiRoot) {
    mRoot.Reset(uiRoot);
    if (uiRoot && !uiRoot->GetComponent<ScreenHost>()) uiRoot->AddComponent<ScreenHost>();
    OnInitialize(uiRoot);
}

void UIBase::ShowUI(const MessageContent& paras) {
    DoShowAnimation();
    OnShow(paras);
}

void UIBase::CloseUI(std::function<void()> callback) {
    OnClose();
    DoCloseAnimation(std::move(callback));
}

void UIBase::DestoryUI() { OnDestory(); }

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

void UIBase::PopIn(engine::GameObject* panel, float seconds) {
    if (!panel) return;
    engine::Tween::Kill(panel);
    engine::Tween::Scale(panel, 1.0f, seconds).From(0.0f).SetEase(engine::Ease::OutBack);
}

void UIBase::PopOut(engine::GameObject* panel, std::function<void()> callback) {
    if (!panel) {
        if (callback) callback();
        return;
    }
    engine::Tween::Kill(panel);
    engine::Tween::Scale(panel, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack).OnComplete(std::move(callback));
}

engine::GameObject* UIBase::Child(const char* path) const {
    engine::GameObject* root = mRoot.get();
    engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    if (!child) engine::Debug::LogError(std::string(path) + " asset == null pls check the path");
    return child;
}

void UIBase::Bind(std::initializer_list<ChildBinding> bindings) {
    for (const ChildBinding& binding : bindings)
        if (!binding.assign(Child(binding.path)))
            engine::Debug::LogError(std::string(binding.path) + " has no component of the bound kind");
}
