#pragma once
#include <array>

#include "Rgba.h"

// The one palette of the game's pictures: bright, saturated pieces on light, neutral ground.
namespace artgen::palette {

// Block colours by level (index 0 is level 1). Neighbouring levels differ in lightness as well
// as hue, and the first four - the common ones - stay apart under every kind of colour blindness.
inline constexpr std::array<Rgba, 15> kLevels = {
    Rgba::Hex(0x3E9BE6),  // 1 sky blue
    Rgba::Hex(0xF59E2A),  // 2 orange
    Rgba::Hex(0x22A783),  // 3 bluish green
    Rgba::Hex(0xD9609C),  // 4 reddish purple
    Rgba::Hex(0x2D5FC4),  // 5 royal blue
    Rgba::Hex(0xE0522E),  // 6 vermilion
    Rgba::Hex(0xEEC531),  // 7 yellow
    Rgba::Hex(0x7A52C7),  // 8 violet
    Rgba::Hex(0x3C8D2F),  // 9 forest green
    Rgba::Hex(0x96BE34),  // 10 lime
    Rgba::Hex(0xA95A33),  // 11 copper
    Rgba::Hex(0x56657C),  // 12 slate
    Rgba::Hex(0xE2A835),  // 13 gold
    Rgba::Hex(0xC0305E),  // 14 crimson
    Rgba::Hex(0x33308A),  // 15 midnight
};

inline constexpr Rgba kInk = Rgba::Hex(0x34394A);        // dark lines and text on light pieces
inline constexpr Rgba kPaper = Rgba::Hex(0xFFFFFF);      // light faces of panels and buttons
inline constexpr Rgba kPaperShade = Rgba::Hex(0xD5DAE3); // their lower lip
inline constexpr Rgba kShadow = Rgba::Hex(0x1B2033);     // drop shadows (used faint)
inline constexpr Rgba kSpecial = Rgba::Hex(0x2C3150);    // the face of bombs
inline constexpr Rgba kSpark = Rgba::Hex(0xFFD65C);      // highlights, sparks, fuses
inline constexpr Rgba kBlastOrange = Rgba::Hex(0xFF8A3D);
inline constexpr Rgba kBeamBlue = Rgba::Hex(0x63D2FF);
inline constexpr Rgba kLeaf = Rgba::Hex(0x5DBB63);
inline constexpr Rgba kBark = Rgba::Hex(0x8A5A3C);

}  // namespace artgen::palette
