#include "platform/SoundManager.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Time.h"

namespace {
constexpr float kMusicFadeIn = 0.01f;
constexpr float kMusicRestartFade = 0.1f;
constexpr float kMusicFadeOut = 0.1f;
constexpr float kOneShotGrace = 1.0f;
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
        holder->SetActive(false);
        _soundSource.push_back(holder->AddComponent<engine::AudioSource>());
    }
}

void SoundManager::GetVolume() {
    _musicVolume = engine::PlayerPrefs::GetFloat(LOCAL_KEY_MUSIC, ConstMusicVolume);
    _soundVolume = engine::PlayerPrefs::GetFloat(LOCAL_KEY_SOUND, ConstSoundVolume);
}

engine::AudioSource* SoundManager::RequireFromPool(const AudioItem& audioItem, bool isLoop, float fadeTime) {
    while (_soundSource.empty()) AddPool(4);
    engine::AudioSource* player = _soundSource.back();
    _soundSource.pop_back();
    player->gameObject()->SetActive(true);
    player->loop = isLoop;
    const float length = audioItem.clip ? audioItem.clip->length : 0;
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
    player->clip = item.clip;
    player->volume = volume;
    player->Play();
}

void SoundManager::PlayerBG(const std::string& musicName) {
    currentMusic = musicName;
    if (_musicVolume <= 0 || std::find(_bgMusics.begin(), _bgMusics.end(), musicName) != _bgMusics.end()) return;
    _bgMusics.push_back(musicName);
    StartMusic(musicName, _musicVolume, kMusicFadeIn);
}

void SoundManager::PlyaerCurrentBG() {
    if (std::find(_bgMusics.begin(), _bgMusics.end(), currentMusic) != _bgMusics.end()) return;
    _bgMusics.push_back(currentMusic);
    StartMusic(currentMusic, _musicVolume, kMusicRestartFade);
}

void SoundManager::FadeOut(AudioState& state, float fadeTime) {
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
    auto key = std::find_if(_audioKey.begin(), _audioKey.end(), [&](const AudioKey& k) { return k.key == item.clip; });
    if (key == _audioKey.end()) key = _audioKey.insert(_audioKey.end(), AudioKey{item.clip});
    mMainAudioSource = nullptr;
    if (Now() - key->lastTime <= item.minInterval) return;
    key->lastTime = Now();
    engine::AudioSource* player = RequireFromPool(item, false, 0);
    player->volume = item.volume;
    player->clip = item.clip;
    player->Play();
    mMainAudioSource = player;
}

void SoundManager::SetMusicMute(bool mute) {
    if (mute) {
        StopAllMusic();
        _musicVolume = 0;
    } else {
        _musicVolume = 1;
        PlyaerCurrentBG();
    }
    engine::PlayerPrefs::SetFloat(LOCAL_KEY_MUSIC, _musicVolume);
}

void SoundManager::SetSoundMute(bool mute) {
    _soundVolume = mute ? 0 : 1;
    engine::PlayerPrefs::SetFloat(LOCAL_KEY_SOUND, _soundVolume);
}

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
            if (elapsed >= state.fadeTime) {
                state.audio->volume = state.item.volume;
                state.isFadingIn = false;
            } else {
                state.audio->volume = elapsed / state.fadeTime * state.item.volume;
            }
            state.audio->Refresh();
        } else if (state.isFadingOut) {
            if (elapsed >= state.fadeTime) {
                state.audio->volume = 0;
                Recycle(i);
                continue;
            }
            state.audio->volume = state.fadeOutStartVolume * (1 - elapsed / state.fadeTime);
            state.audio->Refresh();
        }
        ++i;
    }
}
