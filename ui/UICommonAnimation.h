#pragma once
#include <functional>
#include <memory>

#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "ui/UIBase.h"

// A screen that fades its whole root in (0.5 s) when shown and out (0.5 s) when closed.
class UICommonAnimation : public UIBase {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // Adds the root's group transparency; a derived screen calls this first.
    void OnInitialize(engine::GameObject* uiRoot) override;
    // Fades the root from 0 to 1.
    void DoShowAnimation() override;
    // Fades the root to 0, then calls callback.
    void DoCloseAnimation(std::function<void()> callback) override;

protected:
    engine::Handle<engine::CanvasGroup> uiCanvas;
    std::weak_ptr<engine::Tween> tweener;

private:
    void FadeTo(float alpha, std::function<void()> done);
};
