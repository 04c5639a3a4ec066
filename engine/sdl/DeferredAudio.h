#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// Sound whose device opens only when asked (after the first frame, so that start-up does not wait for
// the mixer and its codecs). Until then it keeps time like silence and remembers the looping voices
// (the music), which it starts on the device once that opens; voices keep their ids throughout.
class DeferredAudio : public AudioBackend {
public:
    // open makes the device's sound, or null when there is none (then it stays silent).
    explicit DeferredAudio(std::function<std::unique_ptr<AudioBackend>()> open) : mOpen(std::move(open)) {}

    // Opens the device, once.
    void Open();
    bool opened() const { return mOpened; }
    // The device's sound, or null while there is none.
    AudioBackend* device() const { return mDevice.get(); }

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    void SetMasterVolume(float volume) override;
    void PauseAll(bool paused) override;
    std::shared_ptr<AudioClip> Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) override;

private:
    // A looping voice started before the device opened.
    struct Waiting {
        AudioClip clip;
        float volume;
    };
    // The device's voice for one of ours, or 0.
    int DeviceVoice(int voice) const;

    std::function<std::unique_ptr<AudioBackend>()> mOpen;
    std::unique_ptr<AudioBackend> mDevice;
    bool mOpened = false;
    SilentAudio mSilence;
    std::unordered_map<int, Waiting> mWaiting;     // silent voice id -> loop to start on the device
    std::unordered_map<int, int> mDeviceVoices;    // our id -> the device's
    int mNext = 1'000'000;                          // ids of voices started on the device, past the silent ones
    float mMasterVolume = 1;
    bool mPaused = false;
};

}  // namespace engine
