// The toast line and the message box: dark glass for the toast so white text reads on the light board,
// a white rounded panel with clear, raised buttons for the box.
#include "Art.h"
#include "ArtCatalog.h"
#include "Palette.h"
#include "TileBrush.h"

namespace artgen {
namespace {

constexpr Rgba kToastGlass = Rgba::Hex(0x262B3F, 0.9f);
constexpr Rgba kConfirm = Rgba::Hex(0x35B27A);
constexpr Rgba kCancel = Rgba::Hex(0xE9EDF3);

// The toast line: a pill of dark glass with a faint rim, on a soft shadow.
Raster PaintToastLine() {
    Raster raster(940, 150);
    const Shape pill = shape::RoundRect({470, 70}, {912, 116}, 58);
    raster.Fill(shape::Move(pill, {0, 8}), palette::kShadow.WithAlpha(0.28f), 14);
    raster.Fill(pill, kToastGlass);
    raster.Fill(shape::Intersect(pill, shape::RoundRect({470, 40}, {900, 60}, 30)),
                paint::Vertical(12, Rgba::Hex(0xFFFFFF, 0.10f), 72, Rgba::Hex(0xFFFFFF, 0.0f)));
    raster.Fill(shape::Outline(shape::Grow(pill, -1.5f), 2), Rgba::Hex(0xFFFFFF, 0.16f));
    return raster;
}

// The message-box panel: white, rounded, with a tinted band behind the title.
Raster PaintMessagePanel() {
    Raster raster(920, 700);
    const Shape panel = shape::RoundRect({460, 340}, {880, 640}, 48);
    raster.Fill(shape::Move(panel, {0, 12}), palette::kShadow.WithAlpha(0.3f), 24);
    raster.Fill(panel, paint::Vertical(20, palette::kPaper, 660, Rgba::Hex(0xF4F6FA)));
    raster.Fill(shape::Intersect(panel, shape::RoundRect({460, 90}, {880, 140}, 0)),
                paint::Vertical(20, Rgba::Hex(0xEAF6F0), 160, Rgba::Hex(0xF6FBF8)));
    raster.Fill(shape::Outline(shape::Grow(panel, -2), 3), palette::kPaperShade.WithAlpha(0.9f));
    return raster;
}

// The well behind the message text.
Raster PaintMessageWell() {
    Raster raster(780, 260);
    const Shape well = shape::RoundRect({390, 130}, {772, 252}, 30);
    raster.Fill(well, Rgba::Hex(0xEEF1F6));
    raster.Fill(shape::Outline(shape::Grow(well, -1), 2), Rgba::Hex(0xDCE1EA));
    return raster;
}

Raster PaintBoxButton(float width, Rgba face) {
    Raster raster(static_cast<int>(width) + 20, 140);
    TileBrush{{(width + 20) / 2, 66}, {width, 116}, 40, 10}.Paint(raster, face);
    return raster;
}

}  // namespace

std::vector<ArtPiece> FrameworkArt(GlyphStamp& glyphs) {
    return {
        {"hint_line", PaintToastLine},
        {"msgbox_panel", PaintMessagePanel},
        {"msgbox_well", PaintMessageWell},
        {"msgbox_sure", [] { return PaintBoxButton(330, kConfirm); }},
        {"msgbox_cancel", [] { return PaintBoxButton(330, kCancel); }},
        {"msgbox_yes", [] { return PaintBoxButton(460, kConfirm); }},
    };
}

}  // namespace artgen
