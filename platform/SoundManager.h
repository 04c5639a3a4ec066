#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/AudioSource.h"
#include "platform/AudioItem.h"

// Plays the background music and the sound effects from a pool of audio players, fades music in
// and out, drops an effect requested again too soon, and keeps one stored mute switch.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static constexpr const char* LOCAL_KEY_MUSIC = "LOCAL_KEY_MUSIC";
    static constexpr const char* LOCAL_KEY_SOUND = "LOCAL_KEY_SOUND";
    static constexpr float ConstSoundVolume = 1.0f;
    static constexpr float ConstMusicVolume = 1.0f;

    // The player of the most recent effect.
    engine::AudioSource* mMainAudioSource = nullptr;
    // The last music requested.
    std::string currentMusic;

    // Resets the pool cursor, creates the first players and reads the stored switches.
    void Initialize();
    // Creates idle players named "audio0", "audio1", ... as inactive children.
    void AddPool(int count);
    void GetVolume();

    // Starts a looping music track unless muted or already playing.
    void PlayerBG(const std::string& musicName);
    // Starts the last requested track again.
    void PlyaerCurrentBG();
    // Fades a playing track out; false when it is not playing.
    bool StopMusic(const std::string& musicName);
    void StopAllMusic();
    // Plays an effect once, unless muted or the same clip started less than 0.1 s ago; a pitch other
    // than 1 plays the clip resampled (pitch 2: twice as fast, half as long).
    void PlayerSound(const std::string& soundName, float volume = 1, float pitch = 1);
    // Plays the item's clip looping, fading in over fadeTime seconds, unless muted.
    void PlayLoop(const AudioItem& audioItem, float fadeTime);
    // Fades out the first loop playing the item.
    void StopLoop(const AudioItem& audioItem, float fadeTime);
    // Fades out every loop except the music tracks.
    void StopAllLoopButBGM(float fadeTime);
    // Plays a spoken line once, as an effect is played.
    void PlayNarrator(const AudioItem& audioItem);

    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);
    bool IsMute() const { return _musicVolume <= 0; }

    // Players waiting in the pool, and players in use.
    std::size_t idlePlayers() const { return _soundSource.size(); }
    std::size_t busyPlayers() const { return _audioState.size(); }
    // The volume of the player playing the named item, or -1 when none plays it.
    float musicPlayerVolume(const std::string& name) const;

    void Update() override;

private:
    struct AudioKey {
        std::shared_ptr<engine::AudioClip> key;
        float lastTime = -1000;
    };
    struct AudioState {
        engine::AudioSource* audio = nullptr;
        float stateTime = 0;
        float length = 0;
        bool isFadingIn = false;
        bool isFadingOut = false;
        float fadeTime = 0;
        float fadeOutStartVolume = 0;
        AudioItem item;
    };

    // Takes an idle player (the pool grows by four when none is left), loaded with the item's clip at its pitch.
    engine::AudioSource* RequireFromPool(const AudioItem& audioItem, bool isLoop, float fadeTime);
    // The item's clip at the item's pitch.
    static std::shared_ptr<engine::AudioClip> Playable(const AudioItem& audioItem);
    // Plays the item once unless its clip started within its minimum interval; the player, or null.
    engine::AudioSource* DoPlayOnce(const AudioItem& audioItem);
    void StartMusic(const std::string& musicName, float volume, float fadeTime);
    void FadeOut(AudioState& state, float fadeTime);
    void Recycle(std::size_t stateIndex);
    static float Now();

    float _soundVolume = 1;
    float _musicVolume = 1;
    int _initCount = 3;
    int index = 0;
    std::vector<engine::AudioSource*> _soundSource;
    std::vector<AudioKey> _audioKey;
    std::vector<AudioState> _audioState;
    std::vector<std::string> _bgMusics;
};
