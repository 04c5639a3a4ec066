#pragma once
#include <cstdint>
#include <random>

// One seedable sequence of draws.
class RandomStream {
public:
    void Seed(std::uint64_t seed) { mEngine.seed(seed); }
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1).
    float Value();
    std::mt19937_64& Engine() { return mEngine; }

private:
    std::mt19937_64 mEngine{1};
};

// The one random source of the game: every draw goes through it, so a seed replays a whole run.
// The rules draw from the main stream (the static calls); draws that only change the look draw
// from View(), seeded from the same seed, so a new view feature never shifts the rules' draws.
class GameRandom {
public:
    // Seeds both streams.
    static void Seed(std::uint64_t seed);
    static std::uint64_t CurrentSeed();

    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1).
    static float Value();

    static std::mt19937_64& Engine();
    // The stream of draws that only change the look (which tree grows, how long a box waits).
    static RandomStream& View();
};
