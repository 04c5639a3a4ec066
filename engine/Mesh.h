#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

// One corner of a drawn triangle: where (canvas units from the element's centre, y up, after
// scale and before rotation), its colour, and the picture point it shows (0..1, origin top-left).
struct UIVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// The triangles an element draws: vertices and, three at a time, the indices of their corners.
struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Adds a vertex and returns its index.
    int Add(Vec2 position, Color color, Vec2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace engine
