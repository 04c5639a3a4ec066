#include "core/GameRandom.h"

#include "core/GameContext.h"

namespace {
// The seed given last, which a game that has not been seeded itself starts from.
std::uint64_t gLastSeed = 1;

// The view stream's seed: the game's seed mixed with a fixed constant, so the two streams differ.
std::uint64_t ViewSeed(std::uint64_t seed) { return seed ^ 0x9E3779B97F4A7C15ull; }
std::uint64_t BoxSeed(std::uint64_t seed) { return seed ^ 0xC2B2AE3D27D4EB4Full; }

// One game's streams, kept in its game context.
struct RandomStreams {
    std::uint64_t seed = gLastSeed;
    std::mt19937_64 game{seed};
    std::mt19937_64 view{ViewSeed(seed)};
    std::mt19937_64 box{BoxSeed(seed)};
};

RandomStreams& Streams() { return GameContext::Current().Part<RandomStreams>(); }

int RangeOf(std::mt19937_64& engine, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution, whose output differs between libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(engine() % span);
}

float ValueOf(std::mt19937_64& engine) { return static_cast<float>((engine() >> 40) * (1.0 / 16777216.0)); }
}  // namespace

std::mt19937_64& GameRandom::Engine() { return Streams().game; }

std::mt19937_64& GameRandom::ViewEngine() { return Streams().view; }

void GameRandom::Seed(std::uint64_t seed) {
    gLastSeed = seed;
    RandomStreams& streams = Streams();
    streams.seed = seed;
    streams.game.seed(seed);
    streams.view.seed(ViewSeed(seed));
    streams.box.seed(BoxSeed(seed));
}

std::uint64_t GameRandom::CurrentSeed() { return Streams().seed; }

int GameRandom::Range(int minInclusive, int maxExclusive) { return RangeOf(Engine(), minInclusive, maxExclusive); }

float GameRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float GameRandom::Value() { return ValueOf(Engine()); }

int GameRandom::ViewRange(int minInclusive, int maxExclusive) { return RangeOf(ViewEngine(), minInclusive, maxExclusive); }

float GameRandom::ViewValue() { return ValueOf(ViewEngine()); }

int GameRandom::BoxRange(int minInclusive, int maxExclusive) { return RangeOf(Streams().box, minInclusive, maxExclusive); }
