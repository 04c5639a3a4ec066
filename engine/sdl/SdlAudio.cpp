/*
 * Plays sounds through SDL_mixer, whose functions are reached through gMix, so Open has to succeed
 * before anything else here is used. Callers hold voice ids, which mVoiceOnChannel ties to mixer
 * channels; decoded sounds stay in mChunks under their file name. After a stretch of silence
 * RestIfSilent closes the device, and Play and Pitched open it again through Wake. While mResting
 * is set, the device is closed and channel calls are avoided.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sdl/MixerLibrary.h"

#include "engine/Log.h"

namespace engine {
namespace {

// Half volume gives 64, as MIX_MAX_VOLUME is 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// The mixer, once Open found it.
const MixerLibrary* gMix = nullptr;

}  // namespace

SdlAudio::SdlAudio() : mVoiceOnChannel(kChannels, 0) {}

// Each failure undoes the steps that had succeeded, last one first, so a failed Open leaves the
// audio subsystem as it found it.
std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
    // Without an audio driver the mixer is not even loaded.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    gMix = MixerLibrary::Get(error);
    if (!gMix) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    gMix->Init(MIX_INIT_OGG);
    if (!OpenDevice(error)) {
        gMix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

bool SdlAudio::OpenDevice(std::string& error) {
    if (gMix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Channels go away with the device, so they are allocated on each opening, as many as
    // mVoiceOnChannel has slots.
    gMix->AllocateChannels(kChannels);
    return true;
}

// Returns the seconds left until the device may close, or nothing when no countdown runs. If
// silence began at 100 and kRestAfterSeconds were 5, a call at 103 would return 2.
std::optional<double> SdlAudio::RestIfSilent(double now) {
    if (mResting) return std::nullopt;
    // Paused counts as not silent: closing the device would lose the sounds waiting to resume.
    if (mPaused || gMix->Playing(-1) > 0) {
        mSilentSince.reset();
        return std::nullopt;
    }
    if (!mSilentSince) mSilentSince = now;
    const double left = *mSilentSince + kRestAfterSeconds - now;
    if (left > 0) return left;
    gMix->CloseAudio();
    // No voice survives the closing, so old ids must not match a channel once the device is open
    // again.
    std::fill(mVoiceOnChannel.begin(), mVoiceOnChannel.end(), 0);
    mResting = true;
    mSilentSince.reset();
    return std::nullopt;
}

void SdlAudio::Wake() {
    if (!mResting) return;
    std::string error;
    if (!OpenDevice(error)) {
        // mResting stays set, so the next Play or Pitched tries again.
        Debug::LogWarning("the sound device did not open again, playing silently: " + error);
        return;
    }
    mResting = false;
}

// Channels are halted before their chunks are freed. At rest the device is already closed, so
// halting and closing are skipped. Null entries stand for sounds that failed to load.
SdlAudio::~SdlAudio() {
    if (!mResting) gMix->HaltChannel(-1);
    for (auto& [file, chunk] : mChunks)
        if (chunk) gMix->FreeChunk(chunk);
    if (!mResting) gMix->CloseAudio();
    gMix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const AudioClip& clip) {
    const std::string file = clip.file.string();
    if (auto it = mChunks.find(file); it != mChunks.end()) return it->second;
    Mix_Chunk* chunk = gMix->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Debug::LogError("cannot load sound " + file + ": " + SDL_GetError());
    // A failed load is stored as null too, so a bad file is tried and logged only once.
    mChunks[file] = chunk;
    return chunk;
}

Mix_Chunk* SdlAudio::Resample(const Mix_Chunk* source, float pitch) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!source || !gMix->QuerySpec(&rate, &format, &channels)) return nullptr;
    // Samples taken as recorded `pitch` times faster and converted to the device's rate play that much faster.
    const int from = static_cast<int>(std::lround(rate * pitch));
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), from, format, static_cast<Uint8>(channels), rate);
    if (!stream) return nullptr;
    Mix_Chunk* chunk = nullptr;
    if (SDL_AudioStreamPut(stream, source->abuf, static_cast<int>(source->alen)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        const int bytes = SDL_AudioStreamAvailable(stream);
        // At least one byte, since an allocation of zero bytes might return null and look like a
        // failure.
        auto* samples = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(bytes, 1))));
        chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (samples && chunk) {
            // allocated = 1: Mix_FreeChunk frees the samples with SDL_free.
            *chunk = Mix_Chunk{1, samples, static_cast<Uint32>(std::max(SDL_AudioStreamGet(stream, samples, bytes), 0)),
                               MIX_MAX_VOLUME};
        } else {
            SDL_free(samples);
            SDL_free(chunk);
            chunk = nullptr;
        }
    }
    SDL_FreeAudioStream(stream);
    return chunk;
}

std::shared_ptr<AudioClip> SdlAudio::Pitched(const std::shared_ptr<AudioClip>& clip, float pitch) {
    // Decoding and resampling need the device's format.
    Wake();
    auto pitched = AudioBackend::Pitched(clip, pitch);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "@pitch%.3f", pitch);
    // The suffix makes a cache key, not a file on disk; Play later finds the chunk by this name.
    // Pitches equal to three decimals share one chunk: 1.2501 and 1.2504 both end in
    // "@pitch1.250".
    pitched->file = clip->file.string() + suffix;
    const std::string key = pitched->file.string();
    if (!mChunks.count(key)) {
        mChunks[key] = Resample(Chunk(*clip), pitch);
        if (!mChunks[key]) Debug::LogError("cannot change the pitch of " + clip->file.string() + ": " + SDL_GetError());
    }
    return pitched;
}

int SdlAudio::Play(const AudioClip& clip, bool loop, float volume) {
    Wake();
    if (mResting) return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    // The first -1 asks for any free channel, -1 loops repeat without end, and the last -1 sets no
    // time limit.
    const int channel = gMix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return 0;
    gMix->Volume(channel, MixerVolume(volume));
    // Voice ids are never reused, so stopping a voice that ended leaves the channel's next sound alone.
    const int voice = mNextVoice++;
    mVoiceOnChannel[channel] = voice;
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    // 0 marks a slot without a voice, so looking it up would wrongly match an empty channel.
    if (voice <= 0) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (mVoiceOnChannel[channel] == voice) return channel;
    return -1;
}

void SdlAudio::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        gMix->HaltChannel(channel);
        mVoiceOnChannel[channel] = 0;
    }
}

void SdlAudio::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) gMix->Volume(channel, MixerVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its id in the slot, so the mixer is asked as well.
    return channel >= 0 && gMix->Playing(channel);
}

void SdlAudio::SetMasterVolume(float volume) { gMix->MasterVolume(MixerVolume(volume)); }

void SdlAudio::PauseAll(bool paused) {
    // Noted even at rest, because RestIfSilent reads it once the device is open again.
    mPaused = paused;
    if (mResting) return;
    if (paused) gMix->Pause(-1);
    else gMix->Resume(-1);
}

}  // namespace engine
