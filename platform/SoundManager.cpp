/*
 * Plays clips through pooled players and ends them by the clock. A request loads or brings its
 * clip, RequireFromPool moves a player from _soundSource to _audioState, and Update carries its
 * fades and hands it back through Recycle once it is done. _bgMusics holds the names of the music
 * tracks, which tells them from other loops, and _musicVolume at 0 turns away new music, effects,
 * loops and narration. Until Initialize has read the stored switches, they count as on.
 */
#include "platform/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "core/ResourceManager.h"
#include "engine/AudioBackend.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {
// Fade lengths in seconds: this one for a newly requested track, the next for PlyaerCurrentBG.
constexpr float kMusicFadeIn = 0.01f;
constexpr float kMusicRestartFade = 0.1f;
constexpr float kMusicFadeOut = 0.1f;
// Extra seconds before a one-shot's player is taken back: a 2 s clip keeps its player until more
// than 3 s have passed.
constexpr float kOneShotGrace = 1.0f;
// Pitches outside this range are taken as its ends: the resampled clip stays a sensible size.
constexpr float kMinPitch = 0.1f, kMaxPitch = 10.0f;

// A stored switch is off at 0 (or below) and on otherwise, whatever else was stored.
float OnOrOff(float stored) { return stored <= 0 ? 0.0f : 1.0f; }
}  // namespace

float SoundManager::Now() { return static_cast<float>(engine::Time::unscaledTime()); }

void SoundManager::Initialize() {
    index = 0;
    AddPool(_initCount);
    GetVolume();
}

void SoundManager::AddPool(int count) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject* holder =
            engine::GameObject::Create("audio" + std::to_string(_soundSource.size()), gameObject());
        // Idle players sit on inactive objects; RequireFromPool switches them on.
        holder->SetActive(false);
        _soundSource.push_back(holder->AddComponent<engine::AudioSource>());
    }
}

void SoundManager::GetVolume() {
    // A missing key counts as on, since the default is 1; a stored 0.4 also reads as 1, and -1 as
    // 0.
    _musicVolume = OnOrOff(engine::PlayerPrefs::GetFloat(LOCAL_KEY_MUSIC, ConstMusicVolume));
    _soundVolume = OnOrOff(engine::PlayerPrefs::GetFloat(LOCAL_KEY_SOUND, ConstSoundVolume));
}

std::shared_ptr<engine::AudioClip> SoundManager::Playable(const AudioItem& audioItem) {
    // A pitch of 20 is treated as 10. At exactly 1 the clip itself is shared and nothing is
    // resampled.
    const float pitch = std::clamp(audioItem.pitch, kMinPitch, kMaxPitch);
    if (pitch == 1 || !audioItem.clip) return audioItem.clip;
    return engine::World::Current().audio->Pitched(audioItem.clip, pitch);
}

engine::AudioSource* SoundManager::RequireFromPool(const AudioItem& audioItem, bool isLoop, float fadeTime) {
    while (_soundSource.empty()) AddPool(4);
    engine::AudioSource* player = _soundSource.back();
    _soundSource.pop_back();
    player->gameObject()->SetActive(true);
    player->loop = isLoop;
    player->clip = Playable(audioItem);
    // Taken from the resampled clip: a 3 s clip at pitch 2 lasts 1.5 s, and Update times the
    // player by that.
    const float length = player->clip ? player->clip->length : 0;
    // A loop starts in the fading-in state; with a fadeTime of 0, the first Update sets its full
    // volume.
    _audioState.push_back({player, Now(), length, isLoop, false, fadeTime, 0, audioItem});
    return player;
}

void SoundManager::StartMusic(const std::string& musicName, float volume, float fadeTime) {
    AudioItem item;
    item.name = musicName;
    item.volume = volume;
    item.clip = ResourceManager::Instance()->LoadAudioClip(musicName);
    if (!item.clip) return;
    engine::AudioSource* player = RequireFromPool(item, true, fadeTime);
    player->volume = volume;
    player->Play();
}

