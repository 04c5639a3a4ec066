#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound on SDL_mixer: each voice is a mixer channel, each clip is decoded once.
class SdlAudio : public AudioBackend {
public:
    // Opens the default sound device; null (with the reason in error) when there is none.
    static std::unique_ptr<SdlAudio> Open(std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    void SetMasterVolume(float volume) override;
    void PauseAll(bool paused) override;
    // Resamples the clip's samples once per pitch; the pitched clip names its source and pitch.
    std::shared_ptr<AudioClip> Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) override;

    // Left silent (nothing playing, nothing paused) for kRestAfterSeconds by `now` (seconds of any steady
    // clock), the device closes, so that its thread stops waking the process; the next sound, or Wake, opens
    // it again with the same format, the decoded clips kept. Returns the seconds until it would close, or
    // nothing while something plays or once it is closed.
    std::optional<double> RestIfSilent(double now);
    // Opens a closed device again (input came: a sound may follow).
    void Wake();
    bool resting() const { return mResting; }

    static constexpr int kChannels = 32;
    static constexpr double kRestAfterSeconds = 3;

private:
    SdlAudio();
    // The mixer on the device, with its channels.
    static bool OpenDevice(std::string& error);
    Mix_Chunk* Chunk(const AudioClip& clip);
    // The chunk's samples played back `pitch` times as fast, or null.
    static Mix_Chunk* Resample(const Mix_Chunk* source, float pitch);
    // The channel a voice id plays on, or -1 once the channel has moved on to another voice.
    int ChannelOf(int voice) const;

    // Decoded clips by file: a clip object can outlive this mixer, so its backendChunk is not used.
    std::unordered_map<std::string, Mix_Chunk*> mChunks;
    std::vector<int> mVoiceOnChannel;
    int mNextVoice = 1;
    bool mResting = false;
    bool mPaused = false;
    std::optional<double> mSilentSince;
};

}  // namespace engine
