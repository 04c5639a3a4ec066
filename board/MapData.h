#pragma once
#include "engine/Math.h"

// The geometry of one cell: its index, column and row, where it stands and how large it is drawn.
struct MapData {
    int Index = 0;
    int indexPosX = 0, indexPosY = 0;  // column, row (row 0 at the top)
    engine::Vec3 pos;                  // local position under the cell parent
    engine::Vec3 size{1, 1, 1};        // local scale of the cell and what stands on it
};
