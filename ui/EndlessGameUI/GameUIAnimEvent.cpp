/*
 * Opens "GameOverUI" when the "ShowGameOver" message arrives and answers false to any other method
 * name.
 */
#include "ui/EndlessGameUI/GameUIAnimEvent.h"

#include "ui/UIManager.h"

void GameUIAnimEvent::ShowGameOver() { UIManager::Instance()->ShowGameUI("GameOverUI"); }

bool GameUIAnimEvent::OnMessage(const std::string& method, const std::string& argument) {
    if (method != "ShowGameOver") return false;
    ShowGameOver();
    return true;
}
