#include "engine/web/StbTextMeasure.h"

#include "engine/Log.h"

namespace engine {

const FontFace* StbTextMeasure::Face(const Font& font) {
    const auto key = std::make_pair(font.file.string(), font.faceIndex);
    if (auto it = mFaces.find(key); it != mFaces.end()) return it->second.get();
    std::string error;
    auto face = FontFace::Load(font.file, font.faceIndex, error);
    if (!face) Debug::LogError("cannot open font " + key.first + ": " + error);
    return (mFaces[key] = std::move(face)).get();
}

float StbTextMeasure::LineWidth(const Font& font, int size, std::string_view line) {
    const FontFace* face = Face(font);
    return face && !line.empty() ? face->LineWidth(line, size) : 0;
}

float StbTextMeasure::LineSkip(const Font& font, int size) {
    const FontFace* face = Face(font);
    return face ? static_cast<float>(face->LineSkip(size)) : static_cast<float>(size);
}

}  // namespace engine
