#pragma once
#include <optional>
#include <vector>

#include "rules/BlockTypes.h"
#include "rules/GenerateData.h"

class BlockInfo;

// The board view as the rules draw on it and read it. The board registers its view once for the process
// (RegisterBoardComponents); each call reaches the board of the game in charge.
class BoardView {
public:
    virtual ~BoardView() = default;

    // The board view registered, or null before the board's components are.
    static BoardView* Current();
    static void Register(BoardView* view);

    // Lays the cells out for the board's size and empties them.
    virtual void LayOut(int width, int height) = 0;
    // The indices of the cells, in board order, and of those without a block.
    virtual std::vector<int> Cells() = 0;
    virtual std::vector<int> EmptyCells() = 0;
    // No cell holds a block.
    virtual bool IsEmpty() = 0;
    // The record of a cell, or null for an empty cell or none.
    virtual BlockInfo* InfoAt(int index) = 0;
    // The saved occupied cells among the first count.
    virtual std::vector<GenerateData> SavedCells(int count) = 0;
    // The cells a prop of that kind aimed at the cell would take, or nothing when it cannot be used there.
    virtual std::optional<std::vector<int>> PropCells(GamePropType type, int index) = 0;
};
