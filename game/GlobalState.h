#pragma once
#include <string>

#include "core/State.h"

// The state that runs beside the current one; it only remembers when it was entered.
class GlobalState : public State {
public:
    static std::string StateName() { return "GlobalState"; }
    // The engine clock, in seconds, when the state was entered.
    float currentTime = 0;
    void Enter() override;
};
