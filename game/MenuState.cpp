/*
 * Asks for the game state from inside Enter, without waiting for a frame.
 */
#include "game/MenuState.h"

#include "game/GameState.h"
#include "game/Main.h"

void MenuState::Enter() { Main::Instance()->ChangeState(GameState::StateName()); }
