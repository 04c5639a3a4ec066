/*
 * Plays a source's clip through the audio of the world its object belongs to, tracking one voice
 * id where 0 means none.
 */
#include "engine/AudioSource.h"

#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// A source without an object uses the current world. The world's audio pointer must be set, as it
// is dereferenced unchecked.
AudioBackend& AudioSource::Voices() const {
    return *(gameObject() ? gameObject()->world() : World::Current()).audio;
}

void AudioSource::Play() {
    // Ends the old voice first, even when no clip follows.
    Stop();
    if (!clip) return;
    mVoice = Voices().Play(*clip, loop, mute ? 0.0f : volume);
}

void AudioSource::Stop() {
    if (mVoice) Voices().Stop(mVoice);
    mVoice = 0;
}

bool AudioSource::isPlaying() const { return mVoice && Voices().IsPlaying(mVoice); }

void AudioSource::Refresh() {
    if (mVoice) Voices().SetVolume(mVoice, mute ? 0.0f : volume);
}

void AudioListener::SetVolume(float volume) {
    World& world = World::Current();
    world.masterVolume = volume;
    world.audio->SetMasterVolume(volume);
}

float AudioListener::volume() { return World::Current().masterVolume; }

}  // namespace engine
