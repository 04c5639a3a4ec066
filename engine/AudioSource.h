#pragma once
#include <memory>

#include "engine/Assets.h"
#include "engine/Component.h"

namespace engine {

class AudioBackend;

// An audio player on an object: a clip, loop and volume, play and stop.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Applies a changed volume or mute to the playing voice.
    void Refresh();
    void OnDisable() override { Stop(); }

private:
    // The sound of the player's world: the window's mixer, or silence.
    AudioBackend& Voices() const;

    int mVoice = 0;
};

// The one listener; its volume is the master volume of the engine in charge.
class AudioListener : public Component {
public:
    static void SetVolume(float volume);
    static float volume();
};

}  // namespace engine
