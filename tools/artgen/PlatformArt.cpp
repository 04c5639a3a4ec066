// The desktop's stand-in ads (video stage, count-down ring, close button, interstitial, banner, native card)
// and the application icon in the freedesktop icon sizes.
#include "Art.h"
#include "ArtCatalog.h"
#include "Palette.h"
#include "Sparkle.h"

namespace artgen {
namespace {

// The sizes of the icon theme's fixed-size folders (hicolor/<N>x<N>/apps).
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// A 16:9 screen with a little landscape and a play button: something is playing.
Raster PaintVideoStage() {
    Raster raster(1000, 562);
    const Shape screen = shape::RoundRect({500, 281}, {1000, 562}, 28);
    raster.Fill(screen, paint::Vertical(0, Rgba::Hex(0x3A6FD8), 562, Rgba::Hex(0xF2A65A)));
    // The sun and the hills are cut with the screen, so the hills, whose circles reach far beyond
    // the picture's lower edge, do not fill its rounded corners.
    raster.Fill(shape::Intersect(screen, shape::Circle({760, 170}, 70)), Rgba::Hex(0xFFE7A3));
    raster.Fill(shape::Intersect(screen, shape::Circle({260, 760}, 420)), Rgba::Hex(0x2F8F5B));
    raster.Fill(shape::Intersect(screen, shape::Circle({820, 820}, 460)), Rgba::Hex(0x27794D));
    raster.Fill(shape::Circle({500, 281}, 96), Rgba::Hex(0x000000, 0.45f), 3);
    // The triangle is placed by its centre of gravity, x (466 + 466 + 560) / 3 = 497, rather than
    // by the middle of its width, 513; so it looks centred in the disc at 500.
    raster.Fill(shape::Polygon({{466, 226}, {466, 336}, {560, 281}}), Rgba::Hex(0xFFFFFF, 0.95f));
    raster.Fill(shape::Outline(shape::Grow(screen, -2), 4), Rgba::Hex(0xFFFFFF, 0.35f));
    return raster;
}

Raster PaintCountDownRing() {
    Raster raster(150, 150);
    // The dark translucent disc lies under the ring and reaches past its radius of 62, so the ring
    // stands out on a picture of any colour.
    raster.Fill(shape::Circle({75, 75}, 66), Rgba::Hex(0x000000, 0.55f), 2);
    raster.Fill(shape::Outline(shape::Circle({75, 75}, 62), 8), Rgba::Hex(0xFFC83D));
    return raster;
}

Raster PaintSdkClose() {
    Raster raster(130, 130);
    raster.Fill(shape::Circle({65, 65}, 58), Rgba::Hex(0x000000, 0.55f), 2);
    raster.Fill(shape::Outline(shape::Circle({65, 65}, 56), 4), Rgba::Hex(0xFFFFFF, 0.8f));
    // The two bars are separate fills that overlap in the middle. That does not show because the
    // white is opaque; a translucent colour would be denser where they cross.
    raster.Fill(shape::Capsule({43, 43}, {87, 87}, 7), Rgba::Hex(0xFFFFFF));
    raster.Fill(shape::Capsule({87, 43}, {43, 87}, 7), Rgba::Hex(0xFFFFFF));
    return raster;
}

// A bright poster with a call-to-action pill: unmistakably an advertisement.
Raster PaintInterstitial() {
    Raster raster(900, 1200);
    const Shape card = shape::RoundRect({450, 600}, {880, 1180}, 48);
    raster.Fill(shape::Move(card, {0, 10}), palette::kShadow.WithAlpha(0.35f), 20);
    raster.Fill(card, paint::Vertical(10, Rgba::Hex(0x7B4DDB), 1190, Rgba::Hex(0xF0725C)));
    // The explicit Vec is needed, as a range-for cannot deduce a type from bare nested braces.
    for (const Vec at : {Vec{180, 300}, Vec{700, 420}, Vec{300, 760}, Vec{640, 880}})
        PaintSparkle(raster, at, 34, Rgba::Hex(0xFFFFFF, 0.85f));
    raster.Fill(shape::Circle({450, 560}, 190), Rgba::Hex(0xFFFFFF, 0.18f));
    raster.Fill(shape::Star({450, 560}, 150, 64, 5), palette::kSpark);
    // The radius is half the height, which rounds the ends fully. The triangle on it repeats the
    // card's lower colour.
    raster.Fill(shape::RoundRect({450, 1000}, {520, 110}, 55), Rgba::Hex(0xFFFFFF));
    raster.Fill(shape::Polygon({{420, 972}, {420, 1028}, {476, 1000}}), Rgba::Hex(0xF0725C));
    return raster;
}

Raster PaintBanner(GlyphStamp& glyphs) {
    Raster raster(1080, 150);
    // With radius 0 this is a plain rectangle over the whole picture, so the strip has no
    // transparent corners.
    raster.Fill(shape::RoundRect({540, 75}, {1080, 150}, 0), paint::Horizontal(0, Rgba::Hex(0x1F8A70), 1080, Rgba::Hex(0x3A6FD8)));
    raster.Fill(shape::RoundRect({70, 75}, {96, 60}, 12), Rgba::Hex(0xFFC83D));
    GlyphStamp::Style style;
    style.inkHeight = 30;
    style.fill = Rgba::Hex(0x1B2033);
    // The text takes the same centre as the yellow tag, so the two must be moved together. Its ink
    // is half as high as the tag.
    glyphs.Draw(raster, "AD", {70, 75}, style);
    raster.Fill(shape::RoundRect({980, 75}, {150, 70}, 35), Rgba::Hex(0xFFFFFF, 0.9f));
    return raster;
}

// A card as a native ad sits in a page: a picture on the left, lines of text beside it.
Raster PaintNativeCard() {
    Raster raster(600, 300);
    const Shape card = shape::RoundRect({300, 150}, {592, 292}, 24);
    raster.Fill(card, Rgba::Hex(0xFFFFFF));
    raster.Fill(shape::Outline(shape::Grow(card, -2), 4), Rgba::Hex(0xC9D3E6));
    raster.Fill(shape::RoundRect({110, 150}, {160, 200}, 16), paint::Vertical(50, Rgba::Hex(0x7B4DDB), 250, Rgba::Hex(0xF0725C)));
    // The bars span x 240 to 560, clear of the picture that ends at 190. The space between them, y
    // 81 to 219, is left empty.
    for (const float y : {70.0f, 230.0f})
        raster.Fill(shape::RoundRect({400, y}, {320, 22}, 11), Rgba::Hex(0xE3E8F2));
    // 30 is the left edge, in line with the picture's (110 - 80), and 24 is half the tag's width,
    // since RoundRect takes a centre.
    raster.Fill(shape::RoundRect({30 + 24, 32}, {48, 26}, 8), Rgba::Hex(0xFFC83D));
    return raster;
}

// The application icon: a blue number block with a linked partner, on a rounded square.
Raster PaintAppIcon(int size, GlyphStamp& glyphs) {
    Raster raster(size, size);
    // The icon is laid out on a 512 unit square and every length is multiplied by s. At size 64, s
    // is 0.125, so the 496 unit ground becomes 62 pixels. A length added without s would be right
    // at 512 alone.
    const float s = size / 512.0f;
    const Shape ground = shape::RoundRect({256 * s, 256 * s}, {496 * s, 496 * s}, 112 * s);
    raster.Fill(ground, paint::Vertical(0, Rgba::Hex(0xFFF3D6), 512 * s, Rgba::Hex(0xF5C16B)));
    // The blocks take their colours from the palette by index, levels 1 and 2, so a change there
    // changes the icon too.
    const Rgba blue = palette::kLevels[0];
    const Rgba green = palette::kLevels[1];
    raster.Fill(shape::RoundRect({256 * s, 170 * s}, {60 * s, 60 * s}, 12 * s), Rgba::Hex(0xE0A23A));
    for (const auto& [at, colour] : {std::pair{Vec{256, 140}, green}, std::pair{Vec{256, 330}, blue}}) {
        // at stays in layout units and is scaled here and in the gradient below, whose ends are
        // the block's top and bottom, at.y - 85 and at.y + 85.
        const Shape block = shape::RoundRect(at * s, {220 * s, 170 * s}, 40 * s);
        raster.Fill(shape::Move(block, {0, 10 * s}), colour.Darker(0.35f));
        raster.Fill(block, paint::Vertical((at.y - 85) * s, colour.Lighter(0.25f), (at.y + 85) * s, colour));
    }
    // Below 32 pixels the digits are left out: at 24 they would be 96 * 24 / 512 = 4.5 pixels
    // high, at 32 they are 6.
    if (size >= 32) {
        GlyphStamp::Style style;
        style.inkHeight = 96 * s;
        style.outline = blue.Darker(0.6f);
        // 8 * s falls under one pixel for icons smaller than 64, so the outline is held at 1
        // there.
        style.outlineWidth = std::max(1.0f, 8 * s);
        glyphs.Draw(raster, "2", {256 * s, 330 * s}, style);
        // The style is used again with just the outline's colour changed, so both digits keep the
        // same size and fill.
        style.outline = green.Darker(0.6f);
        glyphs.Draw(raster, "2", {256 * s, 140 * s}, style);
    }
    return raster;
}

}  // namespace

std::vector<ArtPiece> PlatformArt(GlyphStamp& glyphs) {
    std::vector<ArtPiece> pieces = {
        {"sdk_video_stage", PaintVideoStage},
        {"sdk_countdown_ring", PaintCountDownRing},
        {"sdk_close", PaintSdkClose},
        {"sdk_interstitial", PaintInterstitial},
        {"sdk_banner", [&glyphs] { return PaintBanner(glyphs); }},
        {"sdk_native", PaintNativeCard},
    };
    for (const int size : kIconSizes)
        pieces.push_back({"app_icon_" + std::to_string(size), [&glyphs, size] { return PaintAppIcon(size, glyphs); }});
    return pieces;
}

}  // namespace artgen
