#pragma once
#include <string>

#include "core/State.h"

// The menu state: the game has no menu screen, so it passes straight on to the game.
class MenuState : public State {
public:
    static std::string StateName() { return "MenuState"; }
    void Enter() override;
};
