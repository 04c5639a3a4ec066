#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/TextFitter.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Measures texts with SDL_ttf in the fonts they are drawn with; needs no window.
class TtfTextMeasure : public TextMeasure {
public:
    TtfTextMeasure();
    ~TtfTextMeasure() override;
    TtfTextMeasure(const TtfTextMeasure&) = delete;
    TtfTextMeasure& operator=(const TtfTextMeasure&) = delete;

    float LineWidth(const Font& font, int size, std::string_view line) override;
    float LineSkip(const Font& font, int size) override;

private:
    // The font at a size; null (logged once) when its file cannot be opened.
    TTF_Font* Open(const Font& font, int size);
    std::map<std::pair<std::string, int>, TTF_Font*> mFonts;
    bool mReady = false;
};

}  // namespace engine
