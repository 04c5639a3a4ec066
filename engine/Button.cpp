/*
 * Runs click listeners and shrinks the button to 92 percent while pressed, then eases it back to
 * the scale stored at the press.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "nlohmann/json.hpp"

namespace engine {

void Button::Click() {
    // Iterates over a copy, so a listener may add or clear listeners during the click.
    auto listeners = mListeners;
    for (auto& listener : listeners) listener();
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) Click();
}

void Button::OnPointerDown(PointerEventData&) {
    // A second press is ignored; it would store the shrunken scale as the rest scale.
    if (!interactable || mPressedDown) return;
    mPressedDown = true;
    mRestScale = gameObject()->localScale();
    Tween::Scale(gameObject(), mRestScale * 0.92f, 0.08f);
}

void Button::OnPointerUp(PointerEventData&) {
    if (!mPressedDown) return;
    mPressedDown = false;
    Tween::Scale(gameObject(), mRestScale, 0.1f);
}

void Button::Deserialize(const nlohmann::json& data) { interactable = data.value("interactable", interactable); }

}  // namespace engine
