#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/BotSearch.h"

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

// What a bot run is asked to do.
struct AutoplayOptions {
    int games = 1;
    std::uint64_t seed = 0;
    BotStrength strength = BotStrength::Expert;
    // A JSON-lines file that gets one line per game; none for no report.
    std::optional<std::filesystem::path> report;
    // Where the game lines, the summary and the "error:" lines go.
    std::FILE* out = stdout;
    // Whether the expert takes the HUD's double-score box when it is offered.
    bool doubleScoreBox = true;
    // Told a trace line (TraceLine) after each of the bot's actions has played out; none for no trace.
    std::function<void(const std::string&)> trace{};
    // Real seconds the bot lets the game run before each answer, for a person to follow (0: none).
    double pace = 0;
    // Seconds a rewarded video runs (the revive's, a prop's, the double-score box's): the games on the rules
    // alone spend them on their clock; the screens play the videos the SDK stand-in's settings give.
    double videoSeconds = 0;
};

// Plays whole games headless through the real screens and the real input path, on a fast clock of 1/16 s a
// frame: it follows the tutorial's hand on a new profile, drags and taps on the cells, uses props through the
// HUD's buttons, answers the game-over screen (revive once when offered, then Play), closes the ads and
// dialogs in its way, and checks the board after every action. Prints one line per game and a summary, an
// "error:" line for every fault found; the same seed plays the same games. Returns 0 when no fault was found,
// 1 otherwise.
int RunAutoplay(engine::Engine& engine, engine::HeadlessBackend& backend, const AutoplayOptions& options);
