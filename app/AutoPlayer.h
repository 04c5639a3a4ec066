#pragma once
#include <cstdint>
#include <cstdio>

namespace engine {
class Engine;
class HeadlessBackend;
}  // namespace engine

// Plays `games` whole games headless through the real input path (pointer presses, drags and releases on
// the cells, taps on bombs and prop cells) on a fast clock of 0.05 s a frame, checking the board after every move. Prints one line per game
// and a summary on standard output, an "error:" line for every fault found; the same seed plays the same
// games. The lines go to out (standard output by default). Returns 0 when no fault was found, 1 otherwise.
int RunAutoplay(engine::Engine& engine, engine::HeadlessBackend& backend, int games, std::uint64_t seed,
                std::FILE* out = stdout);
