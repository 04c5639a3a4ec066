/*
 * Draws blocks at random in two ways: a piece of one or two blocks for a score, and a whole
 * opening board. The piece path first finds where a pair would fit, rules out the shapes that fit
 * nowhere, then draws shape, levels and cell. The opening path lays a linked pair, then places the
 * other blocks one by one on a scratch board, where a flood fill turns down cells that would
 * complete a group of three. Reordering the GameRandom draws changes what a seeded run produces.
 */
#include "rules/GenerateHelper.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "core/PlayerData.h"
#include "engine/Log.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"

namespace {

// The profile's count of games started; generation runs only in a scene that has the profile.
int GamePlayCount() {
    const PlayerData* profile = PlayerData::Instance();
    return profile != nullptr ? profile->GamePlayCount() : 0;
}

// A copy of a drawn block on a cell, with the given link bits.
GenerateData Block(const BlockInfo& info, int index, std::int32_t dir) {
    GenerateData data;
    data.mBlcokInfo = info;
    data.mBlcokInfo.SetDir(dir);
    data.index = index;
    return data;
}

}  // namespace

std::vector<GenerateData> GenerateHelper::GetGenerateDataByScore(int score, const std::vector<int>& emptyCells) {
    return GetGenerateDataByScore(score, emptyCells, GamePlayCount());
}

std::vector<GenerateData> GenerateHelper::GetGenerateDataByScore(int score, const std::vector<int>& emptyCells, int playCount) {
    if (emptyCells.empty()) {
        engine::Debug::LogError("已经没有空位了");
        return {};
    }
    // A lookup by cell, so that the neighbour test below needs no search through emptyCells.
    std::array<bool, BoardRules::kCellCount> empty{};
    for (int cell : emptyCells)
        if (BoardRules::IsCell(cell)) empty[cell] = true;
    // Looking only Right and Back lists each possible pair once, under its left or upper cell: if
    // just 7 and 8 are empty, the pair appears under 7 alone.
    auto pairAnchors = [&](BlockDir dir) {
        std::vector<int> anchors;
        for (int cell : emptyCells) {
            const int neighbour = FindDirIndex(cell, dir);
            if (neighbour >= 0 && empty[neighbour]) anchors.push_back(cell);
        }
        return anchors;
    };
    const std::vector<int> horizontalAnchors = pairAnchors(BlockDir::Right);
    const std::vector<int> verticalAnchors = pairAnchors(BlockDir::Back);

    // Shapes without an anchor are ruled out before the draw, so that the draw goes to a shape
    // that can be placed.
    std::vector<ShapeType> excluded;
    if (verticalAnchors.empty()) excluded.push_back(ShapeType::TwoVertical);
    if (horizontalAnchors.empty()) excluded.push_back(ShapeType::TwoHorizontal);
    const ShapeType shape = CommonFunction::GetShapeByScore(score, excluded, playCount);
    const auto levels = CommonFunction::GetBlockInfoByScore(score, shape != ShapeType::One ? 2 : 1, playCount);
    if (!levels) return {};

    // The number of levels decides here, not the shape: a single level gives an unlinked block on
    // any of the given cells.
    if (levels->size() == 1) {
        const int cell = emptyCells[GameRandom::Range(0, static_cast<int>(emptyCells.size()))];
        return {Block((*levels)[0], cell, 0)};
    }
    if (levels->size() != 2) return {};
    const BlockDir dir = shape == ShapeType::TwoVertical ? BlockDir::Back : BlockDir::Right;
    const std::vector<int>& anchors = dir == BlockDir::Back ? verticalAnchors : horizontalAnchors;
    if (anchors.empty()) {
        // Only a shape table listing a shape twice can draw a pair that fits nowhere.
        engine::Debug::LogError("GetGenerateDataByScore no cell for shape = " + std::to_string(static_cast<int>(shape)));
        return {};
    }
    const int anchor = anchors[GameRandom::Range(0, static_cast<int>(anchors.size()))];
    // The two link bits face each other, as Grid::LinkStands demands. For anchor 7 and Right, the
    // second block goes on 8 with the Left bit.
    return {Block((*levels)[0], anchor, Grid::Bit(dir)), Block((*levels)[1], FindDirIndex(anchor, dir), Grid::Bit(Grid::Opposite(dir)))};
}

std::vector<GenerateData> GenerateHelper::GeInitGenerateDataNew(int count, const std::vector<int>& cells) {
    return GeInitGenerateDataNew(count, cells, GamePlayCount());
}

