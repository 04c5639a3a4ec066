/*
 * Turns a GAME_OVER notification into a flag that stays set until its user resets it, so a test
 * can check it at any later point.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/IObserver.h"
#include "core/MessageID.h"

// Hears the rules end the game.
class GameOverWatch : public IObserver {
public:
    bool over = false;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_OVER};
    }
    void NotificationHandle(std::uint32_t, const MessageContent&) override { over = true; }
};
