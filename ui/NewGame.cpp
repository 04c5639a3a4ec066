/*
 * The reset runs first, so whatever reacts to the closing screen or to the start message already
 * finds the new game's state.
 */
#include "ui/NewGame.h"

#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "rules/GameLogic.h"
#include "ui/UIManager.h"

void NewGame::Start(const std::string& fromScreen, int startScore, int startTrees) {
    GameLogic::Instance()->ResetGame(startScore, startTrees);
    UIManager::Instance()->CloseGameUI(fromScreen);
    MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_PLAYGAMESTART);
}
