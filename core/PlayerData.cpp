/*
 * Holds the player's score, game count and tutorial flag in memory and mirrors them into
 * PlayerPrefs. LoadData has to run first, since SaveData does nothing until it has. The setters
 * for these three update PlayerPrefs at once, but the commit waits for SaveData, which pause and
 * quit call. The records and the box count have no member and are read from PlayerPrefs each time.
 */
#include "core/PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

using engine::PlayerPrefs;

namespace {

constexpr int kMostGames = std::numeric_limits<int>::max() - 1;

// A stored count read within its range; a value outside is logged and clamped.
int ReadClamped(const char* key, int most) {
    // A missing key reads as 0, which is in range, so a new profile logs nothing; a stored -5 is
    // logged and becomes 0.
    const int stored = PlayerPrefs::GetInt(key, 0);
    const int value = std::clamp(stored, 0, most);
    if (value != stored) engine::Debug::LogError(std::string("LoadData ") + key + " error value = " + std::to_string(stored));
    return value;
}

}  // namespace

void PlayerData::Initialize() { LoadData(); }

void PlayerData::LoadData() {
    // The profile's keys are saved together: a tutorial flag missing beside them is a save that went wrong, and
    // the tutorial it brings back replaces the saved game.
    const bool held = PlayerPrefs::HasKey(kKeyTutorials);
    // With neither key present this is a first run and stays silent; a flag that is no number, or
    // is missing beside a game count, is logged.
    if (!PlayerPrefs::HasInt(kKeyTutorials) && (held || PlayerPrefs::HasKey(kKeyGamePlayCount)))
        engine::Debug::LogError(std::string("LoadData ") + kKeyTutorials + (held ? " is no number" : " is missing") +
                                ", the tutorial starts again and the saved game is discarded");
    _newTutorials = PlayerPrefs::GetInt(kKeyTutorials, 0);
    _gamePlayCount = ReadClamped(kKeyGamePlayCount, kMostGames);
    _score = ReadClamped(kKeyScore, std::numeric_limits<int>::max());
    LoadBoxWatchAd();
    mLoaded = true;
}

void PlayerData::SaveData() {
    if (!mLoaded) return;
    PlayerPrefs::SetInt(kKeyGamePlayCount, _gamePlayCount);
    PlayerPrefs::SetInt(kKeyScore, _score);
    PlayerPrefs::SetInt(kKeyTutorials, _newTutorials);
    // Subscribers run before the commit, so what they write to PlayerPrefs goes out in the same
    // Save.
    SaveDataMsg.Invoke();
    if (!PlayerPrefs::Save()) eventSaveFailed.Invoke(SaveProblem());
}

std::string PlayerData::SaveProblem() const { return PlayerPrefs::Store().problem(); }

void PlayerData::SetmScore(int value) {
    _score = std::max(0, value);
    // Raised on every call, even for an equal score, and before the key is written, so listeners
    // should use the argument or mScore, not PlayerPrefs.
    eventUpdateScore.Invoke(_score);
    PlayerPrefs::SetInt(kKeyScore, _score);
}

void PlayerData::OnUpdateScore(int socre) {
    // Summed in 64 bits: 2147483600 + 100 gives 2147483700, capped to 2147483647; 30 - 50 gives
    // -20, which SetmScore raises to 0.
    const std::int64_t sum = static_cast<std::int64_t>(_score) + socre;
    SetmScore(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void PlayerData::OnSetScore(int socre) { SetmScore(socre); }

void PlayerData::SetGamePlayCount(int value) {
    _gamePlayCount = std::clamp(value, 0, kMostGames);
    PlayerPrefs::SetInt(kKeyGamePlayCount, _gamePlayCount);
}

void PlayerData::SetmIsNewTutorials(bool value) {
    // The stored flag is the reverse of the argument: 0 reads back as a new player in
    // mIsNewTutorials, 1 does not.
    _newTutorials = value ? 0 : 1;
    PlayerPrefs::SetInt(kKeyTutorials, _newTutorials);
}

int PlayerData::GetEndlessGameRecord() const { return PlayerPrefs::GetInt(kKeyRecord, 0); }

int PlayerData::GetEndlessGameRecordTree() const { return PlayerPrefs::GetInt(kKeyRecordTree, 0); }

bool PlayerData::SetEndlessGameRecord(int score, int tree) {
    // A tie keeps the earlier tree value, and with no record yet a score of 0 is refused.
    if (GetEndlessGameRecord() >= score) return false;
    PlayerPrefs::SetInt(kKeyRecord, score);
    PlayerPrefs::SetInt(kKeyRecordTree, tree);
    return true;
}

void PlayerData::SetBoxCount(int count) { PlayerPrefs::SetInt(kKeyBoxCount, count); }

int PlayerData::GetBoxCount() const { return PlayerPrefs::GetInt(kKeyBoxCount, 0); }

void PlayerData::SaveBoxWatchAd() { PlayerPrefs::SetInt(kKeyIsBoxWatchAd, _isBoxWatchAd); }

void PlayerData::LoadBoxWatchAd() { _isBoxWatchAd = PlayerPrefs::GetInt(kKeyIsBoxWatchAd, 1); }

EAppLanguage PlayerData::CurrentLanguage() {
    using engine::SystemLanguage;
    const SystemLanguage system = engine::Application::systemLanguage();
    const bool chinese = system == SystemLanguage::Chinese || system == SystemLanguage::ChineseSimplified ||
                         system == SystemLanguage::ChineseTraditional;
    // The device language goes only into the member; the answer rests on the stored choice, so an
    // English device with Chinese stored gives Chinese.
    _currenLanguage = chinese ? EAppLanguage::Chinese : EAppLanguage::English;
    const bool english = PlayerPrefs::GetInt(kKeyLanguage) == static_cast<int>(EAppLanguage::English);
    return english ? EAppLanguage::English : EAppLanguage::Chinese;
}

void PlayerData::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void PlayerData::OnApplicationQuit() { SaveData(); }
