#pragma once
#include <memory>

#include "engine/Assets.h"

namespace engine {

// What the audio players need from a back end: voices that play a clip once or looping.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts the clip; returns a voice id (>0), or 0 when it cannot play.
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void PauseAll(bool paused) = 0;
    // The clip played at another pitch (> 0): its sound resampled, so it lasts length / pitch. Here only
    // the length changes; a mixer that plays sound resamples the samples too.
    virtual std::shared_ptr<AudioClip> Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) {
        auto pitched = std::make_shared<AudioClip>(*clip);
        pitched->length = clip->length / pitch;
        pitched->backendChunk = nullptr;
        return pitched;
    }
};

// Plays nothing, but keeps time: a voice "plays" for its clip's length.
class SilentAudio : public AudioBackend {
public:
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void SetVolume(int, float) override {}
    bool IsPlaying(int voice) override;
    void SetMasterVolume(float) override {}
    void PauseAll(bool) override {}

private:
    struct Voice { int id; double end; bool loop; };
    std::vector<Voice> mVoices;
    int mNext = 1;
};

}  // namespace engine