void SoundManager::PlayerBG(const std::string& musicName) {
    // Stored even while muted, so SetMusicMute(false) can start the track asked for in the
    // meantime.
    currentMusic = musicName;
    if (_musicVolume <= 0 || std::find(_bgMusics.begin(), _bgMusics.end(), musicName) != _bgMusics.end()) return;
    _bgMusics.push_back(musicName);
    StartMusic(musicName, _musicVolume, kMusicFadeIn);
}

void SoundManager::PlyaerCurrentBG() {
    if (currentMusic.empty()) return;
    if (std::find(_bgMusics.begin(), _bgMusics.end(), currentMusic) != _bgMusics.end()) return;
    _bgMusics.push_back(currentMusic);
    StartMusic(currentMusic, _musicVolume, kMusicRestartFade);
}

void SoundManager::FadeOut(AudioState& state, float fadeTime) {
    // The clock restarts and the present volume is kept, so a fade-in stopped at 0.4 goes down
    // from 0.4. isFadingIn must be cleared, because Update tests it before isFadingOut.
    state.stateTime = Now();
    state.isFadingIn = false;
    state.isFadingOut = true;
    state.fadeTime = fadeTime;
    state.fadeOutStartVolume = state.audio->volume;
}

bool SoundManager::StopMusic(const std::string& musicName) {
    auto name = std::find(_bgMusics.begin(), _bgMusics.end(), musicName);
    if (name == _bgMusics.end()) return false;
    auto state = std::find_if(_audioState.begin(), _audioState.end(),
                              [&](const AudioState& s) { return s.item.name == musicName; });
    if (state != _audioState.end()) FadeOut(*state, kMusicFadeOut);
    // The name goes at once, while the player still fades, so the same track can be requested
    // again without waiting.
    _bgMusics.erase(name);
    return true;
}

void SoundManager::StopAllMusic() {
    for (AudioState& state : _audioState) FadeOut(state, kMusicFadeOut);
    _bgMusics.clear();
}

void SoundManager::PlayerSound(const std::string& soundName, float volume, float pitch) {
    if (_musicVolume <= 0) return;
    AudioItem item;
    item.name = soundName;
    item.volume = volume;
    item.pitch = pitch;
    item.clip = ResourceManager::Instance()->LoadAudioClip(soundName);
    if (!item.clip) return;
    mMainAudioSource = DoPlayOnce(item);
}

// Needs an item with a clip, which its callers check. Times are kept per clip, whatever the item's
// name: with a minInterval of 0.1, a clip started at 5 s is dropped at 5.05 s and plays again at
// 5.2 s.
engine::AudioSource* SoundManager::DoPlayOnce(const AudioItem& audioItem) {
    auto key = std::find_if(_audioKey.begin(), _audioKey.end(), [&](const AudioKey& k) { return k.key == audioItem.clip; });
    if (key == _audioKey.end()) key = _audioKey.insert(_audioKey.end(), AudioKey{audioItem.clip});
    if (Now() - key->lastTime <= audioItem.minInterval) return nullptr;
    // A player at pitch 0 would never get through its clip: it is not started.
    if (!(audioItem.pitch > 0) || !std::isfinite(audioItem.pitch)) {
        engine::Debug::LogWarning("Pitch is zero:" + audioItem.clip->name());
        return nullptr;
    }
    // Set only after the checks, so a refused request does not hold back the next one.
    key->lastTime = Now();
    engine::AudioSource* player = RequireFromPool(audioItem, false, 0);
    player->volume = audioItem.volume;
    player->Play();
    return player;
}

