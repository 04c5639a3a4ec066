#pragma once
#include <vector>

class LevelTile;

// A prop aimed at one cell: whether it may be used there and which cells it takes.
class PropBase {
public:
    // The cell the prop was aimed at, or none.
    LevelTile* mLevelTile = nullptr;

    PropBase() = default;
    explicit PropBase(LevelTile* tile) : mLevelTile(tile) {}
    virtual ~PropBase() = default;

    // Whether the prop may be used on its cell.
    virtual bool CanUseProp() = 0;
    // The cells the prop takes, in board order.
    virtual std::vector<int> UsedProp() = 0;
    virtual void PlaySoundForProp() {}
    virtual void PlayEffectForProp() {}
};
