#pragma once
#include "board/MapData.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The background of one cell: its picture and the highlight shown while the cell is a drop target.
class MapBGItem : public engine::Component {
public:
    engine::Image* Img_bg = nullptr;
    engine::GameObject* obj_Choose = nullptr;

    // Places, scales, shows and names the cell object for its geometry, highlight off.
    void SetValue(const MapData& mapdata);
    // Shows or hides the highlight.
    void ChooseState(bool state);
    // Fades the background picture in or out.
    void DoBlockIn(float time);
    void DoBlockOut(float time);

    void Awake() override;

private:
    void Fade(float alpha, float time);
};
