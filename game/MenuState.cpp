#include "core/MenuState.h"

#include "core/GameState.h"
#include "core/Main.h"

void MenuState::Enter() { Main::Instance()->ChangeState(GameState::StateName()); }
