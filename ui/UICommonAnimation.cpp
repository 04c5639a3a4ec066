/*
 * Fades a screen through the alpha of a canvas group on its root. Showing and closing both go
 * through FadeTo, which remembers the last tween weakly so that a new fade replaces a running one.
 */
#include "ui/UICommonAnimation.h"

void UICommonAnimation::OnInitialize(engine::GameObject* uiRoot) {
    if (!uiRoot) return;
    engine::CanvasGroup* group = uiRoot->GetComponent<engine::CanvasGroup>();
    uiCanvas.Reset(group ? group : uiRoot->AddComponent<engine::CanvasGroup>());
}

void UICommonAnimation::DoShowAnimation() {
    if (engine::CanvasGroup* group = uiCanvas.get()) group->alpha = 0;
    FadeTo(1, nullptr);
}

void UICommonAnimation::DoCloseAnimation(std::function<void()> callback) { FadeTo(0, std::move(callback)); }

void UICommonAnimation::FadeTo(float alpha, std::function<void()> done) {
    if (auto running = tweener.lock()) running->Kill();
    engine::CanvasGroup* group = uiCanvas.get();
    if (!group) {
        // Without a group there is no fade, but done still runs so that a close can complete.
        if (done) done();
        return;
    }
    engine::Handle<engine::CanvasGroup> target = uiCanvas;
    // The fade starts at the current alpha: a close begun at 0.4 goes from 0.4 to 0, still over
    // the full 0.5 s. The setter goes through a handle because the group may be gone before the
    // tween ends.
    engine::Tween& fade = engine::Tween::Number(group->alpha, alpha, kFadeSeconds, [target](float value) {
        if (engine::CanvasGroup* live = target.get()) live->alpha = value;
    }, group->gameObject());
    if (done) fade.OnComplete(std::move(done));
    tweener = fade.weak();
}
