#include "app/BotSearch.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "rules/Grid.h"

namespace {

// What an empty cell, a pair of equal neighbours, a bomb in store and a link are worth to the bot.
constexpr double kEmptyCell = 60;
constexpr double kEqualNeighbours = 22;
constexpr double kStoredBomb = 45;
constexpr double kLink = 6;
// A bomb or prop spent is gone; a prop may still be spent freely once the board is crowded.
constexpr double kBombCost = 90;
constexpr double kPropCost = 220;
constexpr int kCrowded = 5;
// The break-link prop is a free action: no opponent piece follows it.
constexpr double kFreeTurn = 70;

bool IsBomb(const BlockInfo& info) { return info.mType != BlcokType::Common; }

int Count(const BotSearch::Board& board, bool empty) {
    int n = 0;
    for (const auto& cell : board) n += cell.has_value() != empty ? 1 : 0;
    return n;
}

}  // namespace

int BotSearch::Partner(const Board& board, int index) {
    if (!board[index] || board[index]->mDir == 0) return -1;
    for (BlockDir dir : Grid::kDirections)
        if (board[index]->GetDirFlag(dir)) return CommonFunction::FindDirIndex(index, dir);
    return -1;
}

bool BotSearch::CanMove(const Board& board, int from, int to) {
    if (to < 0 || to >= 25 || !board[from]) return false;
    const int partner = Partner(board, from);
    if (board[to] && !(partner != -1 && to == partner)) return false;
    for (BlockDir dir : Grid::kDirections) {
        if (!board[from]->GetDirFlag(dir)) continue;
        const int landing = CommonFunction::FindDirIndex(to, dir);
        if (landing < 0 || (board[landing] && landing != from)) return false;
    }
    return true;
}

void BotSearch::Empty(Board& board, int index) const {
    const int partner = Partner(board, index);
    if (partner >= 0 && board[partner]) board[partner]->ClearDir();
    board[index].reset();
}

std::vector<int> BotSearch::Group(const Board& board, int index) const {
    std::vector<int> group;
    const BlockInfo& start = *board[index];
    if (start.mType != BlcokType::Common) return group;
    std::vector<int> stack{index};
    std::array<bool, 25> seen{};
    seen[index] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        group.push_back(cell);
        for (BlockDir dir : Grid::kDirections) {
            const int next = CommonFunction::FindDirIndex(cell, dir);
            if (next < 0 || seen[next] || !board[next]) continue;
            if (board[next]->mType != BlcokType::Common || board[next]->mLevel != start.mLevel) continue;
            seen[next] = true;
            stack.push_back(next);
        }
    }
    return group;
}

BotSearch::Chain BotSearch::Resolve(Board& board, std::vector<int> pending, int combo) const {
    Chain chain{0, combo};
    std::sort(pending.begin(), pending.end());
    while (!pending.empty()) {
        int best = -1;
        for (int cell : pending)
            if (board[cell] && (best < 0 || board[cell]->mLevel < board[best]->mLevel ||
                                (board[cell]->mLevel == board[best]->mLevel && cell < best)))
                best = cell;
        if (best < 0) break;
        pending.erase(std::find(pending.begin(), pending.end(), best));
        const std::vector<int> group = Group(board, best);
        if (group.size() < 3) continue;
        const int level = board[best]->mLevel;
        ++chain.combo;
        chain.score += level * (chain.combo + static_cast<int>(group.size()) - 1) * 10;
        for (int cell : group)
            if (cell != best) Empty(board, cell);
        const int partner = Partner(board, best);
        if (partner >= 0 && board[partner]) board[partner]->ClearDir();
        BlockInfo& merged = *board[best];
        merged.ClearDir();
        if (level + 1 == mBombCirLevel) {
            merged.mType = BlcokType::BombCir;
            merged.mLevel = static_cast<std::uint8_t>(mBombCirLevel);
        } else if (static_cast<int>(group.size()) >= mBombVerHorCount) {
            merged.mType = BlcokType::BombHor;
            merged.mLevel = 0;
        } else {
            merged.mLevel = static_cast<std::uint8_t>(level + 1);
        }
        pending.push_back(best);
    }
    return chain;
}

int BotSearch::SimulateMove(Board& board, int from, int to, int combo) const {
    const int partner = Partner(board, from);
    const BlockInfo moving = *board[from];
    const int landing = partner >= 0 ? CommonFunction::FindDirIndex(to, moving.GetBlockDir()) : -1;
    const std::optional<BlockInfo> partnerInfo = partner >= 0 ? board[partner] : std::nullopt;
    board[from].reset();
    if (partner >= 0) board[partner].reset();
    board[to] = moving;
    if (landing >= 0) board[landing] = partnerInfo;
    std::vector<int> pending{to};
    if (landing >= 0) pending.push_back(landing);
    return Resolve(board, pending, combo).score;
}

