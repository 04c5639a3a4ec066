/*
 * Turns text into coverage masks with SDL_ttf and stamps them onto a picture, one tint per stamp.
 * Draw measures the ink in a trial render, works out the font size from it, then renders the
 * letters again and, if asked, once more with an outline. All renders share one font handle and
 * change its size and outline. If the font could not be opened the handle stays null and Draw
 * leaves the picture as it was.
 */
#include "GlyphStamp.h"

#include <cmath>

#include <SDL.h>
#include <SDL_ttf.h>

namespace artgen {

GlyphStamp::GlyphStamp(const std::filesystem::path& fontFile, int faceIndex) {
    if (TTF_Init() != 0) return;
    mFont = TTF_OpenFontIndex(fontFile.string().c_str(), 100, faceIndex);
}

GlyphStamp::~GlyphStamp() {
    // The font has to be closed while the library is still running, hence before TTF_Quit.
    if (mFont) TTF_CloseFont(mFont);
    TTF_Quit();
}

GlyphStamp::Rendered GlyphStamp::Render(const std::string& text, int size, int outline) {
    Rendered out;
    TTF_SetFontSize(mFont, size);
    TTF_SetFontOutline(mFont, outline);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(mFont, text.c_str(), SDL_Color{255, 255, 255, 255});
    // Reset before the failure check, so that the outline never stays set on the shared font.
    TTF_SetFontOutline(mFont, 0);
    if (!rendered) return out;
    // RGBA32 fixes the byte order in memory, which is why alpha can be read at x * 4 + 3 below.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return out;
    out.mask.width = surface->w;
    out.mask.height = surface->h;
    out.mask.coverage.resize(static_cast<std::size_t>(surface->w) * surface->h);
    // Left and top start past the far edges while right and bottom start at 0, so a text without
    // ink gives a size of zero or less and Draw stops.
    out.inkLeft = surface->w;
    out.inkTop = surface->h;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            out.mask.coverage[static_cast<std::size_t>(y) * surface->w + x] = a;
            if (a < 0.25f) continue;
            out.inkLeft = std::min(out.inkLeft, x);
            out.inkTop = std::min(out.inkTop, y);
            out.inkRight = std::max(out.inkRight, x + 1);
            out.inkBottom = std::max(out.inkBottom, y + 1);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return out;
}

void GlyphStamp::Draw(Raster& raster, const std::string& text, Vec center, const Style& style) {
    if (!mFont) return;
    // Measure the ink at a known size, then render again at the size that gives the asked height.
    const Rendered probe = Render(text, 200, 0);
    const float inkWidth = float(probe.inkRight - probe.inkLeft), inkHeight = float(probe.inkBottom - probe.inkTop);
    if (inkWidth <= 0 || inkHeight <= 0) return;
    // The tighter limit wins. Ink 150 high in the probe with 80 asked gives 0.533, hence size 107.
    const float scale = std::min(style.inkHeight / inkHeight, style.maxWidth / inkWidth);
    const int size = std::max(4, static_cast<int>(std::lround(200 * scale)));
    const int outline = static_cast<int>(std::lround(style.outlineWidth));

    const Rendered fill = Render(text, size, 0);
    const float left = center.x - (fill.inkLeft + fill.inkRight) * 0.5f;
    const float top = center.y - (fill.inkTop + fill.inkBottom) * 0.5f;
    if (outline > 0) {
        // The outline surface is the fill's, grown by the outline on every side.
        const Rendered ring = Render(text, size, outline);
        if (style.shadow.a > 0)
            raster.Stamp(ring.mask, left - outline + style.shadowOffset.x, top - outline + style.shadowOffset.y, style.shadow);
        raster.Stamp(ring.mask, left - outline, top - outline, style.outline);
    } else if (style.shadow.a > 0) {
        raster.Stamp(fill.mask, left + style.shadowOffset.x, top + style.shadowOffset.y, style.shadow);
    }
    raster.Stamp(fill.mask, left, top, style.fill);
}

}  // namespace artgen
