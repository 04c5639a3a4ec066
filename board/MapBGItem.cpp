/*
 * Draws a cell's background from its geometry and fades the picture. Awake looks up the image and
 * the Choose child only where they are not already set; if one is missing, the calls that need it
 * do nothing.
 */
#include "board/MapBGItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"

void MapBGItem::Awake() {
    if (!Img_bg) Img_bg = gameObject()->GetComponent<engine::Image>();
    if (!obj_Choose) obj_Choose = gameObject()->FindChild("Choose");
}

void MapBGItem::SetValue(const MapData& mapdata) {
    engine::GameObject* cell = gameObject();
    cell->SetLocalScale(mapdata.size);
    cell->SetLocalPosition(mapdata.pos);
    cell->SetActive(true);
    cell->SetName("map" + std::to_string(mapdata.Index));
    ChooseState(false);
}

void MapBGItem::ChooseState(bool state) {
    if (obj_Choose) obj_Choose->SetActive(state);
}

void MapBGItem::Fade(float alpha, float time) {
    if (!Img_bg) return;
    // A fade still running is stopped first, or two would drive the same alpha.
    engine::Tween::Kill(Img_bg->gameObject());
    engine::Tween::Fade(Img_bg, alpha, time);
}

void MapBGItem::DoBlockIn(float time) { Fade(1, time); }

void MapBGItem::DoBlockOut(float time) { Fade(0, time); }
