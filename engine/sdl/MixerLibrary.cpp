/*
 * Opens the mixer library at run time and fills a table of function pointers from it. Get does
 * this on its first call and afterwards repeats the stored outcome, success or failure, without
 * trying again. The library is never unloaded here, because the pointers lead into it.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>

namespace engine {
namespace {

// F is deduced from the member being filled, so the cast gives each pointer its declared
// signature.
template <typename F>
bool Find(void* library, const char* name, F& function, std::string& error) {
    function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!function) error = std::string("SDL_mixer has no ") + name;
    return function != nullptr;
}

}  // namespace

// The chain stops at the first missing function, and error then names that one. Later pointers
// stay null, so a partly bound table must not be used.
bool MixerLibrary::Bind(void* library, std::string& error) {
    return Find(library, "Mix_Init", Init, error) && Find(library, "Mix_Quit", Quit, error) &&
           Find(library, "Mix_OpenAudio", OpenAudio, error) && Find(library, "Mix_CloseAudio", CloseAudio, error) &&
           Find(library, "Mix_AllocateChannels", AllocateChannels, error) && Find(library, "Mix_QuerySpec", QuerySpec, error) &&
           Find(library, "Mix_LoadWAV_RW", LoadWAV_RW, error) && Find(library, "Mix_FreeChunk", FreeChunk, error) &&
           Find(library, "Mix_PlayChannelTimed", PlayChannelTimed, error) && Find(library, "Mix_Volume", Volume, error) &&
           Find(library, "Mix_HaltChannel", HaltChannel, error) && Find(library, "Mix_Playing", Playing, error) &&
           Find(library, "Mix_MasterVolume", MasterVolume, error) && Find(library, "Mix_Pause", Pause, error) &&
           Find(library, "Mix_Resume", Resume, error);
}

const MixerLibrary* MixerLibrary::Get(std::string& error) {
    static MixerLibrary mixer;
    static std::string failure;
    // The initialiser of a local static runs once, even when several threads call at the same
    // time.
    static const bool loaded = [] {
        void* library = nullptr;
        for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
            if ((library = SDL_LoadObject(name))) break;
        if (!library) {
            failure = std::string("no SDL_mixer: ") + SDL_GetError();
            return false;
        }
        return mixer.Bind(library, failure);
    }();
    if (!loaded) error = failure;
    return loaded ? &mixer : nullptr;
}

}  // namespace engine
