#include "core/GameRandom.h"

namespace {
std::uint64_t g_seed = 1;
}

std::mt19937_64& GameRandom::Engine() {
    static std::mt19937_64 engine(g_seed);
    return engine;
}

void GameRandom::Seed(std::uint64_t seed) {
    g_seed = seed;
    Engine().seed(seed);
}

std::uint64_t GameRandom::CurrentSeed() { return g_seed; }

int GameRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution, whose output differs between libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(Engine()() % span);
}

float GameRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float GameRandom::Value() {
    return static_cast<float>((Engine()() >> 40) * (1.0 / 16777216.0));
}
