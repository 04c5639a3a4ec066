#include "Art.h"
#include "ArtCatalog.h"

namespace artgen {

std::vector<ArtPiece> TutorialTreeArt(GlyphStamp& glyphs) { return {}; }

}  // namespace artgen
