#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Base of the drawn UI elements: a colour and whether pointer events stop on it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The world-space rectangle (centre, size after scale) and its rotation in degrees.
    bool ContainsWorldPoint(Vec2 world) const;
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
