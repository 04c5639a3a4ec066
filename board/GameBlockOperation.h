#pragma once
#include <functional>

#include "core/Event.h"
#include "core/MonoSingleton.h"
#include "engine/Math.h"

class FingerItem;
class LevelTile;
namespace engine {
class Tween;
}

// The drag controller: lifts a block (with its partner) under the finger and drops it on a cell;
// a tap sets off a bomb or chooses the cell of the prop being aimed.
class GameBlockOperation : public MonoSingleton<GameBlockOperation> {
public:
    // Raised with the target cell when a dropped piece has landed (one event for each game).
    static Event<int>& eventOperationMoveEnd();

    // Hand marker shown while a press is held, in video-recording mode only.
    engine::GameObject* objHand = nullptr;
    // Whether that mode is on; the root object answers it, and the hand never shows while nothing does.
    std::function<bool()> showsHand;
    LevelTile* levelTileMove = nullptr;
    LevelTile* levelTileChoose = nullptr;
    class FingerItem* FingerItem = nullptr;
    engine::Vec3 globalMousePos;
    engine::Vec3 pos_excursion;
    // Lift of the piece above the finger, and the extra lift when the partner hangs below the pressed block,
    // for cells 100 units apart; the lift grows with the board's cells (Lift).
    engine::Vec3 offsetPos{0, 60, 0};
    engine::Vec3 OneItem{0, 112, 0};
    static constexpr float kLiftCellSize = 100;
    bool havedown = false;
    bool ismoving = false;
    float moveOffsetTime = 0.1f;
    float timeMoveBack = 0.3f;
    bool IsAnimation = false;

    // Starts a drag on a cell.
    void OnPointerDown(LevelTile* tile);
    // Moves the piece with the pointer and updates the candidate target.
    void OnDrag();
    // Ends a drag: the piece flies back or is dropped.
    void OnPointerUp(LevelTile* tile);
    // A tap: sets off a bomb, or chooses the cell of the prop being aimed.
    void OnPointClicked(LevelTile* tile);
    // Flies the piece back to its cell.
    void MoveBack(LevelTile* taget);
    // Flies the piece to a cell, moves the blocks there and tells the rules.
    void MoveTo(LevelTile* from, LevelTile* to);
    // The drop-target test at a world point: the candidate cell, and the highlight of where the piece would land.
    bool GetHintItem(engine::Vec3 pos);
    // The lift of a piece above the finger on the board's cells; partnerBelow when the pressed block's partner
    // hangs below it.
    engine::Vec3 Lift(bool partnerBelow) const;
    // The lift of the piece being dragged: a finger's (Lift), or none under the mouse, which hides nothing, so
    // the piece, its highlight and its drop follow the pointer.
    engine::Vec3 DragLift() const;
    // The rules accept input, no board sequence runs and no flight is under way.
    bool CanInput() const;

    // Keys and gamepads move a piece cell by cell, without a pointer (GameBlockOperationKeys.cpp).
    // Lifts the block of a cell with its partner over their cells, as a press would; false when refused.
    bool LiftAt(LevelTile* tile);
    // Holds the lifted piece over a cell and highlights where a drop would land.
    void AimAt(LevelTile* tile);
    // Drops the lifted piece on the aimed cell when it may land there, else flies it back.
    void Drop();
    // Flies the lifted piece back to its cell.
    void PutBack();

private:
    // The press's checks and the lift of the copies over their cells; false when the press is refused.
    bool TakeUp(LevelTile* tile);
    engine::GameObject* rectTransFinger();
    bool PointerToWorld();
    bool InTutorial() const;
    // The cell under a world point, or none off the board.
    static LevelTile* CellAt(engine::Vec3 pos);
    // The cell the dragged piece would be dropped on now, or none when a release would send it back.
    LevelTile* LandingCell() const;
    engine::GameObject* _rectTransFinger = nullptr;
    std::weak_ptr<engine::Tween> liftTween;
    // The drag was started by a finger.
    bool mTouchDrag = false;
};
