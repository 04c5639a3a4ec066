/*
 * Carries a press from lift to landing. TakeUp hides the block and its partner on their cells and
 * puts copies in the finger container, OnDrag moves that container and picks a candidate cell, and
 * OnPointerUp hands over to MoveTo or MoveBack. The board's records stay on their cells until
 * MoveTo lands. levelTileMove marks the drag as open until the flight's completion callback clears
 * it, and IsAnimation covers the flight itself; either one refuses a new press. Taps take a
 * separate path through OnPointClicked.
 */
#include "board/GameBlockOperation.h"

#include "board/BlockTile.h"
#include "rules/BoardAim.h"
#include "board/FingerItem.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Tween.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/ViewReports.h"

namespace {

void ShowView(LevelTile* cell) {
    if (cell && cell->mBlockTile) cell->mBlockTile->gameObject()->SetActive(true);
}

void ShowHand(engine::GameObject* hand, const std::function<bool()>& shows, bool state) {
    if (hand && shows && shows()) hand->SetActive(state);
}

}  // namespace

Event<int>& GameBlockOperation::eventOperationMoveEnd() { return ViewReports::Current().eventOperationMoveEnd; }

engine::GameObject* GameBlockOperation::rectTransFinger() {
    if (!_rectTransFinger && FingerItem) _rectTransFinger = FingerItem->gameObject();
    return _rectTransFinger;
}

bool GameBlockOperation::InTutorial() const { return PlayerData::Instance()->mIsNewTutorials(); }

bool GameBlockOperation::CanInput() const {
    return GameLogic::Instance()->isCanInput() && GameDrawManager::Instance()->CanInput() && !IsAnimation;
}

bool GameBlockOperation::PointerToWorld() {
    engine::GameObject* container = rectTransFinger();
    if (!container) return false;
    const engine::Vec2 world = engine::Camera::ScreenToWorldPoint(engine::Input::pointerPosition());
    // The container keeps its own depth; only x and y follow the pointer.
    globalMousePos = {world.x, world.y, container->position().z};
    return true;
}

engine::Vec3 GameBlockOperation::Lift(bool partnerBelow) const {
    const GameDrawManager* board = GameDrawManager::Instance();
    const float cell = board->mapList.empty() ? kLiftCellSize
                                              : board->mapList.front()->mMapData.size.x * static_cast<float>(GameData::Instance()->GridSize);
    // The offsets are meant for cells of 100, so they scale with the real cell size: cells of 50
    // halve them, giving a lift of 30, or 86 with the partner below. An empty board uses them
    // unscaled.
    return (offsetPos + (partnerBelow ? OneItem : engine::Vec3{})) * (cell / kLiftCellSize);
}

engine::Vec3 GameBlockOperation::DragLift() const { return mTouchDrag ? Lift(havedown) : engine::Vec3{}; }

void GameBlockOperation::OnPointerDown(LevelTile* tile) {
    if (BoardAim::Current().isUsingProp) return;
    ShowHand(objHand, showsHand, true);
    // TakeUp has to come first: it creates the copies while the container stands over the pressed
    // cell. Moving the container to the pointer afterwards carries them along, the pressed block
    // centred under it and the partner at its side.
    if (!TakeUp(tile) || !PointerToWorld()) return;
    engine::GameObject* container = rectTransFinger();
    container->SetPosition(globalMousePos);
    pos_excursion = globalMousePos - container->position();
    const engine::Vec3 lifted = container->localPosition() + DragLift();
    ismoving = true;
    liftTween = engine::Tween::MoveLocal(container, lifted, moveOffsetTime).OnComplete([this] { ismoving = false; }).weak();
}

