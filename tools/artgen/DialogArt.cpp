// The pictures of the game-over screen and the dialogs: panels, a title ribbon, buttons, the round setting
// buttons with their icons, the count-down ring, stars, contact icons and the age badge. No picture carries
// words, so every label stays a text of the current language.
#include <cmath>

#include "Art.h"
#include "ArtCatalog.h"
#include "Palette.h"
#include "Shape.h"
#include "Sparkle.h"
#include "TileBrush.h"

namespace artgen {
namespace {

constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
constexpr Rgba kGreen = Rgba::Hex(0x34C06A);
constexpr Rgba kOrange = Rgba::Hex(0xF7A530);
constexpr Rgba kBlue = Rgba::Hex(0x3B8EE0);
constexpr Rgba kGrey = Rgba::Hex(0xAEB6C4);
constexpr Rgba kViolet = Rgba::Hex(0x8B6BE0);
constexpr Rgba kRed = Rgba::Hex(0xF0524F);
constexpr Rgba kGold = Rgba::Hex(0xFFC531);

// The half-plane to the left of the line a->b as seen on screen (y down): a left-to-right line keeps what is above it.
Shape LeftOf(Vec a, Vec b) {
    return [=](Vec p) {
        const Vec d = b - a;
        const float length = std::max(d.Length(), 1e-6f);
        return ((p.x - a.x) * d.y - (p.y - a.y) * d.x) / -length;
    };
}

// A dialog's card: a soft shadow, a white face that cools towards the bottom, a thin lighter rim.
Raster Panel(int width, int height) {
    Raster raster(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Shape card = shape::RoundRect({w / 2, h / 2 - 6}, {w - 36, h - 40}, 56);
    raster.Fill(shape::Move(card, {0, 12}), palette::kShadow.WithAlpha(0.28f), 22);
    raster.Fill(card, paint::Vertical(20, kWhite, h - 20, Rgba::Hex(0xEEF2F8)));
    raster.Fill(shape::Outline(shape::Grow(card, -3), 3), Rgba::Hex(0xFFFFFF, 0.9f));
    raster.Fill(shape::Outline(card, 2), Rgba::Hex(0xC9D1DE, 0.7f));
    return raster;
}

// A sunken area inside a card that groups related lines.
Raster Well(int width, int height, Rgba tint) {
    Raster raster(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Shape well = shape::RoundRect({w / 2, h / 2}, {w - 8, h - 8}, 34);
    raster.Fill(well, paint::Vertical(4, tint.Darker(0.04f), h - 4, tint));
    raster.Fill(shape::Intersect(shape::Outline(well, 5), LeftOf({0, h * 0.35f}, {w, h * 0.35f})),
                palette::kShadow.WithAlpha(0.06f), 3);
    return raster;
}

// The title ribbon: a warm band with folded tails behind it.
Raster PaintDialogRibbon() {
    Raster raster(700, 170);
    const Rgba tail = Rgba::Hex(0xD9481F);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 350 + side * 300;
        const std::vector<Vec> corners = {{x - side * 90, 64}, {x + side * 40, 64}, {x + side * 4, 106}, {x + side * 40, 148},
                                          {x - side * 90, 148}};
        raster.Fill(shape::Move(shape::Polygon(corners), {0, 6}), palette::kShadow.WithAlpha(0.25f), 8);
        raster.Fill(shape::Polygon(corners), paint::Vertical(64, tail.Lighter(0.1f), 148, tail.Darker(0.15f)));
        // The fold where the tail turns under the band.
        raster.Fill(shape::Polygon({{x - side * 90, 128}, {x - side * 56, 148}, {x - side * 90, 148}}), tail.Darker(0.45f));
    }
    const Shape band = shape::RoundRect({350, 78}, {560, 112}, 26);
    raster.Fill(shape::Move(band, {0, 8}), palette::kShadow.WithAlpha(0.3f), 10);
    raster.Fill(band, paint::Vertical(22, Rgba::Hex(0xFF9A4A), 134, Rgba::Hex(0xF0602E)));
    raster.Fill(shape::Intersect(band, shape::RoundRect({350, 46}, {520, 40}, 18)),
                paint::Vertical(26, Rgba::Hex(0xFFFFFF, 0.35f), 66, Rgba::Hex(0xFFFFFF, 0.05f)));
    raster.Fill(shape::Outline(shape::Grow(band, -6), 3), Rgba::Hex(0xFFE0B8, 0.55f));
    return raster;
}

// A raised pill button of one colour.
Raster PaintPill(int width, int height, Rgba face) {
    Raster raster(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    TileBrush{{w / 2, h / 2 - 2}, {w - 20, h - 16}, (h - 16) * 0.45f, 12}.Paint(raster, face);
    return raster;
}

// A round badge button with a lip; the icon is painted on its face, centred on (95, 90).
Raster RoundBadge(Rgba colour) {
    Raster raster(190, 190);
    const Vec c{95, 95};
    raster.Fill(shape::Circle(c + Vec{0, 7}, 84), palette::kShadow.WithAlpha(0.28f), 10);
    raster.Fill(shape::Circle(c + Vec{0, 4}, 82), colour.Darker(0.3f));
    raster.Fill(shape::Circle(c - Vec{0, 4}, 80), paint::Vertical(12, colour.Lighter(0.28f), 170, colour));
    raster.Fill(shape::Intersect(shape::Circle(c - Vec{0, 4}, 80), shape::Circle({95, 26}, 64)),
                paint::Vertical(12, Rgba::Hex(0xFFFFFF, 0.34f), 90, Rgba::Hex(0xFFFFFF, 0.02f)));
    return raster;
}

void Speaker(Raster& raster, Vec c, Rgba ink) {
    raster.Fill(shape::RoundRect({c.x - 30, c.y}, {26, 36}, 5), ink);
    raster.Fill(shape::Polygon({{c.x - 22, c.y - 18}, {c.x + 4, c.y - 40}, {c.x + 4, c.y + 40}, {c.x - 22, c.y + 18}}), ink);
}

Raster PaintSound(bool on) {
    Raster raster = RoundBadge(on ? kBlue : kGrey);
    const Vec c{95, 90};
    Speaker(raster, c, kWhite);
    if (on) {
        const Shape wedge = shape::Polygon({{c.x + 4, c.y}, {c.x + 80, c.y - 62}, {c.x + 80, c.y + 62}});
        for (float radius : {22.0f, 42.0f})
            raster.Fill(shape::Intersect(shape::Outline(shape::Circle({c.x + 4, c.y}, radius), 10), wedge), kWhite);
    } else {
        raster.Fill(shape::Capsule({c.x + 20, c.y - 18}, {c.x + 52, c.y + 18}, 6), kWhite);
        raster.Fill(shape::Capsule({c.x + 20, c.y + 18}, {c.x + 52, c.y - 18}, 6), kWhite);
    }
    return raster;
}

// A point at a distance from c in a direction given in degrees, clockwise on screen from the right.
Vec Polar(Vec c, float radius, float degrees) {
    const float a = degrees * kPi / 180;
    return {c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
}

Raster PaintRestart() {
    Raster raster = RoundBadge(kOrange);
    const Vec c{95, 94};
    // A ring open at its upper right, its upper end an arrow head pointing clockwise into the gap.
    const Shape gap = shape::Polygon({c, Polar(c, 90, -100), Polar(c, 90, -60), Polar(c, 90, -20)});
    raster.Fill(shape::Subtract(shape::Outline(shape::Circle(c, 36), 15), gap), kWhite);
    const Vec end = Polar(c, 36, 260), out = Polar({0, 0}, 1, 260), along = Polar({0, 0}, 1, 350);
    raster.Fill(shape::Polygon({end + out * 22, end + along * 28, end - out * 22}), kWhite);
    return raster;
}

Raster PaintAccount() {
    Raster raster = RoundBadge(kViolet);
    raster.Fill(shape::Circle({95, 70}, 24), kWhite);
    raster.Fill(shape::Intersect(shape::Circle({95, 146}, 50), LeftOf({0, 140}, {200, 140})), kWhite);
    return raster;
}

Raster PaintDialogClose() {
    Raster raster(124, 124);
    const Vec c{62, 60};
    raster.Fill(shape::Circle(c + Vec{0, 5}, 50), palette::kShadow.WithAlpha(0.3f), 6);
    raster.Fill(shape::Circle(c + Vec{0, 3}, 50), kRed.Darker(0.3f));
    raster.Fill(shape::Circle(c - Vec{0, 1}, 48), paint::Vertical(12, kRed.Lighter(0.25f), 108, kRed));
    raster.Fill(shape::Outline(shape::Circle(c - Vec{0, 1}, 46), 4), Rgba::Hex(0xFFFFFF, 0.9f));
    raster.Fill(shape::Capsule({c.x - 17, c.y - 18}, {c.x + 17, c.y + 16}, 7), kWhite);
    raster.Fill(shape::Capsule({c.x - 17, c.y + 16}, {c.x + 17, c.y - 18}, 7), kWhite);
    return raster;
}

// A small film camera: the mark of a button that plays a video.
Raster PaintVideoIcon() {
    Raster raster(100, 76);
    raster.Fill(shape::Outline(shape::RoundRect({40, 38}, {62, 50}, 12), 8), kWhite);
    raster.Fill(shape::Polygon({{33, 26}, {33, 50}, {52, 38}}), kWhite);
    raster.Fill(shape::Polygon({{76, 30}, {94, 18}, {94, 58}, {76, 46}}), kWhite);
    return raster;
}

Raster PaintShareIcon() {
    Raster raster(84, 84);
    const Vec a{24, 42}, b{60, 22}, c{60, 62};
    raster.Fill(shape::Capsule(a, b, 4), kWhite);
    raster.Fill(shape::Capsule(a, c, 4), kWhite);
    for (Vec at : {a, b, c}) raster.Fill(shape::Circle(at, 11), kWhite);
    return raster;
}

// The count-down ring's track, with a light disc for the number.
Raster PaintRingTrack() {
    Raster raster(240, 240);
    const Vec c{120, 120};
    raster.Fill(shape::Circle(c + Vec{0, 6}, 112), palette::kShadow.WithAlpha(0.25f), 12);
    raster.Fill(shape::Circle(c, 110), paint::Vertical(10, kWhite, 230, Rgba::Hex(0xE9EEF6)));
    raster.Fill(shape::Outline(shape::Circle(c, 94), 24), Rgba::Hex(0xDCE2EC));
    return raster;
}

// The count-down ring itself, drawn over the track and filled round as the seconds run out.
Raster PaintRingFill() {
    Raster raster(240, 240);
    const Vec c{120, 120};
    raster.Fill(shape::Outline(shape::Circle(c, 94), 24), paint::Vertical(14, Rgba::Hex(0x5FDB7E), 226, Rgba::Hex(0x22A85A)));
    raster.Fill(shape::Outline(shape::Circle(c - Vec{0, 3}, 100), 4), Rgba::Hex(0xFFFFFF, 0.35f));
    return raster;
}

Raster PaintStars() {
    Raster raster(560, 124);
    for (int i = 0; i < 5; ++i) {
        const Vec at{64 + i * 108.0f, 62};
        const Shape star = shape::Star(at, 50, 22, 5);
        raster.Fill(shape::Move(star, {0, 5}), palette::kShadow.WithAlpha(0.25f), 6);
        raster.Fill(shape::Grow(star, 3), kGold.Darker(0.35f));
        raster.Fill(star, paint::Vertical(at.y - 50, Rgba::Hex(0xFFE27A), at.y + 40, kGold));
        raster.Fill(shape::Intersect(star, shape::Circle(at - Vec{10, 18}, 22)), Rgba::Hex(0xFFFFFF, 0.35f));
    }
    PaintSparkle(raster, {40, 24}, 14, kWhite);
    PaintSparkle(raster, {520, 30}, 12, kWhite);
    return raster;
}

// A round contact icon; draw paints its white mark on a 100 x 100 face.
template <typename Mark>
Raster Contact(Rgba colour, Mark draw) {
    Raster raster(100, 100);
    raster.Fill(shape::Circle({50, 52}, 46), colour.Darker(0.25f));
    raster.Fill(shape::Circle({50, 49}, 45), paint::Vertical(4, colour.Lighter(0.25f), 94, colour));
    draw(raster, colour);
    return raster;
}

Raster PaintChat() {
    return Contact(kBlue, [](Raster& raster, Rgba colour) {
        raster.Fill(shape::RoundRect({50, 46}, {58, 42}, 16), kWhite);
        raster.Fill(shape::Polygon({{32, 58}, {44, 62}, {30, 76}}), kWhite);
        for (float x : {36.0f, 50.0f, 64.0f}) raster.Fill(shape::Circle({x, 46}, 4.5f), colour);
    });
}

Raster PaintMail() {
    return Contact(kOrange, [](Raster& raster, Rgba colour) {
        raster.Fill(shape::RoundRect({50, 50}, {56, 40}, 6), kWhite);
        raster.Fill(shape::Capsule({25, 34}, {50, 54}, 3), colour);
        raster.Fill(shape::Capsule({75, 34}, {50, 54}, 3), colour);
    });
}

Raster PaintPhone() {
    return Contact(kGreen, [](Raster& raster, Rgba colour) {
        raster.Fill(shape::RoundRect({50, 50}, {38, 60}, 9), kWhite);
        raster.Fill(shape::RoundRect({50, 46}, {28, 40}, 4), colour);
        raster.Fill(shape::Circle({50, 72}, 3.5f), colour);
    });
}

// The age-rating badge: a green tablet with the age on it.
Raster PaintAgeBadge(GlyphStamp& glyphs) {
    Raster raster(124, 124);
    const Shape tablet = shape::RoundRect({62, 60}, {108, 104}, 20);
    raster.Fill(shape::Move(tablet, {0, 5}), palette::kShadow.WithAlpha(0.3f), 6);
    raster.Fill(tablet, paint::Vertical(8, Rgba::Hex(0x4FD08A), 112, Rgba::Hex(0x23A060)));
    raster.Fill(shape::Outline(shape::Grow(tablet, -7), 4), Rgba::Hex(0xFFFFFF, 0.9f));
    GlyphStamp::Style style;
    style.inkHeight = 46;
    style.maxWidth = 82;
    style.outline = Rgba::Hex(0x167A45);
    style.outlineWidth = 4;
    glyphs.Draw(raster, "8+", {62, 60}, style);
    return raster;
}

// The two-part switch of the language row: the sunken track and the raised marker of the choice.
Raster PaintSegmentTrack() {
    Raster raster(660, 120);
    const Shape track = shape::RoundRect({330, 60}, {640, 100}, 50);
    raster.Fill(track, paint::Vertical(10, Rgba::Hex(0xDDE3EC), 110, Rgba::Hex(0xEBEFF5)));
    raster.Fill(shape::Intersect(shape::Outline(track, 6), LeftOf({0, 50}, {660, 50})), palette::kShadow.WithAlpha(0.08f), 3);
    return raster;
}

Raster PaintAdFrame() {
    Raster raster(780, 280);
    const Shape frame = shape::RoundRect({390, 140}, {768, 268}, 26);
    raster.Fill(frame, Rgba::Hex(0xF4F6FA));
    raster.Fill(shape::Outline(frame, 3), Rgba::Hex(0xCDD4E0));
    return raster;
}

}  // namespace

std::vector<ArtPiece> DialogArt(GlyphStamp& glyphs) {
    return {
        {"dlg_panel_result", [] { return Panel(940, 800); }},
        {"dlg_panel_settings", [] { return Panel(920, 960); }},
        {"dlg_panel_dialog", [] { return Panel(880, 860); }},
        {"dlg_panel_tall", [] { return Panel(880, 940); }},
        {"dlg_well", [] { return Well(820, 300, Rgba::Hex(0xEEF3FA)); }},
        {"dlg_row", [] { return Well(720, 132, Rgba::Hex(0xF1F5FB)); }},
        {"dlg_ribbon", PaintDialogRibbon},
        {"dlg_btn_green", [] { return PaintPill(620, 176, kGreen); }},
        {"dlg_btn_orange", [] { return PaintPill(580, 164, kOrange); }},
        {"dlg_btn_blue", [] { return PaintPill(740, 150, kBlue); }},
        {"dlg_btn_grey", [] { return PaintPill(400, 130, kGrey); }},
        {"dlg_btn_small_blue", [] { return PaintPill(320, 110, kBlue); }},
        {"dlg_sound_on", [] { return PaintSound(true); }},
        {"dlg_sound_off", [] { return PaintSound(false); }},
        {"dlg_restart", PaintRestart},
        {"dlg_account", PaintAccount},
        {"dlg_close", PaintDialogClose},
        {"dlg_icon_video", PaintVideoIcon},
        {"dlg_icon_share", PaintShareIcon},
        {"dlg_ring_track", PaintRingTrack},
        {"dlg_ring_fill", PaintRingFill},
        {"dlg_stars", PaintStars},
        {"dlg_contact_qq", PaintChat},
        {"dlg_contact_mail", PaintMail},
        {"dlg_contact_phone", PaintPhone},
        {"dlg_age_badge", [&glyphs] { return PaintAgeBadge(glyphs); }},
        {"dlg_segment_track", PaintSegmentTrack},
        {"dlg_segment_pill", [] { return PaintPill(300, 96, kBlue); }},
        {"dlg_ad_frame", PaintAdFrame},
    };
}

}  // namespace artgen
