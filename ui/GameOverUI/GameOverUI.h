#pragma once
#include "ui/UIBase.h"

// The result of a game, the revive offer and the way into the next game.
class GameOverUI : public UIBase {
public:
    static constexpr const char* NAME = "GameOverUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
