#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/BoardRules.h"
#include "rules/GenerateData.h"
#include "rules/RandomObject.h"
#include "rules/WeightedPick.h"

// The block generator: the opening board and the opponent's pieces, drawn by the tuned tables, and the
// weighted pick those tables feed.
class GenerateHelper {
public:
    // The opponent's piece for the score on the given empty cells (by index), its anchor (or single block) first;
    // nothing when no cell is empty or the tables give nothing.
    static std::vector<GenerateData> GetGenerateDataByScore(int score, const std::vector<int>& levelTiles);
    // The same for a given count of games played, without a profile to ask.
    static std::vector<GenerateData> GetGenerateDataByScore(int score, const std::vector<int>& emptyCells, int playCount);
    // The opening board of `count` blocks on the given cells (by index): a pair, a third block of the pair's level,
    // then the others, with no group of three equal blocks.
    static std::vector<GenerateData> GeInitGenerateDataNew(int count, const std::vector<int>& levelTiles);
    // The same for a given count of games played, without a profile to ask.
    static std::vector<GenerateData> GeInitGenerateDataNew(int count, const std::vector<int>& cells, int playCount);
    // A position in `maps` whose cell can take `info` without it joining a group of more than two equal
    // levels on the scratch board, drawn uniformly; -1 when there is none.
    static int GetGenerateIndex(const std::vector<int>& maps, MapsInfo& blockInfs, const BlockInfo* info);
    // Whether the scratch-board group at index has more than two cells.
    static bool isMatch(int index, const MapsInfo& mapsInfo);
    // Flood fill on a scratch board, where two cells are equal when both hold a record of the same level.
    static void CheckMatchs(int index, std::vector<int>& matchs, const MapsInfo& mapsInfo);
    // The neighbour of a cell in a direction, or -1 off the board.
    static int FindDirIndex(int index, BlockDir dir);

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
