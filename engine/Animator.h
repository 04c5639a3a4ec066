#pragma once
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

// Plays the clip of a named state on its object and children; clip events are sent to the
// object as messages (SendMessage with the event's function name and argument). A looping clip
// without events (a pulse, a glow) rests at the end of a pass once no input has come for
// kRestAfterSeconds, and goes on with the next input, so a window left alone costs nothing. A slow clip
// may say how many frames a second it needs: then it asks for no more, and the frame loop sleeps between.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    // False: a loop that goes on when the window is left alone (an endless slow turn).
    bool restsWhenIdle = true;
    // Frames a second the clip needs while nothing else moves; 0: the clip's own rate, else every frame.
    float frameRate = 0;
    // Seconds without input after which a decorative loop rests.
    static constexpr double kRestAfterSeconds = 5;

    // Starts a state from its beginning (or at normalizedTime); unknown states are logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return mState; }
    // Time in the current state as a share of its clip's length (grows past 1 when not looping).
    float normalizedTime() const;
    bool IsPlaying() const;

    void Start() override;
    void Update() override;
    void Deserialize(const nlohmann::json& data) override;

    // Applies the clip at a time directly (tests, and the first frame of a state).
    void Sample(float time);

private:
    // Keeps frames coming while the clip plays, and asks for a frame when its next event or its end is due.
    void AskForFrames() const;
    // True for a loop without events while the window is left alone.
    bool Resting() const;
    // Frames a second the look changes at: the animator's own rate, else its clip's; 0 for every frame.
    float sampleRate() const;
    // Samples the clip at a time of the playing state and notes how long its look holds from there.
    void Show(float time);

    std::string mState;
    std::shared_ptr<AnimationClip> mClip;
    float mTime = 0;
    std::size_t mNextEvent = 0;
    bool mPlaying = false;
    bool mResting = false;  // held at the end of a pass
    double mSampledAt = -1e9;  // unscaled time of the last sample
    float mStillUntil = 0;  // clip time up to which the last sample's look holds
    // A frame a little early still counts as due at the clip's rate.
    static constexpr double kRateSlack = 0.002;
};

}  // namespace engine
