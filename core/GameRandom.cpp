#include "core/GameRandom.h"

namespace {
std::uint64_t g_seed = 1;

// The view stream's seed: the game's seed mixed with a fixed constant, so the two streams differ.
std::uint64_t ViewSeed(std::uint64_t seed) { return seed ^ 0x9E3779B97F4A7C15ull; }

int RangeOf(std::mt19937_64& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution, whose output differs between libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(engine() % span);
}

float ValueOf(std::mt19937_64& engine) { return static_cast<float>((engine() >> 40) * (1.0 / 16777216.0)); }
}  // namespace

std::mt19937_64& GameRandom::Engine() {
    static std::mt19937_64 engine(g_seed);
    return engine;
}

std::mt19937_64& GameRandom::ViewEngine() {
    static std::mt19937_64 engine(ViewSeed(g_seed));
    return engine;
}

void GameRandom::Seed(std::uint64_t seed) {
    g_seed = seed;
    Engine().seed(seed);
    ViewEngine().seed(ViewSeed(seed));
}

std::uint64_t GameRandom::CurrentSeed() { return g_seed; }

int GameRandom::Range(int minInclusive, int maxExclusive) { return RangeOf(Engine(), minInclusive, maxExclusive); }

float GameRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float GameRandom::Value() { return ValueOf(Engine()); }

int GameRandom::ViewRange(int minInclusive, int maxExclusive) { return RangeOf(ViewEngine(), minInclusive, maxExclusive); }

float GameRandom::ViewValue() { return ValueOf(ViewEngine()); }
