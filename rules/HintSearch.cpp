/*
 * Finds a hint by trying moves out. Collect sorts the cells into alone blocks, bombs, pairs and
 * empty cells; TryAloneBlocks and TryPairs then move blocks to the empty cells on a copy of the
 * board's pointers and let GenerateHelper's flood fill tell whether a group of three or more
 * forms. The first success in ascending cell order is returned. Each trial is undone before the
 * next, so every trial starts from the real position.
 */
#include "rules/HintSearch.h"

#include <algorithm>

#include "rules/GenerateHelper.h"
#include "rules/Grid.h"

namespace {

struct Candidates {
    std::vector<int> aloneCommon;
    std::vector<int> bombs;
    std::vector<int> pairs;     // the lower cell of each pair
    std::vector<int> partners;  // the other cell of the pair at the same position
    std::vector<int> empties;
};

Candidates Collect(const MapsInfo& board) {
    Candidates found;
    for (int cell = 0; cell < BoardRules::kCellCount; ++cell) {
        const BlockInfo* info = board[cell];
        // A partner was already entered with its pair, so each pair counts once: for linked cells
        // 7 and 8, 7 goes into pairs and 8 into partners.
        if (std::find(found.partners.begin(), found.partners.end(), cell) != found.partners.end()) continue;
        if (info == nullptr) found.empties.push_back(cell);
        else if (info->mDir == 0) (info->mType == BlcokType::Common ? found.aloneCommon : found.bombs).push_back(cell);
        else {
            found.pairs.push_back(cell);
            found.partners.push_back(Grid::FindDirIndex(cell, info->GetBlockDir()));
        }
    }
    return found;
}

// The group at `from` on the scratch board when it has more than two cells, else nothing.
std::vector<int> GroupAt(const MapsInfo& scratch, int from) {
    std::vector<int> group;
    GenerateHelper::CheckMatchs(from, group, scratch);
    if (group.size() <= 2) group.clear();
    return group;
}

std::vector<int> TryAloneBlocks(MapsInfo& scratch, const Candidates& found) {
    for (int a : found.aloneCommon) {
        const BlockInfo* block = scratch[a];
        for (int e : found.empties) {
            scratch[e] = block;
            // The old cell must be emptied, or the block would count twice: moved from 6 to 7
            // beside an equal block on 8, it would seem to make three.
            scratch[a] = nullptr;
            const std::vector<int> group = GroupAt(scratch, e);
            scratch[e] = nullptr;
            scratch[a] = block;
            if (group.empty()) continue;
            std::vector<int> hint{a};
            // The target cell is left out because it is empty on the real board.
            for (int cell : group)
                if (cell != e) hint.push_back(cell);
            return hint;
        }
    }
    return {};
}

// The hint of a pair move whose group formed at `from`: the block that starts it, the group, and the other
// block of the pair when both are equal.
std::vector<int> PairHint(const std::vector<int>& group, int first, int second, int e, int landing, bool pairEqual) {
    std::vector<int> hint{first};
    for (int cell : group)
        if (cell != e && cell != landing) hint.push_back(cell);
    // An equal partner was counted at its landing cell, which the loop skips, so it is added at
    // the cell where it stands now.
    if (pairEqual && std::find(hint.begin(), hint.end(), second) == hint.end()) hint.push_back(second);
    return hint;
}

std::vector<int> TryPairs(MapsInfo& scratch, const Candidates& found) {
    for (std::size_t i = 0; i < found.pairs.size(); ++i) {
        const int p = found.pairs[i];
        const int q = found.partners[i];
        const BlockInfo* pairBlock = scratch[p];
        const BlockInfo* partnerBlock = q >= 0 ? scratch[q] : nullptr;
        if (partnerBlock == nullptr) continue;
        const BlockDir dir = pairBlock->GetBlockDir();
        const bool pairEqual = pairBlock->mLevel == partnerBlock->mLevel && pairBlock->mType == partnerBlock->mType;
        for (int e : found.empties) {
            // This test has to turn down an empty cell whose landing cell is off the board, since
            // landing is used as an index below.
            if (!BoardRules::IsCanPutOn(scratch, pairBlock, p, e)) continue;
            const int landing = Grid::FindDirIndex(e, dir);
            // Both old cells are emptied before the new ones are filled, because they may overlap:
            // a pair on 7 and 8 moved to 6 lands on 7. The undo below clears first and restores
            // last for the same reason.
            scratch[p] = nullptr;
            scratch[q] = nullptr;
            scratch[e] = pairBlock;
            scratch[landing] = partnerBlock;
            std::vector<int> hint;
            // The landing cell is checked only when no group forms at `e`; the roles then swap and
            // the hint starts with q.
            if (const std::vector<int> group = GroupAt(scratch, e); !group.empty())
                hint = PairHint(group, p, q, e, landing, pairEqual);
            else if (const std::vector<int> other = GroupAt(scratch, landing); !other.empty())
                hint = PairHint(other, q, p, e, landing, pairEqual);
            scratch[e] = nullptr;
            scratch[landing] = nullptr;
            scratch[p] = pairBlock;
            scratch[q] = partnerBlock;
            if (!hint.empty()) return hint;
        }
    }
    return {};
}

}  // namespace

std::vector<int> HintSearch::Find(const MapsInfo& board) {
    if (BoardRules::MapIsNull(board)) return {};
    MapsInfo scratch = board;
    const Candidates found = Collect(board);
    if (std::vector<int> hint = TryAloneBlocks(scratch, found); !hint.empty()) return hint;
    if (std::vector<int> hint = TryPairs(scratch, found); !hint.empty()) return hint;
    if (!found.bombs.empty()) return {found.bombs.front()};
    return {};
}
