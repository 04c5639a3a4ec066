/*
 * Calls go to silent playback until Open makes a device, and to that device afterwards. Voice ids
 * handed out earlier stay valid across the switch, because mDeviceVoices maps them to the device's
 * own ids. Master volume and pause are stored as well as forwarded, so settings made before the
 * device exists can be applied when it opens.
 */
#include "engine/sdl/DeferredAudio.h"

namespace engine {

void DeferredAudio::Open() {
    if (mOpened) return;
    mOpened = true;
    mDevice = mOpen ? mOpen() : nullptr;
    if (!mDevice) return;
    mDevice->SetMasterVolume(mMasterVolume);
    // Each loop is filed under its silent id, so a caller that started music early can still stop
    // it or change its volume. A voice the device refuses (0) gets no entry.
    for (auto& [voice, waiting] : mWaiting)
        if (const int played = mDevice->Play(waiting.clip, true, waiting.volume)) mDeviceVoices[voice] = played;
    mWaiting.clear();
    // Comes after the loops are started, so that the pause covers them too.
    if (mPaused) mDevice->PauseAll(true);
}

int DeferredAudio::DeviceVoice(int voice) const {
    const auto found = mDeviceVoices.find(voice);
    return found == mDeviceVoices.end() ? 0 : found->second;
}

int DeferredAudio::Play(const AudioClip& clip, bool loop, float volume) {
    if (!mDevice) {
        const int voice = mSilence.Play(clip, loop, volume);
        // Once Open has run without getting a device, none will come later, so loops are no longer
        // remembered.
        if (loop && !mOpened) mWaiting[voice] = {clip, volume};
        return voice;
    }
    const int played = mDevice->Play(clip, loop, volume);
    if (!played) return 0;
    mDeviceVoices[mNext] = played;
    return mNext++;
}

void DeferredAudio::Stop(int voice) {
    mWaiting.erase(voice);
    mSilence.Stop(voice);
    if (const int played = DeviceVoice(voice)) mDevice->Stop(played);
    mDeviceVoices.erase(voice);
}

void DeferredAudio::SetVolume(int voice, float volume) {
    if (auto waiting = mWaiting.find(voice); waiting != mWaiting.end()) waiting->second.volume = volume;
    if (const int played = DeviceVoice(voice)) mDevice->SetVolume(played, volume);
}

bool DeferredAudio::IsPlaying(int voice) {
    if (const int played = DeviceVoice(voice)) return mDevice->IsPlaying(played);
    return mSilence.IsPlaying(voice);
}

void DeferredAudio::SetMasterVolume(float volume) {
    mMasterVolume = volume;
    if (mDevice) mDevice->SetMasterVolume(volume);
}

void DeferredAudio::PauseAll(bool paused) {
    mPaused = paused;
    if (mDevice) mDevice->PauseAll(paused);
}

std::shared_ptr<AudioClip> DeferredAudio::Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) {
    return mDevice ? mDevice->Pitched(clip, pitch) : AudioBackend::Pitched(clip, pitch);
}

}  // namespace engine
