#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
}

// A short-lived effect: plays its animation when shown and returns itself to the pool after its lifetime.
class EffectBoom : public engine::Component {
public:
    // The effect's drawn parts (the pictures under the object).
    std::vector<engine::Image*> allrend;
    // Lifetime in seconds.
    float DesTime = 1;
    // The animation state played each time the effect is shown; none when empty.
    std::string playState;

    // Tints every drawn part.
    void SetMaterial(engine::Color mat);

    void Awake() override;
    void OnEnable() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    engine::Coroutine ReturnAfterLifetime();
};
