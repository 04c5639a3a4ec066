#include "engine/sdl/SdlAudio.h"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"

namespace engine {
namespace {

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() : mVoiceOnChannel(kChannels, 0) {}

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : mChunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = mChunks.find(file); it != mChunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Debug::LogError("cannot load sound " + file + ": " + Mix_GetError());
    mChunks[file] = chunk;
    return chunk;
}

int SdlAudio::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    // Voice ids are never reused, so stopping a voice that ended leaves the channel's next sound alone.
    const int voice = mNextVoice++;
    mVoiceOnChannel[channel] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (mVoiceOnChannel[channel] == voice) return channel;
    return -1;
}

void SdlAudio::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        mVoiceOnChannel[channel] = 0;
    }
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel);
}

void SdlAudio::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

void SdlAudio::PauseAll(bool paused) {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

}  // namespace engine
