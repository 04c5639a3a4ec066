#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace engine {

// Base of the drawn UI elements: a colour and whether pointer events stop on it.
class Graphic : public Component {
public:
    Graphic() : Component(kGraphic) {}
    Color color = Color::White();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The world-space rectangle (centre, size after scale) and its rotation in degrees.
    bool ContainsWorldPoint(Vec2 world) const;
    // Fills the mesh with the triangles that cover a rectangle of the given size: by default the
    // whole rectangle in this graphic's colour.
    virtual void PopulateMesh(Mesh& mesh, Vec2 size) const;
    void Deserialize(const nlohmann::json& data) override;

protected:
    // For the engine's own graphics, with their kind.
    explicit Graphic(unsigned kinds) : Component(kGraphic | kinds) {}
};

// A colour from a template: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; otherwise the fallback.
Color ColorFromJson(const nlohmann::json& value, Color fallback);

}  // namespace engine
