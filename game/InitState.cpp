#include "game/InitState.h"

#include "core/PlayerData.h"
#include "game/Main.h"
#include "game/MenuState.h"

void InitState::Enter() {
    PlayerData::Instance()->Initialize();
    Main::Instance()->ChangeState(MenuState::StateName());
}
