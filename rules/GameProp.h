#pragma once
#include <array>

#include "rules/BlockTypes.h"

// The props of the game in progress: how many of each the player owns and how many more uses a rewarded
// video may still give, both kept in the store with the saved game.
class GameProp {
public:
    // The most props or video uses of one kind that are kept; stored and granted counts are held to 0 ... this.
    static constexpr int kMaxCount = 999;

    // Props owned, by GamePropType.
    std::array<int, 2> PropNum{0, 0};
    // Uses by rewarded video left in this game, by GamePropType.
    std::array<int, 2> PropAdNum{0, 0};

    // The starting stock of a new game (held to 0 ... kMaxCount), stored at once.
    void ResetProp();
    // Stores both counts of both props.
    void SaveData();
    // Reads both counts of both props, held to 0 ... kMaxCount; a missing key gives the starting stock.
    void LoadData();
    // Props of that kind owned.
    int GetPropNum(GamePropType type) const;
    // Adds owned props (held to 0 ... kMaxCount) and stores the counts.
    void AddProp(GamePropType type, int num);
    // Whether one of that kind is owned.
    bool CanUseProp(GamePropType type) const;
    // Spends one owned prop when there is one, stores the counts and returns the owned count.
    int UseProp(GamePropType type);
    // Video uses of that kind left.
    int GetADPropNum(GamePropType type) const;
    // Whether rewarded videos are on and a video use of that kind is left.
    bool CanUseAdProp(GamePropType type) const;
    // Spends one video use when allowed, stores the counts and returns the uses left.
    int UseAdProp(GamePropType type);

private:
    // Whether the ads manager offers rewarded videos.
    static bool RewardedVideosOn();
};
