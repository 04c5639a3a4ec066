#pragma once
#include <memory>

#include "ui/GetPropUI/GetPropUIBase.h"

namespace engine {
class Tween;
}  // namespace engine

// The dialog that announces the props just earned by planting trees: which prop, how many, at what tree count.
class GetPropUI : public GetPropUIBase {
public:
    static constexpr const char* NAME = "GetPropUI";

    void OnInitialize(engine::GameObject* uiRoot) override;
    // Shows the reward of the PropScoreData in paras[0]; anything else closes the dialog at once.
    void OnShow(const MessageContent& paras) override;
    // The background dims in while the panel pops in.
    void DoShowAnimation() override;
    // The background clears while the panel pops out; callback runs when it is gone.
    void DoCloseAnimation(std::function<void()> callback) override;

private:
    // Fades the dimmed background to alpha, replacing a fade still running.
    void FadeDim(float alpha, float seconds, bool fromClear);

    std::weak_ptr<engine::Tween> mDimFade;
};
