/*
 * Plays no sound but keeps the timing: each voice is an id with the unscaled time at which its
 * clip would end, which is what IsPlaying compares with the clock.
 */
#include "engine/AudioBackend.h"

#include "engine/Time.h"

namespace engine {

int SilentAudio::Play(const AudioClip& clip, bool loop, float) {
    // Finished voices are dropped here, since IsPlaying leaves them in the list.
    std::erase_if(mVoices, [](const Voice& v) { return !v.loop && v.end <= Time::unscaledTime(); });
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

}  // namespace engine
