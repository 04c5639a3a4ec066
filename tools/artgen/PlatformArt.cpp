#include "Art.h"
#include "ArtCatalog.h"

namespace artgen {

std::vector<ArtPiece> PlatformArt(GlyphStamp& glyphs) { return {}; }

}  // namespace artgen
