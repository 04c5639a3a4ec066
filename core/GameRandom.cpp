#include "core/GameRandom.h"

namespace {

std::uint64_t g_seed = 1;
// Mixed into the seed of the view stream so the two streams never run in step.
constexpr std::uint64_t kViewSalt = 0x9E3779B97F4A7C15ull;

RandomStream& Rules() {
    static RandomStream stream = [] {
        RandomStream made;
        made.Seed(g_seed);
        return made;
    }();
    return stream;
}

}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with uniform_int_distribution, whose output differs between libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return minInclusive + static_cast<int>(mEngine() % span);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float RandomStream::Value() { return static_cast<float>((mEngine() >> 40) * (1.0 / 16777216.0)); }

std::mt19937_64& GameRandom::Engine() { return Rules().Engine(); }

RandomStream& GameRandom::View() {
    static RandomStream stream = [] {
        RandomStream made;
        made.Seed(g_seed ^ kViewSalt);
        return made;
    }();
    return stream;
}

void GameRandom::Seed(std::uint64_t seed) {
    g_seed = seed;
    Rules().Seed(seed);
    View().Seed(seed ^ kViewSalt);
}

std::uint64_t GameRandom::CurrentSeed() { return g_seed; }

int GameRandom::Range(int minInclusive, int maxExclusive) { return Rules().Range(minInclusive, maxExclusive); }

float GameRandom::Range(float minInclusive, float maxInclusive) { return Rules().Range(minInclusive, maxInclusive); }

float GameRandom::Value() { return Rules().Value(); }
