#pragma once
#include <string>

#include "core/EAppLanguage.h"
#include "core/Event.h"
#include "core/MonoSingleton.h"

// The persistent profile of the local player, and the save hub: at pause and quit it writes its
// own keys, raises SaveDataMsg so every subscriber writes its own, and commits the store once.
class PlayerData : public MonoSingleton<PlayerData> {
public:
    static constexpr const char* kKeyScore = "Orvane.Game.Match.SCORE";
    static constexpr const char* kKeyGamePlayCount = "Orvane.Game.Match.GAMEPLAYCOUNT";
    static constexpr const char* kKeyTutorials = "Orvane.Game.Match.TUTORIALS";
    static constexpr const char* kKeyRecord = "key_EndlessGameRecord";
    static constexpr const char* kKeyRecordTree = "key_EndlessGameRecordTree";
    static constexpr const char* kKeyBoxCount = "key_BoxCount";
    static constexpr const char* kKeyIsBoxWatchAd = "key_isBoxWatchAd";
    static constexpr const char* kKeyLanguage = "Orvane.Game.Match.LANGUAGE";

    PlayerData() { _isBoxWatchAd = 1; }

    // The save listeners, raised by SaveData after the profile's own keys.
    Event<> SaveDataMsg;
    // Raised with the new score whenever it changes.
    Event<int> eventUpdateScore;
    // Raised with the reason when a save did not reach the store's file, so a screen can tell the player.
    Event<std::string> eventSaveFailed;

    void Initialize();
    void LoadData();
    // Writes the profile, raises SaveDataMsg, then commits everything in one store transaction.
    // Before the profile is loaded there is nothing to save, and writing its defaults would wipe the store.
    void SaveData();
    // Why the progress is not being kept (a store that cannot be written, a save that failed), or empty.
    std::string SaveProblem() const;

    int mScore() const { return _score; }
    void SetmScore(int value);
    // Adds points; the score stops at the largest int instead of overflowing.
    void OnUpdateScore(int socre);
    void OnSetScore(int socre);

    int GamePlayCount() const { return _gamePlayCount; }
    // Clamped to 0 and to one below the largest int, so that counting one more game can never overflow.
    void SetGamePlayCount(int value);

    bool mIsNewTutorials() const { return _newTutorials <= 0; }
    void SetmIsNewTutorials(bool value);

    int GetEndlessGameRecord() const;
    int GetEndlessGameRecordTree() const;
    bool SetEndlessGameRecord(int score, int tree);

    void SetBoxCount(int count);
    int GetBoxCount() const;
    bool isBoxWatchAd() const { return _isBoxWatchAd > 0; }
    void SetisBoxWatchAd(int value) { _isBoxWatchAd = value; }
    void SaveBoxWatchAd();
    void LoadBoxWatchAd();

    // Records the device language and returns the language the game shows: Chinese unless the player
    // chose English (GameLanguage).
    EAppLanguage CurrentLanguage();
    void SetCurrentLanguage(EAppLanguage value) { _currenLanguage = value; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    int _score = 0;
    int _gamePlayCount = 0;
    int _newTutorials = 0;
    int _isBoxWatchAd = 1;
    bool mLoaded = false;
    EAppLanguage _currenLanguage = EAppLanguage::Default;
};
