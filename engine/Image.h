#pragma once
#include <memory>

#include "engine/Assets.h"
#include "engine/Graphic.h"

namespace engine {

// Draws a sprite (or a plain colour without one) over the object's UI rectangle.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    // Share of the picture shown from the left (progress bars); 1 shows it all.
    float fillAmount = 1;

    // Sets the object's size to the sprite's own size.
    void SetNativeSize();
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
