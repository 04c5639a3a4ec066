#pragma once
#include <functional>

#include "engine/Component.h"
#include "platform/DesktopSdkSettings.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

// The desktop's rewarded video: a full-screen overlay that counts down in real time and ends as the
// settings say (watched, closed early, or failed to play). Its close button, and the back key, end it early.
// It reports exactly once: a video taken off the screen unfinished counts as failed.
class RewardVideoStandIn : public engine::Component {
public:
    // Receives whether the video was watched to the end.
    using Finished = std::function<void(bool watched)>;

    // Plays the stand-in for `seconds` of real time, ending as `outcome` says.
    void Play(double seconds, VideoOutcome outcome, Finished finished);
    // Ends the video before its end, as closing it does: a failure.
    void CloseEarly() { Finish(false); }
    // The whole seconds left on the count-down.
    int secondsLeft() const { return mSecondsLeft; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine Run();
    void ShowRemaining(double remaining);
    void Finish(bool watched);

    double mSeconds = 0;
    VideoOutcome mOutcome = VideoOutcome::Complete;
    Finished mFinished;
    int mSecondsLeft = -1;
    engine::Text* Txt_Seconds = nullptr;
    engine::Text* Txt_Hint = nullptr;
    engine::Image* Img_Fill = nullptr;
    engine::GameObject* Gobj_Failed = nullptr;
    engine::GameObject* Gobj_Stage = nullptr;
};
