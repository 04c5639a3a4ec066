#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The weighted pick of the generator, on bare weights: every candidate of non-zero weight gets the key
// weight + a random draw from [0, total - 1), and the best keys win. Not proportional: the heavier candidate
// wins more often, yet every positive weight keeps some chance.
class WeightedPick {
public:
    // Positions of `count` candidates with the best keys, best first; only the positive-weight candidates
    // when fewer than `count` have a positive weight. One draw from GameRandom per non-zero candidate.
    static std::vector<std::size_t> Pick(std::span<const std::int32_t> weights, int count);
};
