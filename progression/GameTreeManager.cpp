#include "progression/GameTreeManager.h"

void GameTreeManager::ResumeInitTree(int count) { nTreeNum = count < 0 ? 0 : count; }

void GameTreeManager::ClearAllTree() { nTreeNum = 0; }

void GameTreeManager::DoGameStart() {}

void GameTreeManager::DoGameOver() {}

void GameTreeManager::SetNewRecordState(bool state) {}
