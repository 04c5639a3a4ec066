#include "Art.h"
#include "ArtCatalog.h"

namespace artgen {

std::vector<ArtPiece> HudArt(GlyphStamp& glyphs) { return {}; }

}  // namespace artgen
