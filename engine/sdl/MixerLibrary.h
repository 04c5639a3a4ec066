#pragma once
#include <string>

#include <SDL_mixer.h>

namespace engine {

// SDL_mixer's functions, found in the library when sound starts rather than linked to the program:
// the mixer brings dozens of codec libraries, which a program linked to it would load before its first
// frame. Loaded once and kept for the rest of the run.
class MixerLibrary {
public:
    // The library, loading it the first time; null (with the reason in error) when it is not there.
    static const MixerLibrary* Get(std::string& error);

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

private:
    bool Bind(void* library, std::string& error);
};

}  // namespace engine
