#include "game/GameState.h"

#include "game/Main.h"
#include "platform/SoundManager.h"
#include "rules/GameLogic.h"
#include "ui/UIManager.h"

void GameState::EnterGame() {
    if (!Main::Instance()->ISVIDEO) SoundManager::Instance()->PlayerBG("BGM");
    GameLogic* logic = GameLogic::Instance();
    logic->LoadData();
    logic->RegistEvent();
    logic->BeginGame();
    UIManager::Instance()->ShowGameUI("EndlessGameUI", {});
}