bool GameBlockOperation::TakeUp(LevelTile* tile) {
    if (InTutorial() && tile->mIndex() != BoardAim::Current().putDown) return false;
    if (!CanInput()) return false;
    if (levelTileMove) {
        engine::Debug::Log("上次的移动还没有结束");
        return false;
    }
    const BlockInfo* record = tile->info();
    // Only common blocks can be dragged; bombs react to taps in OnPointClicked.
    if (!record || record->mType != BlcokType::Common || !rectTransFinger()) return false;

    GameDrawManager* board = GameDrawManager::Instance();
    board->CloseHint();
    // Set only after the last refusal above, since a value left here by a refused press would
    // block later ones.
    levelTileMove = tile;
    levelTileChoose = tile;

    engine::GameObject* container = rectTransFinger();
    tile->mBlockTile->gameObject()->SetActive(false);
    // The container must stand on the cell before the copies are made, so that moving it later
    // keeps their offsets from it.
    container->SetLocalPosition(tile->mBlockTile->mMapData.pos);
    FingerItem->CreateBlockTile(tile->sharedInfo(), tile->mBlockTile->mMapData);
    const int partner = GameLogic::Instance()->GetBlockCognateMapIndex(record, tile->mIndex());
    // True only when the link runs downwards from the pressed block. Pressing the lower block of
    // an upright pair leaves it false, as the partner then sits above the finger.
    havedown = partner != -1 && record->GetDirFlag(BlockDir::Back);
    // Read once at the press, so the lift does not change in the middle of a drag.
    mTouchDrag = engine::Input::pointerTouch();
    if (partner != -1) {
        LevelTile* partnerCell = board->GetLevelTileByIndex(partner);
        if (partnerCell && partnerCell->mBlockTile) {
            FingerItem->CreateBlockTile(partnerCell->sharedInfo(), partnerCell->mBlockTile->mMapData);
            partnerCell->mBlockTile->gameObject()->SetActive(false);
        } else {
            engine::Debug::LogError("数据错误 放置id = " + std::to_string(tile->mIndex()) + ",关联id = " + std::to_string(partner));
        }
    }
    FingerItem->UpDownAnim(true);
    return true;
}

void GameBlockOperation::OnDrag() {
    if (BoardAim::Current().isUsingProp || !levelTileMove || IsAnimation) return;
    engine::GameObject* container = rectTransFinger();
    if (PointerToWorld()) {
        if (ismoving) {
            // The lift animation and the drag both set the container's position, so the animation
            // has to end before the pointer takes over.
            if (auto tween = liftTween.lock()) tween->Kill();
            ismoving = false;
        }
        container->SetPosition(globalMousePos - pos_excursion);
        container->SetLocalPosition(container->localPosition() + DragLift());
    }
    // The target is looked up under the lifted piece, not under the finger.
    GetHintItem(container->position());
}

LevelTile* GameBlockOperation::CellAt(engine::Vec3 pos) {
    engine::BoxCollider2D* hit = engine::Physics2D::OverlapPoint({pos.x, pos.y}, "UI");
    // The collider may sit on a child node, so the cell is searched for upwards; a hit that
    // belongs to no cell counts as off the board.
    return hit ? hit->gameObject()->GetComponentInParent<LevelTile>() : nullptr;
}

bool GameBlockOperation::GetHintItem(engine::Vec3 pos) {
    if (!levelTileMove) return false;
    // While the finger stays on the pressed cell the piece is only held up, whatever cell its lifted copy is over.
    LevelTile* candidate = CellAt(globalMousePos) == levelTileMove ? levelTileMove : CellAt(pos);
    if (candidate != levelTileChoose && !levelTileMove->mBlockTile) engine::Debug::LogError("数据错误" + std::to_string(levelTileMove->mIndex()));
    levelTileChoose = candidate;
    // The highlight shows where a release would drop the piece, and nothing where it would fly back.
    GameDrawManager* board = GameDrawManager::Instance();
    if (LevelTile* landing = LandingCell())
        board->MapBGChoose(landing->mIndex(), GameLogic::Instance()->GetBlockCognateMapIndex(levelTileMove->info(), landing->mIndex()));
    else
        board->MapBGChoose(-1, -1);
    return levelTileChoose != nullptr;
}

LevelTile* GameBlockOperation::LandingCell() const {
    LevelTile* candidate = levelTileChoose;
    // The pressed cell itself is no landing, so a release there flies the piece back.
    if (!levelTileMove || !levelTileMove->mBlockTile || !candidate || candidate == levelTileMove) return nullptr;
    if (InTutorial() && candidate->mIndex() != BoardAim::Current().putUp) return nullptr;
    if (!GameLogic::Instance()->IsCanPutOn(levelTileMove->info(), levelTileMove->mIndex(), candidate->mIndex())) return nullptr;
    return candidate;
}

