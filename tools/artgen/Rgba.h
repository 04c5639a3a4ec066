#pragma once
#include <algorithm>

namespace artgen {

// A colour with straight alpha, channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Rgba Hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards another colour by t (alpha included).
    Rgba Mix(Rgba other, float t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Rgba Lighter(float t) const { return Mix({1, 1, 1, a}, t); }
    Rgba Darker(float t) const { return Mix({0, 0, 0, a}, t); }
    // Relative luminance (sRGB weights), to pick legible ink.
    float Luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

}  // namespace artgen
