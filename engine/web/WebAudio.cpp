#include "engine/web/WebAudio.h"

#include <algorithm>

#include <emscripten.h>

#include "engine/Resources.h"

namespace engine {
namespace {

// The page's side: one context, resumed at the first trusted press or key; decoded buffers by address.
EM_JS(void, orvane_audio_start, (), {
    const audio = Module['orvaneAudio'] = {context: null, master: null, buffers: new Map(), voices: new Map()};
    const Context = window.AudioContext || window.webkitAudioContext;
    if (Context) {
        // Suspended until the first trusted press; voices started before then sound from it.
        audio.context = new Context();
        audio.master = audio.context.createGain();
        audio.master.connect(audio.context.destination);
    }
    const resume = () => {
        if (audio.context && audio.context.state === 'suspended' && !audio.paused) audio.context.resume();
    };
    for (const kind of ['pointerdown', 'pointerup', 'keydown', 'touchend']) window.addEventListener(kind, resume, true);
});

EM_JS(void, orvane_audio_play, (int voice, const char* url, int loop, float volume, float rate), {
    const audio = Module['orvaneAudio'];
    if (!audio.context) return;
    const address = UTF8ToString(url);
    if (!audio.buffers.has(address)) {
        audio.buffers.set(address, fetch(address).then((answer) => answer.arrayBuffer())
            .then((bytes) => audio.context.decodeAudioData(bytes)).catch((error) => {
                console.warn('no sound from ' + address + ': ' + error);
                return null;
            }));
    }
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    gain.connect(audio.master);
    const entry = {gain: gain, source: null, stopped: false};
    audio.voices.set(voice, entry);
    audio.buffers.get(address).then((buffer) => {
        if (!buffer || entry.stopped) return;
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop !== 0;
        source.playbackRate.value = rate;
        source.connect(gain);
        source.onended = () => { if (audio.voices.get(voice) === entry) audio.voices.delete(voice); };
        entry.source = source;
        source.start();
    });
});

EM_JS(void, orvane_audio_stop, (int voice), {
    const audio = Module['orvaneAudio'];
    const entry = audio.voices.get(voice);
    if (!entry) return;
    entry.stopped = true;
    if (entry.source) entry.source.stop();
    audio.voices.delete(voice);
});

EM_JS(void, orvane_audio_volume, (int voice, float volume), {
    const entry = Module['orvaneAudio'].voices.get(voice);
    if (entry) entry.gain.gain.value = volume;
});

EM_JS(void, orvane_audio_master, (float volume), {
    const audio = Module['orvaneAudio'];
    audio.volume = volume;
    if (audio.master) audio.master.gain.value = volume;
});

EM_JS(void, orvane_audio_pause, (int paused), {
    const audio = Module['orvaneAudio'];
    audio.paused = paused !== 0;
    if (!audio.context) return;
    if (audio.paused) audio.context.suspend();
    else audio.context.resume();
});

}  // namespace

WebAudio::WebAudio() { orvane_audio_start(); }

int WebAudio::Play(const AudioClip& clip, bool loop, float volume) {
    const int voice = mClock.Play(clip, loop, volume);
    const std::string url = clip.file.lexically_relative(ResourceFiles::Root()).generic_string();
    orvane_audio_play(voice, url.c_str(), loop ? 1 : 0, volume, PitchOf(clip));
    return voice;
}

void WebAudio::Stop(int voice) {
    mClock.Stop(voice);
    orvane_audio_stop(voice);
}

void WebAudio::SetVolume(int voice, float volume) { orvane_audio_volume(voice, volume); }

bool WebAudio::IsPlaying(int voice) { return mClock.IsPlaying(voice); }

void WebAudio::SetMasterVolume(float volume) { orvane_audio_master(volume); }

void WebAudio::PauseAll(bool paused) { orvane_audio_pause(paused ? 1 : 0); }

std::shared_ptr<AudioClip> WebAudio::Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) {
    std::shared_ptr<AudioClip> pitched = AudioBackend::Pitched(clip, pitch);
    std::erase_if(mPitches, [](const auto& entry) { return entry.first.expired(); });
    mPitches.emplace_back(pitched, pitch * PitchOf(*clip));
    return pitched;
}

float WebAudio::PitchOf(const AudioClip& clip) {
    for (const auto& [held, pitch] : mPitches)
        if (held.lock().get() == &clip) return pitch;
    return 1;
}

}  // namespace engine