void GameBlockOperation::OnPointerUp(LevelTile* tile) {
    if (BoardAim::Current().isUsingProp) return;
    ShowHand(objHand, showsHand, false);
    if (!levelTileMove) return;
    if (!levelTileMove->mBlockTile) {
        engine::Debug::LogError("数据错误");
        // The copies would otherwise float on with nothing under them.
        FingerItem->ClearAllBlockTile();
        levelTileMove = nullptr;
        return;
    }
    GameDrawManager* board = GameDrawManager::Instance();
    board->CloseHint();
    // Refreshes the pointer position that GetHintItem compares with the pressed cell, so the
    // landing is judged at the release and not at the last drag event.
    PointerToWorld();
    GetHintItem(rectTransFinger()->position());
    if (LevelTile* landing = LandingCell()) MoveTo(levelTileMove, landing);
    else MoveBack(levelTileMove);
    board->MapBGChoose(-1, -1);
}

void GameBlockOperation::MoveBack(LevelTile* taget) {
    if (IsAnimation) return;
    IsAnimation = true;
    FingerItem->UpDownAnim(false);
    engine::Tween::Move(rectTransFinger(), taget->gameObject()->position(), timeMoveBack).OnComplete([this, taget] {
        // The hidden views come back before the copies go to the pool, so the piece does not
        // vanish in between.
        ShowView(taget);
        const int partner = GameLogic::Instance()->GetBlockCognateMapIndex(taget->info(), taget->mIndex());
        if (partner >= 0) ShowView(GameDrawManager::Instance()->GetLevelTileByIndex(partner));
        FingerItem->ClearAllBlockTile();
        levelTileMove = nullptr;
        IsAnimation = false;
    });
}

void GameBlockOperation::MoveTo(LevelTile* from, LevelTile* to) {
    if (IsAnimation) return;
    IsAnimation = true;
    FingerItem->UpDownAnim(false);
    engine::Tween::Move(rectTransFinger(), to->gameObject()->position(), timeMoveBack).OnComplete([this, from, to] {
        GameLogic* rules = GameLogic::Instance();
        GameDrawManager* board = GameDrawManager::Instance();
        // Both records and the partner's target are read before anything moves. If a pair on cells
        // 3 and 4 shifts right by one, the pressed block lands on 4, where the partner's record
        // was still standing.
        const int partner = rules->GetBlockCognateMapIndex(from->info(), from->mIndex());
        const int partnerTarget = rules->GetBlockCognateMapIndex(from->info(), to->mIndex());
        std::shared_ptr<BlockInfo> pressed = from->sharedInfo();
        LevelTile* partnerCell = board->GetLevelTileByIndex(partner);
        std::shared_ptr<BlockInfo> partnerRecord = partnerCell ? partnerCell->sharedInfo() : nullptr;
        board->MoveBlockTile(from->mIndex(), to->mIndex(), pressed, to->mIndex(), partnerTarget);
        board->MoveBlockTile(partner, partnerTarget, partnerRecord, to->mIndex(), partnerTarget);
        FingerItem->ClearAllBlockTile();
        // Listeners find the blocks already on their new cells, while IsAnimation still holds back
        // input until they return.
        eventOperationMoveEnd().Invoke(to->mIndex());
        levelTileMove = nullptr;
        IsAnimation = false;
    });
}

void GameBlockOperation::OnPointClicked(LevelTile* tile) {
    if (BoardAim::Current().isUsingProp) {
        // The Number prop works on common blocks only: an empty cell is ignored and a special
        // block just shakes. Other props pass on whatever cell was tapped, even an empty one.
        if (BoardAim::Current().choosePropType == GamePropType::Number) {
            if (tile->isNull()) return;
            if (tile->info()->mType != BlcokType::Common) {
                tile->mBlockTile->PlayAnimator(BoxAnimationType::Shake);
                return;
            }
        }
        MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_USE, {tile->mIndex()});
        return;
    }
    if (tile->isNull() || !CanInput()) return;
    if (InTutorial() && tile->mIndex() != BoardAim::Current().clicked) return;
    const BlcokType kind = tile->info()->mType;
    // Round and ultimate bombs share one rule call, while line bombs pass their kind along to tell
    // vertical from horizontal. A tap on a common block does nothing.
    if (kind == BlcokType::BombCir || kind == BlcokType::UltimateBomb) GameLogic::Instance()->OnUseUltimateBomb(tile->mIndex(), false);
    else if (kind == BlcokType::BombVer || kind == BlcokType::BombHor) GameLogic::Instance()->OnUseDirBomb(tile->mIndex(), kind);
}