std::vector<GenerateData> GenerateHelper::GeInitGenerateDataNew(int count, const std::vector<int>& cells, int playCount) {
    std::vector<int> free = cells;
    int first = 0, second = 0;
    BlockDir dir = BlockDir::Back;
    // Even odds choose a vertical or a horizontal pair. The vertical one draws y from 0 to 3 so
    // that the row below exists: x = 2, y = 3 gives cells 17 and 22.
    if (GameRandom::Range(0, 2) == 0) {
        const int x = GameRandom::Range(0, GlobalConst::MAP_WIDE);
        const int y = GameRandom::Range(0, GlobalConst::MAP_HIGHT - 1);
        first = x + GlobalConst::MAP_WIDE * y;
        second = first + GlobalConst::MAP_WIDE;
    } else {
        // Here x stops at 3, because first + 1 would otherwise wrap into the next row.
        const int x = GameRandom::Range(0, GlobalConst::MAP_WIDE - 1);
        const int y = GameRandom::Range(0, GlobalConst::MAP_HIGHT);
        first = x + GlobalConst::MAP_WIDE * y;
        second = first + 1;
        dir = BlockDir::Right;
    }
    // Without this a later block could be put on top of the pair.
    std::erase(free, first);
    std::erase(free, second);

    const auto base = CommonFunction::GetBlockInfoByScore(0, 1, playCount);
    if (!base || base->empty()) return {};
    // The pair and the third block of its level make three, so a count of 7 asks for 4 others.
    const std::vector<BlockInfo> others = ConfigManager::Instance()->NumberLevelData.GetBlockInfoByScore(0, count - 3);

    std::vector<GenerateData> board{Block(base->front(), first, Grid::Bit(dir)), Block(base->front(), second, Grid::Bit(Grid::Opposite(dir)))};
    // The scratch board points into `records`, one slot per cell, so it stays valid while `board` grows.
    std::array<BlockInfo, BoardRules::kCellCount> records{};
    MapsInfo scratch{};
    records[first] = board[0].mBlcokInfo;
    records[second] = board[1].mBlcokInfo;
    scratch[first] = &records[first];
    scratch[second] = &records[second];

    // The third block of the pair's level is placed first. It can't touch the pair, since that
    // would make a group of three.
    std::vector<BlockInfo> placing{base->front()};
    placing.insert(placing.end(), others.begin(), others.end());
    for (const BlockInfo& info : placing) {
        // The result is a position in `free`, not a cell; both the lookup and the erase below
        // depend on that.
        const int position = GetGenerateIndex(free, scratch, &info);
        if (position < 0) {
            engine::Debug::LogError("GeInitGenerateDataNew no free cell for level = " + std::to_string(info.mLevel));
            // A block that fits nowhere is left out, so the board may hold fewer than `count`
            // blocks.
            continue;
        }
        const int cell = free[position];
        records[cell] = info;
        records[cell].ClearDir();
        scratch[cell] = &records[cell];
        free.erase(free.begin() + position);
        board.push_back(Block(info, cell, 0));
    }
    return board;
}

int GenerateHelper::GetGenerateIndex(const std::vector<int>& maps, MapsInfo& blockInfs, const BlockInfo* info) {
    std::vector<int> positions;
    for (int position = 0; position < static_cast<int>(maps.size()); ++position) {
        const int cell = maps[position];
        if (!BoardRules::IsCell(cell)) continue;
        // The block stands on the cell only for the test and is then replaced by null, so `maps`
        // must list only cells that are empty on the scratch board. The test also catches a block
        // that joins two others: with equal levels on 6 and 8, cell 7 is turned down.
        blockInfs[cell] = info;
        if (!isMatch(cell, blockInfs)) positions.push_back(position);
        blockInfs[cell] = nullptr;
    }
    if (positions.empty()) return -1;
    return positions[GameRandom::Range(0, static_cast<int>(positions.size()))];
}

bool GenerateHelper::isMatch(int index, const MapsInfo& mapsInfo) {
    std::vector<int> matchs;
    CheckMatchs(index, matchs, mapsInfo);
    return matchs.size() > 2;
}

// Depth-first search in which `matchs` is both the result and the record of visited cells, so a
// caller starts with it empty. A cell without an equal neighbour adds nothing, not even itself.
// With equal levels on 6, 7 and 8, a start at 7 gives 7, 6, 8.
void GenerateHelper::CheckMatchs(int index, std::vector<int>& matchs, const MapsInfo& mapsInfo) {
    auto equal = [&](int a, int b) {
        return mapsInfo[a] != nullptr && mapsInfo[b] != nullptr && mapsInfo[a]->mLevel == mapsInfo[b]->mLevel;
    };
    int neighbours[4];
    bool anyEqual = false;
    for (int d = 0; d < 4; ++d) {
        neighbours[d] = FindDirIndex(index, Grid::kDirections[d]);
        if (neighbours[d] >= 0 && equal(neighbours[d], index)) anyEqual = true;
        else neighbours[d] = -1;
    }
    if (!anyEqual) return;
    if (std::find(matchs.begin(), matchs.end(), index) == matchs.end()) matchs.push_back(index);
    // Each neighbour is looked up again just before its call, because an earlier call may have
    // reached it by another way, as in a square of four equal blocks.
    for (int neighbour : neighbours)
        if (neighbour >= 0 && std::find(matchs.begin(), matchs.end(), neighbour) == matchs.end())
            CheckMatchs(neighbour, matchs, mapsInfo);
}

int GenerateHelper::FindDirIndex(int index, BlockDir dir) { return Grid::FindDirIndex(index, dir); }
