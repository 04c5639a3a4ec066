#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    // The font's face; null (logged once) when its file cannot be read.
    const FontFace* Face(const Font& font);
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> mFaces;
};

}  // namespace engine
