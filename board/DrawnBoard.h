#pragma once
#include "rules/BoardView.h"

// The board view as the rules see it: the board's cells and props, through the board view of the game in charge.
class DrawnBoard final : public BoardView {
public:
    void LayOut(int width, int height) override;
    std::vector<int> Cells() override;
    std::vector<int> EmptyCells() override;
    bool IsEmpty() override;
    BlockInfo* InfoAt(int index) override;
    std::vector<GenerateData> SavedCells(int count) override;
    std::optional<std::vector<int>> PropCells(GamePropType type, int index) override;
};
