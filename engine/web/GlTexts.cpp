/*
 * Renders texts on the CPU and keeps them as white textures whose alpha is the coverage. Get looks
 * the text up by a key of everything that shapes its pixels; on a miss it renders the glyphs,
 * grows the outline from that same bitmap, uploads both and stores the entry. mKept owns the
 * textures and is handed Free to delete them.
 */
#include "engine/web/GlTexts.h"

#include <cstdio>

#include <GLES2/gl2.h>

#include "engine/Log.h"

namespace engine {
namespace {

// White pixels whose alpha is the coverage.
unsigned Upload(const TextBitmap& bitmap) {
    // Everything starts at 255 and the coverage then replaces the fourth bytes: pixel 2 has its
    // alpha at byte 11.
    std::vector<unsigned char> rgba(bitmap.alpha.size() * 4, 255);
    for (std::size_t i = 0; i < bitmap.alpha.size(); ++i) rgba[i * 4 + 3] = bitmap.alpha[i];
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // No smaller sizes are made here, and the default minifying filter would need them for the
    // texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

std::string CodeName(char32_t point) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

}  // namespace

GlTexts::~GlTexts() { Clear(); }

void GlTexts::Free(Rendered& rendered) {
    if (rendered.fill) glDeleteTextures(1, &rendered.fill);
    if (rendered.outline) glDeleteTextures(1, &rendered.outline);
}

void GlTexts::Clear() { mKept.Clear(Free); }

const GlTexts::Rendered* GlTexts::Get(const std::string& text, const Font& font, int pixelSize, int outlinePixels,
                                      TextAlign align) {
    const std::string key = RecentTexts<Rendered>::Key(text, font, pixelSize, outlinePixels, align);
    // A font that failed is kept as an entry too, so it answers null here without another try.
    if (const auto* kept = mKept.Find(key)) return kept->ok ? &kept->rendered : nullptr;
    RecentTexts<Rendered>::Entry entry;
    if (const FontFace* face = mFaces.Face(font)) {
        std::set<char32_t> missing;
        const TextBitmap fill = face->Render(text, pixelSize, align, missing);
        for (const char32_t point : missing)
            if (mMissing.insert(point).second)
                Debug::LogError("font " + face->file().string() + " has no glyph for " + CodeName(point) + " in \"" + text + "\"");
        Rendered& rendered = entry.rendered;
        rendered.fill = Upload(fill);
        rendered.width = fill.width;
        rendered.height = fill.height;
        if (outlinePixels > 0) {
            const TextBitmap ring = OutlineOf(fill, outlinePixels);
            rendered.outline = Upload(ring);
            rendered.outlineWidth = ring.width;
            rendered.outlineHeight = ring.height;
        }
        entry.ok = true;
    }
    // The pointer returned points into the kept entry, so it must not be held once that entry may
    // be dropped.
    auto& kept = mKept.Add(key, std::move(entry), Free);
    return kept.ok ? &kept.rendered : nullptr;
}

}  // namespace engine
