#pragma once
#include <functional>
#include <vector>

#include "engine/EventSystem.h"

namespace engine {

// A clickable element: calls its listeners when a press is released over it.
class Button : public Component,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    bool interactable = true;
    void AddListener(std::function<void()> listener) { mListeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { mListeners.clear(); }
    // Calls the listeners as a click would.
    void Click();

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // The pointer came over the button, or left it; a plain button shows nothing for either.
    void OnPointerEnter(PointerEventData& e) override {}
    void OnPointerExit(PointerEventData& e) override {}
    void Deserialize(const nlohmann::json& data) override;

private:
    std::vector<std::function<void()>> mListeners;
    Vec3 mRestScale{1, 1, 1};
    bool mPressedDown = false;
};

}  // namespace engine
