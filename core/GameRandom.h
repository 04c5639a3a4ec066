#pragma once
#include <cstdint>
#include <random>

// The one random source of the game: every draw goes through it, so a seed replays a whole run. Each game
// (game context) draws from streams of its own; one that was never seeded starts from the seed given last,
// so a seed given before its engine is made is the game's.
class GameRandom {
public:
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1).
    static float Value();

    static std::mt19937_64& Engine();

    // The view stream, for draws that only change the look: seeded from the same seed but drawn apart, so
    // what is shown never shifts the game's own draws.
    static int ViewRange(int minInclusive, int maxExclusive);
    static float ViewValue();
    static std::mt19937_64& ViewEngine();

    // The box stream, for the waits of the HUD's double-score box alone: seeded from the same seed and drawn
    // apart from the others, so the waits a seed gives do not hang on how many looks the screens drew, and
    // a run on the rules alone draws the same waits.
    static int BoxRange(int minInclusive, int maxExclusive);
};
