#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// Sound through the page's WebAudio: a clip's file is fetched beside the page and decoded on its first
// play; each voice is a buffer source through a gain. Browsers let audio run from the first trusted
// press, when the page makes its audio context; until then voices keep time silently and no file is
// fetched. Whether a voice plays is told by its clip's length, so the game's timing never waits on the
// browser.
class WebAudio : public AudioBackend {
public:
    WebAudio();
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    void SetMasterVolume(float volume) override;
    void PauseAll(bool paused) override;
    // The same file played faster or slower.
    std::shared_ptr<AudioClip> Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) override;

private:
    float PitchOf(const AudioClip& clip);

    SilentAudio mClock;
    std::vector<std::pair<std::weak_ptr<AudioClip>, float>> mPitches;
};

}  // namespace engine
