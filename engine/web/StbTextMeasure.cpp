#include "engine/web/StbTextMeasure.h"

namespace engine {

float StbTextMeasure::LineWidth(const Font& font, int size, std::string_view line) {
    const FontFace* face = mFaces.Face(font);
    return face && !line.empty() ? face->LineWidth(line, size) : 0;
}

float StbTextMeasure::LineSkip(const Font& font, int size) {
    const FontFace* face = mFaces.Face(font);
    return face ? static_cast<float>(face->LineSkip(size)) : static_cast<float>(size);
}

}  // namespace engine
