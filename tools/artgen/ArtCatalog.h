#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GlyphStamp.h"
#include "Raster.h"

namespace artgen {

// One picture the game loads: its file name (without ".png") and how to paint it.
struct ArtPiece {
    std::string name;
    std::function<Raster()> paint;
};

// Every picture of the game; the board and screens load them as "Image/<name>".
std::vector<ArtPiece> ArtCatalog(GlyphStamp& glyphs);

}  // namespace artgen
