#include "Art.h"
#include "ArtCatalog.h"

namespace artgen {

std::vector<ArtPiece> DialogArt(GlyphStamp& glyphs) { return {}; }

}  // namespace artgen
