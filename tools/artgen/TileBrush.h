#pragma once
#include "Raster.h"

namespace artgen {

// The raised, rounded piece every block, bomb and button is made of: a soft shadow, a darker
// lip below, a face that lightens towards the top and a gloss over its upper part.
struct TileBrush {
    Vec center;
    Vec size;
    float radius;
    float lip = 8;  // how far the lip shows below the face

    // The face's outline, to draw on it.
    Shape Face() const;
    // Paints the piece with the face colour (top is lightened, the lip darkened).
    void Paint(Raster& raster, Rgba face) const;
};

}  // namespace artgen
