#pragma once
#include "core/Event.h"
#include "core/MonoSingleton.h"

class LevelTile;

// The drag controller: lifts a block (with its partner) under the finger and drops it on a cell.
class GameBlockOperation : public MonoSingleton<GameBlockOperation> {
public:
    // Raised with the target cell when a dropped piece has landed.
    static inline Event<int> eventOperationMoveEnd;

    void OnPointerDown(LevelTile* tile);
    void OnPointerUp(LevelTile* tile);
    void OnDrag();
    void OnPointClicked(LevelTile* tile);
    // (the rest of the controller is declared by the board view)
};
