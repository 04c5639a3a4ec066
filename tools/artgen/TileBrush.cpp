/*
 * Paints a raised tile in layers from back to front: shadow, darkened body, face, gloss and inner
 * rim. The body stays visible only as the lip below the shorter face.
 */
#include "TileBrush.h"

#include "Palette.h"

namespace artgen {

Shape TileBrush::Face() const {
    // Moving up by half the lip keeps the top edges level: centre 50, height 100 and lip 8 give a
    // face from 0 to 92.
    return shape::RoundRect({center.x, center.y - lip * 0.5f}, {size.x, size.y - lip}, radius);
}

void TileBrush::Paint(Raster& raster, Rgba face) const {
    const Shape body = shape::RoundRect(center, size, radius);
    raster.Fill(shape::Move(body, {0, 4}), palette::kShadow.WithAlpha(0.28f), 8);
    raster.Fill(body, face.Darker(0.3f));
    const Shape top = Face();
    const float faceTop = center.y - size.y * 0.5f, faceBottom = center.y + size.y * 0.5f - lip;
    raster.Fill(top, paint::Vertical(faceTop, face.Lighter(0.2f), faceBottom, face));
    // The gloss: a lighter band over the upper third, fading downwards.
    const float glossHeight = (faceBottom - faceTop) * 0.34f;
    // Intersecting with the face keeps the gloss inside its rounded corners.
    const Shape gloss = shape::Intersect(
        shape::RoundRect({center.x, faceTop + 6 + glossHeight * 0.5f}, {size.x - 24, glossHeight}, radius * 0.7f), top);
    raster.Fill(gloss, paint::Vertical(faceTop, Rgba::Hex(0xFFFFFF, 0.34f), faceTop + glossHeight + 6, Rgba::Hex(0xFFFFFF, 0.04f)));
    // A band from 1.5 to 3.5 pixels inside the face's edge.
    raster.Fill(shape::Outline(shape::Grow(top, -2.5f), 2), Rgba::Hex(0xFFFFFF, 0.16f));
}

}  // namespace artgen
