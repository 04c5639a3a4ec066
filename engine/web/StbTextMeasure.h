#pragma once
#include <string_view>

#include "engine/TextFitter.h"
#include "engine/web/FontFace.h"

namespace engine {

// Measures texts with the page's own rasteriser in the fonts they are drawn with, so that a fitted text
// fits as it is drawn.
class StbTextMeasure : public TextMeasure {
public:
    float LineWidth(const Font& font, int size, std::string_view line) override;
    float LineSkip(const Font& font, int size) override;

private:
    FontFaces mFaces;
};

}  // namespace engine
