#include "Art.h"
#include "ArtCatalog.h"

namespace artgen {

std::vector<ArtPiece> FrameworkArt(GlyphStamp& glyphs) { return {}; }

}  // namespace artgen
