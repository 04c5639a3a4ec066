/*
 * Routes audio players to one shared back end and supplies a silent one that only keeps time. A
 * source holds at most one voice id, with 0 for none, and passes it back to stop, query or adjust
 * that voice.
 */
#include "engine/AudioBackend.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"

namespace engine {
namespace {
SilentAudio gSilence;
// Never null, as SetBackend turns null into the silent one; callers use it unchecked.
AudioBackend* gBackend = &gSilence;
float gMasterVolume = 1;
}  // namespace

int SilentAudio::Play(const AudioClip& clip, bool loop, float) {
    // Finished voices are cleared here, so the list does not grow with every sound. Looping ones
    // stay until stopped.
    std::erase_if(mVoices, [](const Voice& v) { return !v.loop && v.end <= Time::unscaledTime(); });
    // A clip of 2 seconds started at 10 ends at 12 on the unscaled clock.
    mVoices.push_back({mNext, Time::unscaledTime() + clip.length, loop});
    return mNext++;
}

void SilentAudio::Stop(int voice) {
    std::erase_if(mVoices, [voice](const Voice& v) { return v.id == voice; });
}

bool SilentAudio::IsPlaying(int voice) {
    for (const Voice& v : mVoices)
        if (v.id == voice) return v.loop || v.end > Time::unscaledTime();
    return false;
}

void AudioSource::SetBackend(AudioBackend* backend) { gBackend = backend ? backend : &gSilence; }

AudioBackend* AudioSource::backend() { return gBackend; }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A muted source still gets a voice, at volume 0, so Refresh can make it audible midway.
    mVoice = gBackend->Play(*clip, loop, mute ? 0.0f : volume);
}

void AudioSource::Stop() {
    if (mVoice) gBackend->Stop(mVoice);
    mVoice = 0;
}

bool AudioSource::isPlaying() const { return mVoice && gBackend->IsPlaying(mVoice); }

void AudioSource::Refresh() {
    if (mVoice) gBackend->SetVolume(mVoice, mute ? 0.0f : volume);
}

void AudioListener::SetVolume(float volume) {
    gMasterVolume = volume;
    gBackend->SetMasterVolume(volume);
}

float AudioListener::volume() { return gMasterVolume; }

}  // namespace engine