int BotSearch::Blast(Board& board, int index) const {
    if (!board[index]) return 0;
    const BlockInfo bomb = *board[index];
    std::vector<int> area;
    const int x = index % 5, y = index / 5;
    if (bomb.mType == BlcokType::BombHor || bomb.mType == BlcokType::BombVer) {
        for (int i = 0; i < 5; ++i) area.push_back(bomb.mType == BlcokType::BombHor ? i + 5 * y : x + 5 * i);
    } else {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < 5 && y + dy >= 0 && y + dy < 5) area.push_back(x + dx + 5 * (y + dy));
    }
    int score = 0;
    std::vector<std::pair<int, BlockInfo>> caught;
    board[index].reset();
    for (int cell : area) {
        if (!board[cell]) continue;
        if (IsBomb(*board[cell])) caught.emplace_back(cell, *board[cell]);
        else score += board[cell]->mLevel;
        Empty(board, cell);
    }
    // Caught bombs go off in turn, each from its own cell.
    for (const auto& [cell, info] : caught) {
        board[cell] = info;
        score += Blast(board, cell);
    }
    return score;
}

double BotSearch::Evaluate(const Board& board) const {
    double value = kEmptyCell * Count(board, true);
    for (int cell = 0; cell < 25; ++cell) {
        if (!board[cell]) continue;
        if (IsBomb(*board[cell])) value += kStoredBomb;
        if (board[cell]->mDir != 0) value -= kLink;
        for (BlockDir dir : {BlockDir::Back, BlockDir::Right}) {
            const int next = CommonFunction::FindDirIndex(cell, dir);
            if (next >= 0 && board[next] && !IsBomb(*board[cell]) && !IsBomb(*board[next]) &&
                board[next]->mLevel == board[cell]->mLevel)
                value += kEqualNeighbours;
        }
    }
    return value;
}

BotSearch::Action BotSearch::Choose(const Board& board, int combo, const std::array<int, 2>& props) const {
    Action best;
    auto consider = [&best](Action candidate) {
        if (best.kind == Action::Kind::None || candidate.value > best.value) best = candidate;
    };
    const bool crowded = Count(board, true) <= kCrowded;
    for (int from = 0; from < 25; ++from) {
        if (!board[from]) continue;
        if (IsBomb(*board[from])) {
            Board after = board;
            const int score = Blast(after, from);
            consider({Action::Kind::Tap, from, -1, GamePropType::Count, score + Evaluate(after) - kBombCost});
            continue;
        }
        for (int to = 0; to < 25; ++to) {
            if (to == from || !CanMove(board, from, to)) continue;
            Board after = board;
            const int score = SimulateMove(after, from, to, combo);
            consider({Action::Kind::Move, from, to, GamePropType::Count, score + Evaluate(after)});
        }
    }
    const double propCost = crowded ? 0 : kPropCost;
    if (props[static_cast<int>(GamePropType::Number)] > 0) {
        for (int cell = 0; cell < 25; ++cell) {
            if (!board[cell] || IsBomb(*board[cell])) continue;
            Board after = board;
            const BlockInfo aimed = *board[cell];
            for (int other = 0; other < 25; ++other)
                if (other != cell && after[other] && after[other]->mType == aimed.mType && after[other]->mLevel == aimed.mLevel)
                    Empty(after, other);
            const int partner = Partner(after, cell);
            if (partner >= 0) after[partner]->ClearDir();
            after[cell]->ClearDir();
            if (aimed.mLevel + 1 == mBombCirLevel) {
                after[cell]->mType = BlcokType::BombCir;
                after[cell]->mLevel = static_cast<std::uint8_t>(mBombCirLevel);
            } else {
                after[cell]->mLevel = static_cast<std::uint8_t>(aimed.mLevel + 1);
            }
            const Chain chain = Resolve(after, {cell}, combo + 1);
            consider({Action::Kind::Prop, cell, -1, GamePropType::Number, chain.score + Evaluate(after) - propCost});
        }
    }
    if (props[static_cast<int>(GamePropType::Direction)] > 0) {
        Board after = board;
        int links = 0;
        for (auto& cell : after)
            if (cell && cell->mDir != 0) {
                cell->ClearDir();
                ++links;
            }
        const int aim = static_cast<int>(std::find_if(board.begin(), board.end(), [](const auto& c) { return c.has_value(); }) - board.begin());
        if (links > 0 && aim < 25)
            consider({Action::Kind::Prop, aim, -1, GamePropType::Direction, Evaluate(after) + kFreeTurn - propCost});
    }
    return best;
}
