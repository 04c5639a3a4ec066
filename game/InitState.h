#pragma once
#include <string>

#include "core/State.h"

// The first state: loads the player profile and passes on to the menu.
class InitState : public State {
public:
    static std::string StateName() { return "InitState"; }
    void Enter() override;
};
