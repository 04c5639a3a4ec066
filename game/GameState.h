#pragma once
#include <string>

#include "core/State.h"

// The state the application stays in: starts the music, the rules and the in-game screen.
class GameState : public State {
public:
    static std::string StateName() { return "GameState"; }
    void Enter() override { EnterGame(); }
    // Music (unless recording video), saved game, rule events, the game itself, then the HUD.
    void EnterGame();
};
