/*
 * Copies the background image's colour onto the image beside this component at each update,
 * skipping when either is missing.
 */
#include "progression/PlanetVeil.h"

#include "board/ChangeBGColor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"

void PlanetVeil::Update() {
    auto* veil = gameObject()->GetComponent<engine::Image>();
    if (!veil || !ChangeBGColor::HasInstance()) return;
    if (const engine::Image* background = ChangeBGColor::Instance()->Bg) veil->color = background->color;
}
