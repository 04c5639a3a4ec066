#include "rules/WeightedPick.h"

#include <algorithm>
#include <limits>

#include "core/GameRandom.h"

std::vector<std::size_t> WeightedPick::Pick(std::span<const std::int32_t> weights, int count) {
    std::int64_t total = 0;
    for (std::int32_t weight : weights) total += weight;
    // Each candidate's key is its weight plus a draw from [0, total - 1); tables keep the total far below
    // the int range, so clamping it only guards against hostile weights.
    const std::int64_t drawSpan = std::min<std::int64_t>(total - 1, std::numeric_limits<int>::max());

    struct Keyed {
        std::size_t position;
        std::int64_t key;
    };
    std::vector<Keyed> keyed;
    std::size_t positiveCount = 0;
    for (std::size_t position = 0; position < weights.size(); ++position) {
        const std::int32_t weight = weights[position];
        if (weight == 0) continue;
        if (weight > 0) ++positiveCount;
        const std::int64_t draw = drawSpan > 0 ? GameRandom::Range(0, static_cast<int>(drawSpan)) : 0;
        keyed.push_back({position, weight + draw});
    }
    // A stable order keeps a seeded run identical on every standard library.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });

    std::vector<std::size_t> picked;
    if (positiveCount < static_cast<std::size_t>(count)) {
        for (const Keyed& entry : keyed)
            if (weights[entry.position] > 0) picked.push_back(entry.position);
        return picked;
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) picked.push_back(keyed[i].position);
    return picked;
}
