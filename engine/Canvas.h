#pragma once
#include "engine/Component.h"

namespace engine {

// A screen layer: everything below it draws in its sorting order; a nested canvas with
// overrideSorting starts a sub-layer of its own order (the dragged piece above the board).
class Canvas : public Component {
public:
    Canvas() : Component(kCanvas) {}
    int sortingOrder = 0;
    bool overrideSorting = false;
    // Whether the canvas sets the sorting order of what stands below it (a root's canvas always does).
    bool SetsOrder() const;
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
