#pragma once
#include <string>

#include "engine/Component.h"

// Sits on the HUD root and answers the event at the end of its "GameOver" animation.
class GameUIAnimEvent : public engine::Component {
public:
    // Opens the game-over screen.
    void ShowGameOver();

    bool OnMessage(const std::string& method, const std::string& argument) override;
};