void SoundManager::PlayLoop(const AudioItem& audioItem, float fadeTime) {
    if (_musicVolume <= 0 || !audioItem.clip) return;
    if (!(audioItem.pitch > 0) || !std::isfinite(audioItem.pitch)) {
        engine::Debug::LogWarning("Pitch is zero:" + audioItem.clip->name());
        return;
    }
    engine::AudioSource* player = RequireFromPool(audioItem, true, fadeTime);
    // Update raises it from 0, so a loop with a fade is not heard at full volume first.
    player->volume = fadeTime > 0 ? 0 : audioItem.volume;
    player->Play();
}

void SoundManager::StopLoop(const AudioItem& audioItem, float fadeTime) {
    // Loops already fading out are passed over, so with two copies playing a second call ends the
    // second.
    auto state = std::find_if(_audioState.begin(), _audioState.end(), [&](const AudioState& s) {
        return s.audio->loop && !s.isFadingOut && s.item.clip == audioItem.clip && s.item.name == audioItem.name;
    });
    if (state != _audioState.end()) FadeOut(*state, fadeTime);
}

void SoundManager::StopAllLoopButBGM(float fadeTime) {
    for (AudioState& state : _audioState)
        if (state.audio->loop && std::find(_bgMusics.begin(), _bgMusics.end(), state.item.name) == _bgMusics.end())
            FadeOut(state, fadeTime);
}

void SoundManager::PlayNarrator(const AudioItem& audioItem) {
    if (_musicVolume <= 0 || !audioItem.clip) return;
    mMainAudioSource = DoPlayOnce(audioItem);
}

void SoundManager::SetMusicMute(bool mute) {
    if (mute) {
        StopAllMusic();
        _musicVolume = 0;
    } else {
        // Must be set before the restart, which passes it to StartMusic as the volume.
        _musicVolume = 1;
        PlyaerCurrentBG();
    }
    engine::PlayerPrefs::SetFloat(LOCAL_KEY_MUSIC, _musicVolume);
}

void SoundManager::SetSoundMute(bool mute) {
    _soundVolume = mute ? 0 : 1;
    engine::PlayerPrefs::SetFloat(LOCAL_KEY_SOUND, _soundVolume);
}

// Erasing shifts the later states down, so a caller must not use its reference afterwards and must
// look at the same index again.
void SoundManager::Recycle(std::size_t stateIndex) {
    engine::AudioSource* player = _audioState[stateIndex].audio;
    player->Stop();
    player->clip = nullptr;
    player->gameObject()->SetActive(false);
    _soundSource.push_back(player);
    _audioState.erase(_audioState.begin() + static_cast<std::ptrdiff_t>(stateIndex));
}

void SoundManager::Update() {
    const float now = Now();
    for (std::size_t i = 0; i < _audioState.size();) {
        AudioState& state = _audioState[i];
        const float elapsed = now - state.stateTime;
        if (!state.audio->loop) {
            if (elapsed > state.length + kOneShotGrace) {
                Recycle(i);
                continue;
            }
        } else if (state.isFadingIn) {
            // A fade needs the frames that carry it.
            gameObject()->world().scene.RequestFrames(1);
            if (elapsed >= state.fadeTime) {
                state.audio->volume = state.item.volume;
                state.isFadingIn = false;
            } else {
                state.audio->volume = elapsed / state.fadeTime * state.item.volume;
            }
            state.audio->Refresh();
        } else if (state.isFadingOut) {
            gameObject()->world().scene.RequestFrames(1);
            if (elapsed >= state.fadeTime) {
                state.audio->volume = 0;
                Recycle(i);
                continue;
            }
            // From 0.8 with a fade of 0.1 s, 0.025 s gives 0.8 * 0.75 = 0.6. A fadeTime of 0 was
            // caught above, before the division.
            state.audio->volume = state.fadeOutStartVolume * (1 - elapsed / state.fadeTime);
            state.audio->Refresh();
        }
        ++i;
    }
}

float SoundManager::musicPlayerVolume(const std::string& name) const {
    for (const AudioState& state : _audioState)
        if (state.item.name == name) return state.audio->volume;
    return -1;
}
