#include "engine/web/WebAudio.h"

#include <algorithm>

#include <emscripten.h>

#include "engine/Resources.h"

namespace engine {
namespace {

// The page's side: one context, made at the first trusted press or key, when browsers let audio run;
// decoded buffers by address. Until that press nothing can be heard, so neither the context is made nor
// a sound's file fetched: the page starts sooner and fetches only what it plays.
EM_JS(void, orvane_audio_start, (), {
    const audio = Module['orvaneAudio'] = {context: null, master: null, volume: 1, paused: false, buffers: new Map(), voices: new Map()};
    audio.running = new Promise((resolve) => {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        const press = () => {
            if (!audio.context) {
                audio.context = new Context();
                audio.master = audio.context.createGain();
                audio.master.gain.value = audio.volume;
                audio.master.connect(audio.context.destination);
                if (audio.paused) audio.context.suspend();
                resolve();
            }
            if (audio.context.state === 'suspended' && !audio.paused) audio.context.resume();
        };
        for (const kind of ['pointerdown', 'pointerup', 'keydown', 'touchend']) window.addEventListener(kind, press, true);
    });
});

// A voice started before the first press sounds from it.
EM_JS(void, orvane_audio_play, (int voice, const char* url, int loop, float volume, float rate), {
    const audio = Module['orvaneAudio'];
    const address = UTF8ToString(url);
    if (!audio.buffers.has(address)) {
        audio.buffers.set(address, audio.running.then(() => fetch(address)).then((answer) => answer.arrayBuffer())
            .then((bytes) => audio.context.decodeAudioData(bytes)).catch((error) => {
                console.warn('no sound from ' + address + ': ' + error);
                return null;
            }));
    }
    const entry = {gain: null, source: null, stopped: false, volume: volume};
    audio.voices.set(voice, entry);
    audio.buffers.get(address).then((buffer) => {
        if (!buffer || entry.stopped) return;
        entry.gain = audio.context.createGain();
        entry.gain.gain.value = entry.volume;
        entry.gain.connect(audio.master);
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = loop !== 0;
        source.playbackRate.value = rate;
        source.connect(entry.gain);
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
    if (!entry) return;
    entry.volume = volume;
    if (entry.gain) entry.gain.gain.value = volume;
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
