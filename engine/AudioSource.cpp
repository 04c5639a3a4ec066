#include "engine/AudioSource.h"

#include "engine/AudioBackend.h"

namespace engine {
namespace {
SilentAudio gSilence;
AudioBackend* gBackend = &gSilence;
float gMasterVolume = 1;
}  // namespace

void AudioSource::SetBackend(AudioBackend* backend) { gBackend = backend ? backend : &gSilence; }

AudioBackend* AudioSource::backend() { return gBackend; }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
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
