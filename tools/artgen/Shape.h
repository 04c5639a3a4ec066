#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace artgen {

// Half a turn, in radians.
constexpr float kPi = 3.14159265f;

// A point in picture pixels, origin top-left, y down.
struct Vec {
    float x = 0, y = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    Vec operator*(float s) const { return {x * s, y * s}; }
    float Dot(Vec o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// A shape as a signed distance in pixels: negative inside, zero on the edge.
using Shape = std::function<float(Vec)>;

// Shapes and the ways to combine them; each returns a new shape.
namespace shape {

inline Shape Circle(Vec center, float radius) {
    return [=](Vec p) { return (p - center).Length() - radius; };
}

inline Shape RoundRect(Vec center, Vec size, float radius) {
    return [=](Vec p) {
        const float qx = std::abs(p.x - center.x) - size.x * 0.5f + radius;
        const float qy = std::abs(p.y - center.y) - size.y * 0.5f + radius;
        const float outside = Vec{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

// A line segment with round ends, radius wide on each side.
inline Shape Capsule(Vec a, Vec b, float radius) {
    return [=](Vec p) {
        const Vec pa = p - a, ba = b - a;
        const float h = std::clamp(pa.Dot(ba) / std::max(ba.Dot(ba), 1e-6f), 0.0f, 1.0f);
        return (pa - ba * h).Length() - radius;
    };
}

// A closed polygon through the points, in either winding.
inline Shape Polygon(std::vector<Vec> points) {
    return [points = std::move(points)](Vec p) {
        float nearest = (p - points[0]).Dot(p - points[0]);
        float sign = 1;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec e = points[j] - points[i], w = p - points[i];
            const Vec b = w - e * std::clamp(w.Dot(e) / std::max(e.Dot(e), 1e-6f), 0.0f, 1.0f);
            nearest = std::min(nearest, b.Dot(b));
            const bool c1 = p.y >= points[i].y, c2 = p.y < points[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    };
}

// A star of `points` tips between the two radii, the first tip straight up.
inline std::vector<Vec> StarPoints(Vec center, float outer, float inner, int points, float turn = 0) {
    std::vector<Vec> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = turn + kPi * i / points - kPi / 2;
        const float r = i % 2 ? inner : outer;
        corners.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
    }
    return corners;
}

inline Shape Star(Vec center, float outer, float inner, int points, float turn = 0) {
    return Polygon(StarPoints(center, outer, inner, points, turn));
}

inline Shape Union(Shape a, Shape b) {
    return [=](Vec p) { return std::min(a(p), b(p)); };
}

inline Shape Intersect(Shape a, Shape b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

inline Shape Subtract(Shape a, Shape cut) {
    return [=](Vec p) { return std::max(a(p), -cut(p)); };
}

// Grows (positive) or shrinks the shape, rounding its corners.
inline Shape Grow(Shape a, float amount) {
    return [=](Vec p) { return a(p) - amount; };
}

// The band of the given width centred on the shape's edge.
inline Shape Outline(Shape a, float width) {
    return [=](Vec p) { return std::abs(a(p)) - width * 0.5f; };
}

inline Shape Move(Shape a, Vec by) {
    return [=](Vec p) { return a(p - by); };
}

// Turns the shape by degrees (clockwise on screen) about a pivot.
inline Shape Turn(Shape a, Vec pivot, float degrees) {
    const float c = std::cos(-degrees * kPi / 180), s = std::sin(-degrees * kPi / 180);
    return [=](Vec p) {
        const Vec d = p - pivot;
        return a({pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c});
    };
}

}  // namespace shape
}  // namespace artgen
