#include "game/GlobalState.h"

#include "engine/Time.h"

void GlobalState::Enter() { currentTime = static_cast<float>(engine::Time::time()); }
