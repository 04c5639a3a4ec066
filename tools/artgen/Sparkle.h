#pragma once
#include "Raster.h"

namespace artgen {

// A four-pointed glint with its own glow, the highlight used across the pictures.
inline void PaintSparkle(Raster& raster, Vec at, float size, Rgba colour) {
    const Shape star = shape::Star(at, size, size * 0.28f, 4);
    raster.Glow(star, colour.WithAlpha(colour.a * 0.5f), size * 0.5f);
    raster.Fill(star, colour);
}

}  // namespace artgen
