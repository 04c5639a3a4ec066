#pragma once
#include <memory>

#include "engine/Assets.h"
#include "engine/Graphic.h"

namespace engine {

// Draws a sprite (or a plain colour without one) over the object's UI rectangle.
class Image : public Graphic {
public:
    Image() : Graphic(kImage) {}
    // How a partial fillAmount shows the picture.
    enum class FillMethod {
        Horizontal,  // the left part, as a progress bar
        Radial360,   // a sector swept from the top, as a count-down ring
    };

    std::shared_ptr<Sprite> sprite;
    // Share of the picture shown (0..1); 1 shows it all.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // A radial fill sweeps clockwise from the top (false: counter-clockwise).
    bool fillClockwise = true;

    // Sets the object's size to the sprite's own size.
    void SetNativeSize();
    // The part of the rectangle the fill shows.
    void PopulateMesh(Mesh& mesh, Vec2 size) const override;
    // Whether the image draws less than its whole rectangle.
    bool partial() const { return fillAmount < 1; }
    void Deserialize(const nlohmann::json& data) override;

private:
    void PopulateHorizontal(Mesh& mesh, Vec2 size, float fill) const;
    void PopulateRadial(Mesh& mesh, Vec2 size, float fill) const;
};

}  // namespace engine
