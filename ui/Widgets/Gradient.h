#pragma once
#include "engine/Math.h"
#include "engine/MeshEffect.h"

// A vertical two-colour gradient over the graphic on the same object: its lowest vertices take bottomColor,
// its highest topColor, and those between a mix by height. Templates name it "Gradient" with "topColor" and
// "bottomColor".
class Gradient : public engine::MeshEffect {
public:
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::Black();

    // Recolours the graphic's vertices.
    void ModifyMesh(engine::Mesh& mesh) override { ApplyGradient(mesh); }
    // Gives every vertex the gradient's colour at its height; a flat mesh takes the top colour.
    void ApplyGradient(engine::Mesh& mesh) const;
    void Deserialize(const nlohmann::json& data) override;
};
