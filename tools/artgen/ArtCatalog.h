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

// The pictures of each screen area, one file each.
std::vector<ArtPiece> FrameworkArt(GlyphStamp& glyphs);  // toasts, message boxes, widgets
std::vector<ArtPiece> HudArt(GlyphStamp& glyphs);        // the HUD, the prop dialog, praise pictures
std::vector<ArtPiece> DialogArt(GlyphStamp& glyphs);     // game over and the dialogs
std::vector<ArtPiece> TutorialTreeArt(GlyphStamp& glyphs);  // the tutorial, the planet and its trees
std::vector<ArtPiece> PlatformArt(GlyphStamp& glyphs);   // the video stand-in, the banner, the icon

}  // namespace artgen
