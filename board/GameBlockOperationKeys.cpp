// The drag controller's moves for keys and gamepads: the piece is lifted over its cells, held over one
// cell after another and dropped there, with the same checks and highlights as a drag.
#include "board/FingerItem.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "rules/BoardAim.h"
#include "rules/GameLogic.h"

namespace {

// A piece held by a key floats a little above the cell it is over, so that the cell stays in sight.
constexpr float kKeyLift = 0.4f;

}  // namespace

bool GameBlockOperation::LiftAt(LevelTile* tile) {
    if (BoardAim::Current().isUsingProp || !tile || !TakeUp(tile)) return false;
    AimAt(tile);
    return true;
}

void GameBlockOperation::AimAt(LevelTile* tile) {
    if (!levelTileMove || IsAnimation || !tile) return;
    engine::GameObject* container = rectTransFinger();
    container->SetPosition(tile->gameObject()->position());
    container->SetLocalPosition(container->localPosition() + Lift(havedown) * kKeyLift);
    levelTileChoose = tile;
    GameDrawManager* board = GameDrawManager::Instance();
    if (LevelTile* landing = LandingCell())
        board->MapBGChoose(landing->mIndex(), GameLogic::Instance()->GetBlockCognateMapIndex(levelTileMove->info(), landing->mIndex()));
    else
        board->MapBGChoose(-1, -1);
}

void GameBlockOperation::Drop() {
    if (!levelTileMove || IsAnimation) return;
    GameDrawManager* board = GameDrawManager::Instance();
    board->CloseHint();
    if (LevelTile* landing = LandingCell()) MoveTo(levelTileMove, landing);
    else MoveBack(levelTileMove);
    board->MapBGChoose(-1, -1);
}

void GameBlockOperation::PutBack() {
    if (!levelTileMove || IsAnimation) return;
    MoveBack(levelTileMove);
    GameDrawManager::Instance()->MapBGChoose(-1, -1);
}
