#pragma once
#include "engine/Component.h"

namespace engine {

// Multiplies the alpha of everything drawn below it, and can block pointer events (whole-screen fades).
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(kCanvasGroup) {}
    float alpha = 1;
    bool blocksRaycasts = true;
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
