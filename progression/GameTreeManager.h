#pragma once
#include <functional>

#include "core/MonoSingleton.h"

// The planet above the board: the trees planted by merges, its growth with the score, and the props earned
// at tree milestones.
class GameTreeManager : public MonoSingleton<GameTreeManager> {
public:
    // Trees planted in this game (the number the HUD shows).
    int nTreeNum = 0;
    // Told the new tree count; set by the HUD.
    std::function<void(int)> UpdateTreeNum;

    // Rebuilds the planet for a game set-up: -1 restores the saved trees, otherwise the game starts with count trees.
    void ResumeInitTree(int count);
    // Removes every tree.
    void ClearAllTree();
    // Shrinks the planet back to its start size and brings the trees to full size.
    void DoGameStart();
    // Shrinks the planet and its trees and moves it aside for the game-over screen.
    void DoGameOver();
    // Shows or hides the new-record marker on the planet.
    void SetNewRecordState(bool state);
    int GetTreeNum() const { return nTreeNum; }
};
