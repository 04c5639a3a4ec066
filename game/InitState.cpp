#include "core/InitState.h"

#include "core/Main.h"
#include "core/MenuState.h"
#include "core/PlayerData.h"

void InitState::Enter() {
    PlayerData::Instance()->Initialize();
    Main::Instance()->ChangeState(MenuState::StateName());
}
