// The HUD's pictures: its buttons and badges, the prop choice's frame, the double-score box, the prop reward
// dialog, and the praise words that pop up after a merge chain (English, and Chinese under "<name>_CN").
#include <cmath>
#include <string>

#include "Art.h"
#include "ArtCatalog.h"
#include "Palette.h"
#include "Shape.h"
#include "Sparkle.h"

namespace artgen {
namespace {

// ---- building blocks ----

// The coverage of a text laid white (with its outline ring when outline > 0) into a picture of that size.
Mask InkMask(GlyphStamp& glyphs, const std::string& text, int width, int height, Vec center, float inkHeight,
             float maxWidth, float outline) {
    Raster scratch(width, height);
    GlyphStamp::Style style;
    style.inkHeight = inkHeight;
    style.maxWidth = maxWidth;
    // White fill and white outline merge into one area, so the alpha read back below is the
    // coverage of letters and ring together. The colour itself is dropped.
    style.fill = Rgba::Hex(0xFFFFFF);
    style.outline = Rgba::Hex(0xFFFFFF);
    style.outlineWidth = outline;
    glyphs.Draw(scratch, text, center, style);
    Mask mask{width, height, std::vector<float>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) mask.coverage[static_cast<std::size_t>(y) * width + x] = scratch.At(x, y).a;
    return mask;
}

// Lays the mask with a colour that runs from top to bottom, one row at a time.
void StampVertical(Raster& raster, const Mask& mask, float top, Rgba atTop, float bottom, Rgba atBottom) {
    for (int y = 0; y < mask.height; ++y) {
        // Stamp takes one colour for a whole mask, so a gradient needs a stamp per row; this
        // copies out row y of the coverage.
        Mask row{mask.width, 1, std::vector<float>(mask.coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask.width,
                                                   mask.coverage.begin() + static_cast<std::ptrdiff_t>(y + 1) * mask.width)};
        // Rows above top keep atTop and rows below bottom keep atBottom. With top 72 and bottom
        // 176, row 124 gets (124 - 72) / 104 = 0.5, halfway between the two. bottom must differ
        // from top, since their difference is the divisor.
        raster.Stamp(row, 0, static_cast<float>(y), atTop.Mix(atBottom, std::clamp((y - top) / (bottom - top), 0.0f, 1.0f)));
    }
}

// A raised round button: shadow, lip, a face lightening towards the top, a thin bright rim.
void RoundFace(Raster& raster, Vec c, float radius, Rgba face) {
    raster.Fill(shape::Circle(c + Vec{0, radius * 0.08f}, radius), palette::kShadow.WithAlpha(0.25f), radius * 0.12f);
    // The lip sits 0.04 radius below c and the face as far above it, so the lip shows as a
    // crescent at the bottom. For c.y 58 and radius 52 the lip ends at 112.1 and the face at
    // 106.4, which leaves about 5.7 pixels of lip.
    raster.Fill(shape::Circle(c + Vec{0, radius * 0.04f}, radius), face.Darker(0.18f));
    // A mark meant to look centred belongs on this raised centre, not on c: with c.y 58 and radius
    // 52 it lies at 55.9, close to the 56 used for the gear and share marks.
    const Shape top = shape::Circle(c - Vec{0, radius * 0.04f}, radius * 0.97f);
    raster.Fill(top, paint::Vertical(c.y - radius, face.Lighter(0.35f), c.y + radius, face));
    // The gloss is the overlap of the face and a circle pushed up by 0.75 radius. It ends 0.05
    // radius below c, where the white has already faded to 0.03, so its lower edge hardly shows.
    raster.Fill(shape::Intersect(top, shape::Circle(c - Vec{0, radius * 0.75f}, radius * 0.8f)),
                paint::Vertical(c.y - radius, Rgba::Hex(0xFFFFFF, 0.35f), c.y, Rgba::Hex(0xFFFFFF, 0.03f)));
    raster.Fill(shape::Outline(shape::Grow(top, -2), 2), Rgba::Hex(0xFFFFFF, 0.7f));
}

// A raised pill, for badges and the score plates.
void PillFace(Raster& raster, Vec c, Vec size, Rgba top, Rgba bottom, float border) {
    // Half the height as corner radius turns both ends into half circles.
    const float r = size.y * 0.5f;
    const Shape body = shape::RoundRect(c, size, r);
    raster.Fill(shape::Move(body, {0, 4}), palette::kShadow.WithAlpha(0.25f), 6);
    // The border is a whole larger pill laid under the body, which then covers all but the ring.
    // The picture needs room for it: an 88 x 50 pill with border 4 takes 96 x 58 pixels. Zero
    // leaves the border out.
    if (border > 0) raster.Fill(shape::Grow(body, border), Rgba::Hex(0xFFFFFF));
    raster.Fill(body, paint::Vertical(c.y - r, top, c.y + r, bottom));
    // The gloss band runs from 0.8 r to 0.1 r above the centre; with r = 50 that is 40 to 5 pixels
    // above it. The intersection keeps it inside the body.
    raster.Fill(shape::Intersect(body, shape::RoundRect(c - Vec{0, r * 0.45f}, {size.x - r, r * 0.7f}, r * 0.35f)),
                Rgba::Hex(0xFFFFFF, 0.22f), 2);
}

Shape Gear(Vec c, float radius) {
    Shape gear = shape::Circle(c, radius * 0.72f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        const Vec at = c + Vec{std::cos(a), std::sin(a)} * (radius * 0.78f);
        // A tooth is laid flat at its place on the circle, then turned about its own centre to
        // point outwards; Turn takes degrees, hence the conversion. At angle 0 and radius 30 it
        // spans 17.1 to 29.7 pixels from c while the disc ends at 21.6, so it is rooted in the
        // disc and sticks out about 8 pixels.
        gear = shape::Union(gear, shape::Turn(shape::RoundRect(at, {radius * 0.42f, radius * 0.36f}, 3), at, a * 180 / kPi));
    }
    // The hole ends at 0.3 radius, well inside the teeth's inner ends at 0.57, so it cuts the disc
    // alone.
    return shape::Subtract(gear, shape::Circle(c, radius * 0.3f));
}

Shape ShareMark(Vec c, float radius) {
    // One node at the left and two at the right. With the node circles the mark reaches 0.81
    // radius left of c and 0.76 right of it, so it looks centred on c.
    const Vec a = c + Vec{-radius * 0.55f, 0}, b = c + Vec{radius * 0.5f, -radius * 0.55f}, d = c + Vec{radius * 0.5f, radius * 0.55f};
    Shape mark = shape::Union(shape::Capsule(a, b, radius * 0.09f), shape::Capsule(a, d, radius * 0.09f));
    for (Vec node : {a, b, d}) mark = shape::Union(mark, shape::Circle(node, radius * 0.26f));
    return mark;
}

// arm is measured along the axes, not along the bar: an arm of 20 puts the end points of a bar
// about 56.6 pixels apart.
Shape Cross(Vec c, float arm, float width) {
    return shape::Union(shape::Capsule(c - Vec{arm, arm}, c + Vec{arm, arm}, width), shape::Capsule(c - Vec{arm, -arm}, c + Vec{arm, -arm}, width));
}

// A white button with a coloured mark on it.
Raster IconButton(const Shape& mark, Rgba ink) {
    // The mark must come in this picture's own coordinates, around (60, 56), as it is not moved or
    // scaled to fit the face.
    Raster raster(120, 120);
    RoundFace(raster, {60, 58}, 52, palette::kPaper);
    // This darker copy goes in first, so the mark hides all of it but a soft edge underneath,
    // which makes the mark look raised.
    raster.Fill(shape::Move(mark, {0, 2}), ink.Darker(0.35f).WithAlpha(0.35f), 2);
    raster.Fill(mark, paint::Vertical(30, ink.Lighter(0.25f), 90, ink));
    return raster;
}

// ---- the HUD ----

Raster PaintSettingButton() { return IconButton(Gear({60, 56}, 30), Rgba::Hex(0x5B6B8F)); }

Raster PaintShareButton() { return IconButton(ShareMark({60, 56}, 30), Rgba::Hex(0x2BA98B)); }

Raster PaintRateButton() { return IconButton(shape::Grow(shape::Star({60, 58}, 31, 13, 5), 1.5f), Rgba::Hex(0xF2A627)); }

Raster PaintCloseButton() {
    Raster raster(140, 140);
    // Unlike IconButton, the face carries the colour and the mark is white. The face's centre lies
    // at 68 - 62 * 0.04 = 65.5, so the cross is placed at 66.
    RoundFace(raster, {70, 68}, 62, Rgba::Hex(0xFF6B5E));
    raster.Fill(shape::Move(Cross({70, 66}, 20, 7), {0, 3}), Rgba::Hex(0x9E2B22, 0.5f), 2);
    raster.Fill(Cross({70, 66}, 20, 7), Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintBestPill() {
    Raster raster(380, 120);
    PillFace(raster, {190, 58}, {364, 100}, Rgba::Hex(0xFFF6DC), Rgba::Hex(0xFFE2A0), 0);
    // The outlined pill is 4 pixels smaller each way than the body and its radius is half its own
    // height, so the line runs parallel to the edge, just inside it.
    raster.Fill(shape::Outline(shape::RoundRect({190, 58}, {360, 96}, 48), 3), Rgba::Hex(0xF0B445, 0.8f));
    return raster;
}

Raster PaintTreePill() {
    Raster raster(230, 96);
    PillFace(raster, {115, 46}, {216, 80}, Rgba::Hex(0xEFFBEA), Rgba::Hex(0xC9EDBE), 0);
    raster.Fill(shape::Outline(shape::RoundRect({115, 46}, {212, 76}, 38), 3), Rgba::Hex(0x7CC46E, 0.8f));
    return raster;
}

Raster PaintScorePlate() {
    Raster raster(560, 150);
    // A soft plate under the score, so what moves behind the HUD (the planet's trees) never crosses the digits.
    const Shape plate = shape::RoundRect({280, 72}, {540, 128}, 64);
    raster.Fill(shape::Move(plate, {0, 5}), palette::kShadow.WithAlpha(0.12f), 12);
    // The gradient's ends are the plate's top and bottom, 72 - 64 = 8 and 72 + 64 = 136; they have
    // to follow when the plate is moved or resized.
    raster.Fill(plate, paint::Vertical(8, Rgba::Hex(0xFFFFFF, 0.92f), 136, Rgba::Hex(0xF1F4FA, 0.92f)));
    raster.Fill(shape::Outline(shape::Grow(plate, -2), 3), Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintCrown() {
    Raster raster(96, 96);
    const Shape crown = shape::Polygon({{14, 34}, {32, 50}, {48, 22}, {64, 50}, {82, 34}, {76, 74}, {20, 74}});
    raster.Fill(shape::Move(crown, {0, 4}), palette::kShadow.WithAlpha(0.3f), 4);
    // The dark shape is 3 pixels larger and lies under the gold one, so it remains as a rim around
    // it.
    raster.Fill(shape::Grow(crown, 3), Rgba::Hex(0xB7740C));
    raster.Fill(crown, paint::Vertical(22, Rgba::Hex(0xFFE680), 74, Rgba::Hex(0xF2A40E)));
    raster.Fill(shape::RoundRect({48, 70}, {58, 10}, 4), Rgba::Hex(0xD98A0B));
    // The balls sit 2 pixels above the polygon's three points and cover them. They come after the
    // fill so that they lie on top of it.
    for (Vec tip : {Vec{14, 32}, Vec{48, 20}, Vec{82, 32}}) raster.Fill(shape::Circle(tip, 6), Rgba::Hex(0xFFF3B0));
    raster.Fill(shape::Circle({48, 56}, 7), Rgba::Hex(0xE8485E));
    raster.Fill(shape::Circle({46, 54}, 2.5f), Rgba::Hex(0xFFFFFF, 0.8f));
    return raster;
}

Raster PaintTreeIcon() {
    Raster raster(96, 96);
    // The trunk runs up to y 56 while the side circles of the crown reach down to 66. Painting the
    // trunk first lets the crown and its shadow fall over the trunk's upper end.
    const Shape trunk = shape::Capsule({48, 84}, {48, 56}, 7);
    raster.Fill(shape::Grow(trunk, 3), palette::kBark.Darker(0.4f));
    raster.Fill(trunk, palette::kBark);
    Shape crown = shape::Union(shape::Circle({48, 36}, 24), shape::Union(shape::Circle({30, 50}, 16), shape::Circle({66, 50}, 16)));
    raster.Fill(shape::Move(crown, {0, 3}), palette::kShadow.WithAlpha(0.25f), 4);
    raster.Fill(shape::Grow(crown, 3), palette::kLeaf.Darker(0.45f));
    // 12 and 66 are the crown's own limits: 36 - 24 at the top circle and 50 + 16 at the side
    // circles.
    raster.Fill(crown, paint::Vertical(12, palette::kLeaf.Lighter(0.3f), 66, palette::kLeaf.Darker(0.1f)));
    raster.Fill(shape::Circle({38, 26}, 8), Rgba::Hex(0xFFFFFF, 0.35f), 4);
    return raster;
}

Raster PaintPropBase() {
    Raster raster(200, 200);
    // The raised face ends up centred at y 93.5 with a radius of about 85. The ring below and the
    // grey disc of PaintPropDisabled are placed by those numbers, so change them together.
    RoundFace(raster, {100, 97}, 88, palette::kPaper);
    raster.Fill(shape::Outline(shape::Circle({100, 93}, 80), 4), Rgba::Hex(0xDCE3EF));
    return raster;
}

Raster PaintPropDisabled() {
    Raster raster(200, 200);
    // This translucent disc matches the face in PaintPropBase, in a picture of the same size: laid
    // over it at the same place, it greys the face and leaves the lip below uncovered.
    raster.Fill(shape::Circle({100, 93}, 85), Rgba::Hex(0x9AA3B5, 0.62f));
    return raster;
}

Raster PaintCountBadge() {
    Raster raster(100, 64);
    PillFace(raster, {50, 30}, {88, 50}, Rgba::Hex(0xFF7A5C), Rgba::Hex(0xE8403A), 4);
    return raster;
}

Raster PaintVideoMark() {
    Raster raster(100, 64);
    // Same picture size, pill and border as PaintCountBadge, so the two can take each other's
    // place without a shift.
    PillFace(raster, {50, 30}, {88, 50}, Rgba::Hex(0x6EE08E), Rgba::Hex(0x25A855), 4);
    const Shape play = shape::Polygon({{41, 17}, {63, 30}, {41, 43}});
    raster.Fill(shape::Grow(play, 2.5f), Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintDoubleBox(GlyphStamp& glyphs) {
    Raster raster(180, 180);
    // A gift box: the lid over a body, a gold ribbon crossing both, and x2 on its face.
    const Shape body = shape::RoundRect({90, 112}, {132, 90}, 14);
    // The lid covers y 49 to 83 and the body starts at 67, so they overlap by 16 pixels. The body
    // and its ribbon must be painted before the lid, or they would run over it.
    const Shape lid = shape::RoundRect({90, 66}, {150, 34}, 12);
    raster.Fill(shape::Move(shape::Union(body, lid), {0, 6}), palette::kShadow.WithAlpha(0.3f), 8);
    raster.Fill(shape::Grow(body, 3), Rgba::Hex(0x6E2A8E));
    raster.Fill(body, paint::Vertical(68, Rgba::Hex(0xC06BF0), 156, Rgba::Hex(0x8A3FC4)));
    raster.Fill(shape::RoundRect({90, 112}, {26, 90}, 4), paint::Vertical(68, Rgba::Hex(0xFFE680), 156, Rgba::Hex(0xF2A40E)));
    raster.Fill(shape::Grow(lid, 3), Rgba::Hex(0x6E2A8E));
    raster.Fill(lid, paint::Vertical(50, Rgba::Hex(0xE3A0FF), 82, Rgba::Hex(0xA552DB)));
    raster.Fill(shape::RoundRect({90, 66}, {28, 34}, 4), paint::Vertical(50, Rgba::Hex(0xFFF0A0), 82, Rgba::Hex(0xF2B21E)));
    // The bow on the lid.
    for (float side : {-1.0f, 1.0f}) {
        // A rounded rectangle is tilted about its own centre and then reduced to its outline,
        // which leaves an open loop. side mirrors both the position, x 70 or 110, and the tilt.
        const Shape loop = shape::Outline(shape::Turn(shape::RoundRect({90 + side * 20, 38}, {34, 22}, 11), {90 + side * 20, 38}, side * -25), 8);
        raster.Fill(shape::Grow(loop, 2), Rgba::Hex(0xB7740C));
        raster.Fill(loop, Rgba::Hex(0xFFD84A));
    }
    // The knot comes after both loops and hides their inner ends.
    raster.Fill(shape::Circle({90, 46}, 9), Rgba::Hex(0xF2A40E));
    GlyphStamp::Style style;
    style.inkHeight = 40;
    style.fill = Rgba::Hex(0xFFFFFF);
    // The text crosses the gold ribbon, so the dark ring is what keeps the white readable there.
    style.outline = Rgba::Hex(0x5A1E78);
    style.outlineWidth = 5;
    glyphs.Draw(raster, "×2", {90, 118}, style);
    PaintSparkle(raster, {150, 40}, 12, Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintBoxGlow() {
    Raster raster(260, 260);
    const Vec c{130, 130};
    // A ring of light and sparkles around the open box; its middle stays clear.
    const Shape ring = shape::Outline(shape::Circle(c, 104), 6);
    // The glow goes under the ring, so the ring itself keeps a crisp edge.
    raster.Glow(ring, Rgba::Hex(0xFFE680, 0.8f), 18);
    raster.Fill(ring, Rgba::Hex(0xFFF6C8, 0.9f));
    for (int i = 0; i < 8; ++i) {
        // The extra kPi / 8 turns the sparkles half a step off the axes. Their centres then lie at
        // most 112 * cos(22.5°) = 103.5 pixels from the middle in x or y, which leaves 26.5 to the
        // picture's edge.
        const float a = i * kPi / 4 + kPi / 8;
        PaintSparkle(raster, c + Vec{std::cos(a), std::sin(a)} * 112, i % 2 ? 10.0f : 16.0f, Rgba::Hex(0xFFFFFF));
    }
    return raster;
}

Raster PaintHollowFrame() {
    Raster raster(500, 500);
    // Drawn at twice its size over the board: the corners outside the board's rounded panel take the dimming
    // around it, and a bright frame runs just inside the clear window.
    const Shape window = shape::RoundRect({250, 250}, {500, 500}, 32);
    // A shape is negative inside, so flipping the sign swaps inside and outside. The window fills
    // the whole picture, which leaves just the four corners beyond its rounding to be dimmed.
    raster.Fill([window](Vec p) { return -window(p); }, Rgba::Hex(0x141A33, 0.66f));
    // Shrinking by 5 first keeps the line inside the picture; an outline on the window's own edge
    // would be cut off at the sides.
    const Shape frame = shape::Outline(shape::Grow(window, -5), 5);
    raster.Glow(frame, Rgba::Hex(0xFFE680, 0.8f), 8);
    raster.Fill(frame, Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintTipPanel() {
    Raster raster(960, 140);
    const Shape panel = shape::RoundRect({480, 68}, {940, 120}, 40);
    raster.Fill(shape::Move(panel, {0, 5}), palette::kShadow.WithAlpha(0.3f), 10);
    raster.Fill(panel, paint::Vertical(8, Rgba::Hex(0x3A4168, 0.94f), 128, Rgba::Hex(0x262B4A, 0.94f)));
    raster.Fill(shape::Outline(shape::Grow(panel, -2), 3), Rgba::Hex(0xFFE680, 0.85f));
    return raster;
}

Raster PaintHudRibbon() {
    Raster raster(660, 170);
    const Rgba red = Rgba::Hex(0xF0504A);
    // Tails folded behind the band at both ends.
    for (float side : {-1.0f, 1.0f}) {
        // x is 68 or 592, and multiplying by side mirrors the tail's points. The tips reach 2 and
        // 658 in a picture 660 wide, so longer tails need a wider one.
        const float x = 330 + side * 262;
        const Shape tail = shape::Polygon({{x - side * 30, 60}, {x + side * 66, 60}, {x + side * 40, 102}, {x + side * 66, 144}, {x - side * 30, 144}});
        raster.Fill(shape::Move(tail, {0, 4}), palette::kShadow.WithAlpha(0.3f), 6);
        raster.Fill(tail, red.Darker(0.3f));
    }
    // The band spans x 60 to 600 and the tails start at 98 and 562, so 38 pixels of each are
    // tucked under it. Painting it after the tails also drops its shadow on them.
    const Shape band = shape::RoundRect({330, 88}, {540, 100}, 14);
    raster.Fill(shape::Move(band, {0, 5}), palette::kShadow.WithAlpha(0.3f), 8);
    raster.Fill(band, paint::Vertical(38, red.Lighter(0.25f), 138, red.Darker(0.08f)));
    raster.Fill(shape::Outline(shape::Grow(band, -7), 3), Rgba::Hex(0xFFD86B, 0.9f));
    return raster;
}

// ---- the prop reward dialog ----

Raster PaintRewardPanel() {
    Raster raster(780, 760);
    const Shape panel = shape::RoundRect({390, 392}, {740, 700}, 56);
    raster.Fill(shape::Move(panel, {0, 10}), palette::kShadow.WithAlpha(0.28f), 22);
    raster.Fill(panel, paint::Vertical(42, palette::kPaper, 742, Rgba::Hex(0xF1F4F9)));
    // The header band under the title.
    const Shape header = shape::Intersect(panel, [](Vec p) { return p.y - 150; });
    raster.Fill(header, paint::Vertical(42, Rgba::Hex(0xFFC94A), 150, Rgba::Hex(0xF59E2A)));
    // The rim comes after the header, so it runs unbroken around both.
    raster.Fill(shape::Outline(shape::Grow(panel, -3), 4), Rgba::Hex(0xFFFFFF, 0.9f));
    return raster;
}

Raster PaintRewardShine() {
    Raster raster(420, 420);
    const Vec c{210, 210};
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        // side is dir turned by a quarter, so a beam widens evenly from 16 pixels at the centre to
        // 80 at distance 205. Its far corners lie 208.9 from c, just inside the 210 available.
        const Vec dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        raster.Fill(shape::Polygon({c + side * 8, c + dir * 205 + side * 40, c + dir * 205 - side * 40, c - side * 8}),
                    Rgba::Hex(0xFFE27A, 0.5f), 3);
    }
    raster.Fill(shape::Circle(c, 150), paint::Radial(c, 150, Rgba::Hex(0xFFF6C8, 0.9f), Rgba::Hex(0xFFF6C8, 0)));
    // The fade works on what is already painted, so it has to come last. The factor is 1 at 41
    // pixels from c, 0.6 at 123 and 0.2 at 205. It would drop below zero past 246, but the beams
    // end before that.
    raster.FadeBy([c](Vec p) { return 1.2f - (p - c).Length() / 205.0f; });
    return raster;
}

// ---- praise words ----

struct Praise {
    // The picture's name for the English word; HudArt adds "_CN" to it for the Chinese one.
    const char* name;
    const char* english;
    const char* chinese;
    // Colours as 0xRRGGBB: the letters' gradient from top to bottom, and the ring around them. top
    // also colours one of the sparkles.
    unsigned top, bottom, rim;
};

Raster PaintPraise(GlyphStamp& glyphs, const std::string& word, const Praise& look, bool chinese) {
    constexpr int w = 660, h = 260;
    const Vec c{330, 124};
    // At the full width of 600 the letters leave 30 pixels at either side, enough for the widest
    // outline of 22.
    const float ink = chinese ? 132 : 104, width = 600;
    Raster raster(w, h);
    // The masks differ in outline alone. Word, centre, height and width limit must stay the same,
    // or the layers would not line up. Stacked widest first, they leave a rim of about 10 pixels
    // around 12 pixels of white around the letters.
    const Mask rim = InkMask(glyphs, word, w, h, c, ink, width, 22);
    const Mask edge = InkMask(glyphs, word, w, h, c, ink, width, 12);
    const Mask face = InkMask(glyphs, word, w, h, c, ink, width, 0);
    raster.Stamp(rim, 0, 9, palette::kShadow.WithAlpha(0.35f));
    raster.Stamp(rim, 0, 0, Rgba::Hex(look.rim));
    raster.Stamp(edge, 0, 0, Rgba::Hex(0xFFFFFF));
    // The gradient spans the height asked for. A word made smaller to fit the width is lower than
    // that, so it shows just the middle part of the run.
    StampVertical(raster, face, c.y - ink * 0.5f, Rgba::Hex(look.top), c.y + ink * 0.5f, Rgba::Hex(look.bottom));
    // A gloss over the upper half of the letters.
    Mask gloss = face;
    // Scaling the letters' own coverage keeps the gloss inside them. With ink 104 the factor is
    // 0.35 at y 72, 0.175 at y 98 and 0 from y 124 down.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            gloss.coverage[static_cast<std::size_t>(y) * w + x] *= std::clamp((c.y - y) / (ink * 0.5f), 0.0f, 1.0f) * 0.35f;
    raster.Stamp(gloss, 0, 0, Rgba::Hex(0xFFFFFF));
    PaintSparkle(raster, {64, 54}, 18, Rgba::Hex(0xFFFFFF));
    PaintSparkle(raster, {600, 70}, 13, Rgba::Hex(0xFFFFFF));
    PaintSparkle(raster, {574, 214}, 16, Rgba::Hex(look.top));
    return raster;
}

}  // namespace

// Nothing is painted here: the pieces hold functions to be called later. Some keep a reference to
// glyphs, so it must outlive the returned list.
std::vector<ArtPiece> HudArt(GlyphStamp& glyphs) {
    std::vector<ArtPiece> pieces = {
        {"hud_btn_setting", PaintSettingButton},
        {"hud_btn_share", PaintShareButton},
        {"hud_btn_rate", PaintRateButton},
        {"hud_btn_close", PaintCloseButton},
        {"hud_pill_best", PaintBestPill},
        {"hud_pill_tree", PaintTreePill},
        {"hud_score_plate", PaintScorePlate},
        {"hud_icon_crown", PaintCrown},
        {"hud_icon_tree", PaintTreeIcon},
        {"hud_prop_base", PaintPropBase},
        {"hud_prop_disabled", PaintPropDisabled},
        {"hud_count_badge", PaintCountBadge},
        {"hud_video_mark", PaintVideoMark},
        {"hud_box", [&glyphs] { return PaintDoubleBox(glyphs); }},
        {"hud_box_glow", PaintBoxGlow},
        {"hud_hollow_frame", PaintHollowFrame},
        {"hud_tip_panel", PaintTipPanel},
        {"hud_ribbon", PaintHudRibbon},
        {"getprop_panel", PaintRewardPanel},
        {"getprop_shine", PaintRewardShine},
    };
    // The painters below keep references to these entries and run after this function has
    // returned, so the array has to be static; a plain local one would be gone by then.
    static const Praise praises[] = {
        {"nice", "Nice!", "不错！", 0xD8FA7A, 0x3FB34F, 0x1F5E2E},
        {"cool", "Cool!", "真酷！", 0xB8F6FF, 0x1E9BD7, 0x12456E},
        {"great", "Great!", "很棒！", 0xC2D6FF, 0x3A66E0, 0x1E2C7A},
        {"wonderful", "Wonderful!", "精彩！", 0xF4CCFF, 0x9A4FE0, 0x45206E},
        {"perfect", "Perfect!", "完美！", 0xFFEE9A, 0xFF8A2A, 0x8A3A0E},
        {"excellent", "Excellent!", "厉害！", 0xFFC6D2, 0xE0405A, 0x7A1428},
        {"genius", "Genius!", "天才！", 0xFFF6B0, 0xF2A40E, 0x7A4A06},
        {"amazing", "Amazing!", "太神了！", 0xFFD9F2, 0xE63FA0, 0x6E1450},
        {"newrecord", "New Record!", "新纪录！", 0xFFF6B0, 0xFFB21E, 0xA0201E},
    };
    for (const Praise& praise : praises) {
        pieces.push_back({praise.name, [&glyphs, &praise] { return PaintPraise(glyphs, praise.english, praise, false); }});
        // std::string makes the joined name, as two character pointers cannot be added. "nice"
        // thus yields "nice" and "nice_CN".
        pieces.push_back({std::string(praise.name) + "_CN", [&glyphs, &praise] { return PaintPraise(glyphs, praise.chinese, praise, true); }});
    }
    return pieces;
}

}  // namespace artgen
