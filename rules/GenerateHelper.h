#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/RandomObject.h"
#include "rules/WeightedPick.h"

// The block generator: the weighted pick of levels and shapes that the tables feed.
class GenerateHelper {
public:
    // `count` candidates picked by weight, best key first. A count of 0 or less, or one that covers the whole
    // list, returns the list unchanged. A candidate of weight 0 is never picked, so fewer may come back.
    template <std::derived_from<RandomObject> T>
    static std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
        if (count <= 0 || static_cast<std::size_t>(count) >= list.size()) return list;
        std::vector<std::int32_t> weights;
        weights.reserve(list.size());
        for (const T& candidate : list) weights.push_back(candidate.mWeight);
        std::vector<T> picked;
        for (std::size_t position : WeightedPick::Pick(weights, count)) picked.push_back(list[position]);
        return picked;
    }
};
