#pragma once
#include <cstdint>

// How a bot run seeds its games, shared by every way of playing them so that one seed plays the same games.
namespace botseeds {

// The seed of the game's random source at the start of game number `game` of a run.
constexpr std::uint64_t GameSeed(std::uint64_t seed, int game) {
    return seed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(game);
}

// The bot's own choices draw from a stream of their own, seeded apart from the game's.
constexpr std::uint64_t ChoiceSeed(std::uint64_t seed, int game) { return GameSeed(seed, game) ^ 0xB0775EEDB0775EEDull; }

// A game still going after this many actions is restarted and reported as unfinished (tables too kind to
// ever end a game), so a run always ends.
constexpr int kMaxMoves = 5000;

}  // namespace botseeds
