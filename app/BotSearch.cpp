/*
 * Plays actions out on copies of the 5 by 5 board and picks the bot's next one from the results;
 * the novice alone draws by chance without a trial. SimulateMove and UseNumberProp hand the
 * touched cells to Resolve, which merges until nothing is left pending, while Blast settles bombs
 * and starts no merges. These change the board they are given, so the choosers copy it for each
 * trial. They do not check their input: a move must have passed CanMove, and a prop must aim at a
 * cell with a block.
 */
#include "app/BotSearch.h"

#include <algorithm>
#include <cstdint>
#include <limits>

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
// The board counts as crowded at this many empty cells or fewer.
constexpr int kCrowded = 5;
// The break-link prop is a free action: no opponent piece follows it.
constexpr double kFreeTurn = 70;

bool IsBomb(const BlockInfo& info) { return info.mType != BlcokType::Common; }

// The neighbour of every cell in every direction, as Grid::FindDirIndex gives it (-1 off the
// board), worked out once: the search asks for neighbours millions of times a game.
constexpr std::array<std::array<int, 4>, 25> kNeighbours = [] {
    std::array<std::array<int, 4>, 25> table{};
    for (int cell = 0; cell < 25; ++cell) {
        // Cells run row by row, five to a row: cell 7 is x 2, y 1, so its neighbours are 2 in
        // front, 12 behind, 6 to the left and 8 to the right.
        const int x = cell % 5, y = cell / 5;
        table[cell][static_cast<int>(BlockDir::Front)] = y > 0 ? cell - 5 : -1;
        table[cell][static_cast<int>(BlockDir::Back)] = y < 4 ? cell + 5 : -1;
        table[cell][static_cast<int>(BlockDir::Left)] = x > 0 ? cell - 1 : -1;
        table[cell][static_cast<int>(BlockDir::Right)] = x < 4 ? cell + 1 : -1;
    }
    return table;
}();

// The cell must be 0 to 24: a -1 from an earlier call must be caught before it is passed on.
int Neighbour(int cell, BlockDir dir) { return kNeighbours[cell][static_cast<int>(dir)]; }

// The first cell that holds a block, or -1.
int FirstBlock(const BotSearch::Board& board) {
    for (int cell = 0; cell < 25; ++cell)
        if (board[cell]) return cell;
    return -1;
}

// A whole number drawn evenly from 0 to count - 1.
int Pick(BotSearch::Random& random, std::size_t count) { return static_cast<int>(random() % count); }

int Count(const BotSearch::Board& board, bool empty) {
    int n = 0;
    // With empty set this counts the cells without a block, otherwise those with one.
    for (const auto& cell : board) n += cell.has_value() != empty ? 1 : 0;
    return n;
}

}  // namespace

// The first flagged direction in the order of Grid::kDirections decides. The cell returned is not
// checked for a block, and -1 can also mean that the flag points off the board.
int BotSearch::Partner(const Board& board, int index) {
    if (!board[index] || board[index]->mDir == 0) return -1;
    for (BlockDir dir : Grid::kDirections)
        if (board[index]->GetDirFlag(dir)) return Neighbour(index, dir);
    return -1;
}

// A linked pair moves as one, so both ends need room, and the cells they leave count as free. With
// 0 linked to 1 on its right, moving 0 to 1 is allowed if 2 is empty, since 1 is vacated by the
// partner; moving 0 to 4 fails because the partner would land off the board. The starting cell
// itself is not range-checked.
bool BotSearch::CanMove(const Board& board, int from, int to) {
    if (to < 0 || to >= 25 || !board[from]) return false;
    const int partner = Partner(board, from);
    if (board[to] && !(partner != -1 && to == partner)) return false;
    for (BlockDir dir : Grid::kDirections) {
        if (!board[from]->GetDirFlag(dir)) continue;
        const int landing = Neighbour(to, dir);
        if (landing < 0 || (board[landing] && landing != from)) return false;
    }
    return true;
}

void BotSearch::Empty(Board& board, int index) const {
    // The partner is found through this cell's own link flags, so it must be looked up before the
    // cell is reset; otherwise the other block would keep a link to nothing.
    const int partner = Partner(board, index);
    if (partner >= 0 && board[partner]) board[partner]->ClearDir();
    board[index].reset();
}

// Flood fill over touching common blocks of the same level, the start included; links play no
// part. The start cell must hold a block. A bomb gives an empty group, which is how Resolve comes
// to rest after making one.
BotSearch::Cells BotSearch::Group(const Board& board, int index) const {
    Cells group;
    const BlockInfo& start = *board[index];
    if (start.mType != BlcokType::Common) return group;
    Cells stack;
    stack.push_back(index);
    std::array<bool, 25> seen{};
    seen[index] = true;
    while (!stack.empty()) {
        const int cell = stack.cell[--stack.count];
        group.push_back(cell);
        for (BlockDir dir : Grid::kDirections) {
            const int next = Neighbour(cell, dir);
            if (next < 0 || seen[next] || !board[next]) continue;
            if (board[next]->mType != BlcokType::Common || board[next]->mLevel != start.mLevel) continue;
            // Marked when pushed, not when popped, so a cell reached from two sides enters the
            // stack once and no more than 25 cells pass through it.
            seen[next] = true;
            stack.push_back(next);
        }
    }
    return group;
}

// Takes the pending cell with the lowest level first, and the lowest index among equals, because
// an early merge can change what the later ones find. It ends because each pass uses up a pending
// cell, and a cell is put back only after a merge that removed at least two blocks.
BotSearch::Chain BotSearch::Resolve(Board& board, Cells pending, int combo) const {
    Chain chain{0, combo};
    std::sort(pending.cell.begin(), pending.cell.begin() + pending.count);
    while (!pending.empty()) {
        int best = -1;
        for (int cell : pending)
            if (board[cell] && (best < 0 || board[cell]->mLevel < board[best]->mLevel ||
                                (board[cell]->mLevel == board[best]->mLevel && cell < best)))
                best = cell;
        // What is still pending was emptied by earlier merges.
        if (best < 0) break;
        pending.erase(best);
        const Cells group = Group(board, best);
        if (group.size() < 3) continue;
        const int level = board[best]->mLevel;
        // Wide and saturating: the combo comes from the game, which may have read it from a damaged save.
        if (chain.combo < std::numeric_limits<int>::max()) ++chain.combo;
        // Three level 2 blocks at combo 0 raise the combo to 1 and score 2 * (1 + 3 - 1) * 10 =
        // 60. If the result then joins a group of four at level 3, the combo is 2 and adds 3 * (2
        // + 4 - 1) * 10 = 150, for 210 in all.
        const std::int64_t points = std::int64_t{level} * (std::int64_t{chain.combo} + static_cast<int>(group.size()) - 1) * 10;
        chain.score = static_cast<int>(std::min<std::int64_t>(chain.score + points, std::numeric_limits<int>::max()));
        for (int cell : group)
            if (cell != best) Empty(board, cell);
        // The surviving block becomes a new one, so its link is cut at both ends; the partner has
        // to be found before the flags are cleared.
        const int partner = Partner(board, best);
        if (partner >= 0 && board[partner]) board[partner]->ClearDir();
        BlockInfo& merged = *board[best];
        merged.ClearDir();
        // The circle test comes first: a group large enough for a line bomb still makes a circle
        // bomb when the next level is mBombCirLevel. The line bomb is always simulated as
        // horizontal.
        if (level + 1 == mBombCirLevel) {
            merged.mType = BlcokType::BombCir;
            merged.mLevel = static_cast<std::uint8_t>(mBombCirLevel);
        } else if (static_cast<int>(group.size()) >= mBombVerHorCount) {
            merged.mType = BlcokType::BombHor;
            merged.mLevel = 0;
        } else {
            merged.mLevel = static_cast<std::uint8_t>(level + 1);
        }
        // The result may touch blocks of its new level, so it is queued again to carry the chain
        // on.
        pending.push_back(best);
    }
    return chain;
}

int BotSearch::SimulateMove(Board& board, int from, int to, int combo) const {
    const int partner = Partner(board, from);
    const BlockInfo moving = *board[from];
    const int landing = partner >= 0 ? Neighbour(to, moving.GetBlockDir()) : -1;
    const std::optional<BlockInfo> partnerInfo = partner >= 0 ? board[partner] : std::nullopt;
    // Both ends are lifted before either is put down, since the new cells can overlap the old
    // ones. With 0 linked to 1 and a move to 1, the mover takes the partner's cell and the partner
    // goes to 2; clearing cell 1 after placing would wipe out the mover.
    board[from].reset();
    if (partner >= 0) board[partner].reset();
    board[to] = moving;
    if (landing >= 0) board[landing] = partnerInfo;
    Cells pending;
    pending.push_back(to);
    if (landing >= 0) pending.push_back(landing);
    return Resolve(board, pending, combo).score;
}

// Scores the bare level of each common block removed; caught bombs add nothing themselves, but
// their own blasts do. For a bomb at cell 7, a horizontal one covers 5 to 9 and a vertical one 2,
// 7, 12, 17 and 22.
int BotSearch::Blast(Board& board, int index) const {
    if (!board[index]) return 0;
    const BlockInfo bomb = *board[index];
    std::vector<int> area;
    const int x = index % 5, y = index / 5;
    if (bomb.mType == BlcokType::BombHor || bomb.mType == BlcokType::BombVer) {
        for (int i = 0; i < 5; ++i) area.push_back(bomb.mType == BlcokType::BombHor ? i + 5 * y : x + 5 * i);
    } else {
        // Circle and ultimate bombs alike take the 3 by 3 square, cut off at the edges: from
        // corner cell 0 it covers 0, 1, 5 and 6.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && x + dx < 5 && y + dy >= 0 && y + dy < 5) area.push_back(x + dx + 5 * (y + dy));
    }
    int score = 0;
    std::vector<std::pair<int, BlockInfo>> caught;
    // The bomb leaves the board before the blast, and caught ones leave it before their turn. Each
    // therefore goes off once, and two bombs in reach of each other cannot recurse without end.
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

// Rates the position alone, without the points scored on the way. Two adjacent unlinked level 2
// blocks on an otherwise empty board give 23 * 60 + 22 = 1402. Linked to each other they give 12
// less, as the link is charged at both ends.
double BotSearch::Evaluate(const Board& board) const {
    double value = kEmptyCell * Count(board, true);
    for (int cell = 0; cell < 25; ++cell) {
        if (!board[cell]) continue;
        if (IsBomb(*board[cell])) value += kStoredBomb;
        if (board[cell]->mDir != 0) value -= kLink;
        // Looking only behind and to the right meets each neighbouring pair once; all four
        // directions would count it twice.
        for (BlockDir dir : {BlockDir::Back, BlockDir::Right}) {
            const int next = Neighbour(cell, dir);
            if (next >= 0 && board[next] && !IsBomb(*board[cell]) && !IsBomb(*board[next]) &&
                board[next]->mLevel == board[cell]->mLevel)
                value += kEqualNeighbours;
        }
    }
    return value;
}

// Removes every other block of the aimed one's type and level without points, then raises the
// aimed block by one level. Resolve starts from combo + 1 and adds one more at the first merge:
// from combo 0, a level 2 block raised beside two joined level 3 blocks scores 3 * (2 + 3 - 1) *
// 10 = 120, as long as level 3 is below the circle level.
BotSearch::Chain BotSearch::UseNumberProp(Board& board, int cell, int combo) const {
    const BlockInfo aimed = *board[cell];
    for (int other = 0; other < 25; ++other)
        if (other != cell && board[other] && board[other]->mType == aimed.mType && board[other]->mLevel == aimed.mLevel)
            Empty(board, other);
    const int partner = Partner(board, cell);
    if (partner >= 0) board[partner]->ClearDir();
    board[cell]->ClearDir();
    if (aimed.mLevel + 1 == mBombCirLevel) {
        board[cell]->mType = BlcokType::BombCir;
        board[cell]->mLevel = static_cast<std::uint8_t>(mBombCirLevel);
    } else {
        board[cell]->mLevel = static_cast<std::uint8_t>(aimed.mLevel + 1);
    }
    Cells pending;
    pending.push_back(cell);
    return Resolve(board, pending, combo + 1);
}

// Counts linked blocks, not pairs, so one pair gives 2. Zero tells the choosers that the prop
// would change nothing.
int BotSearch::BreakLinks(Board& board) {
    int links = 0;
    for (auto& cell : board)
        if (cell && cell->mDir != 0) {
            cell->ClearDir();
            ++links;
        }
    return links;
}

// Bombs are not listed as movers, though one can travel as the partner of a common block. The
// fixed order by start and then target means that equal random draws pick equal moves.
std::vector<std::pair<int, int>> BotSearch::LegalMoves(const Board& board) {
    std::vector<std::pair<int, int>> moves;
    for (int from = 0; from < 25; ++from) {
        if (!board[from] || IsBomb(*board[from])) continue;
        for (int to = 0; to < 25; ++to)
            if (to != from && CanMove(board, from, to)) moves.emplace_back(from, to);
    }
    return moves;
}

const char* BotSearch::StrengthName(BotStrength strength) {
    switch (strength) {
        case BotStrength::Novice: return "novice";
        case BotStrength::Casual: return "casual";
        case BotStrength::Expert: return "expert";
    }
    return "expert";
}

std::optional<BotStrength> BotSearch::StrengthFromName(const std::string& name) {
    for (BotStrength strength : {BotStrength::Novice, BotStrength::Casual, BotStrength::Expert})
        if (name == StrengthName(strength)) return strength;
    return std::nullopt;
}

BotSearch::Action BotSearch::Choose(BotStrength strength, const Board& board, int combo, const std::array<int, 2>& props,
                                    Random& random) const {
    switch (strength) {
        case BotStrength::Novice: return ChooseNovice(board, random);
        case BotStrength::Casual: return ChooseCasual(board, combo, props, random);
        case BotStrength::Expert: break;
    }
    // The expert uses no random numbers, so equal boards, combos and props give equal actions.
    return Choose(board, combo, props);
}

BotSearch::Action BotSearch::ChooseNovice(const Board& board, Random& random) const {
    std::vector<int> bombs;
    for (int cell = 0; cell < 25; ++cell)
        if (board[cell] && IsBomb(*board[cell])) bombs.push_back(cell);
    const std::vector<std::pair<int, int>> moves = LegalMoves(board);
    // The coin is tossed only when there is a choice to make, so a board without bombs draws once a move.
    if (!bombs.empty() && (moves.empty() || Pick(random, 2) == 0))
        return {Action::Kind::Tap, bombs[Pick(random, bombs.size())], -1, GamePropType::Count, 0};
    // Together with the test above, this keeps Pick from being called with a count of 0, which
    // would divide by zero.
    if (moves.empty()) return {};
    const auto [from, to] = moves[Pick(random, moves.size())];
    return {Action::Kind::Move, from, to, GamePropType::Count, 0};
}

// Works down a fixed list and takes the first thing that applies: the move with the highest merge
// score, the number prop, the break-link prop, a bomb, then a random move. It weighs points alone
// and never looks at the position left behind.
BotSearch::Action BotSearch::ChooseCasual(const Board& board, int combo, const std::array<int, 2>& props, Random& random) const {
    const std::vector<std::pair<int, int>> moves = LegalMoves(board);
    Action best;
    for (const auto& [from, to] : moves) {
        Board after = board;
        const int score = SimulateMove(after, from, to, combo);
        if (score > 0 && score > best.value) best = {Action::Kind::Move, from, to, GamePropType::Count, static_cast<double>(score)};
    }
    if (best.kind != Action::Kind::None) return best;
    // No merge in sight: the prop on the number that crowds the board most, or the links undone.
    if (props[static_cast<int>(GamePropType::Number)] > 0) {
        // Counts equal blocks anywhere on the board, the aimed one included, because the prop
        // clears them wherever they are.
        auto copies = [&board](int cell) {
            int n = 0;
            for (const auto& other : board) n += other && !IsBomb(*other) && other->mLevel == board[cell]->mLevel ? 1 : 0;
            return n;
        };
        int aim = -1;
        for (int cell = 0; cell < 25; ++cell)
            if (board[cell] && !IsBomb(*board[cell]) && (aim < 0 || copies(cell) > copies(aim))) aim = cell;
        if (aim >= 0) return {Action::Kind::Prop, aim, -1, GamePropType::Number, 0};
    }
    if (props[static_cast<int>(GamePropType::Direction)] > 0) {
        Board after = board;
        // The prop acts on the whole board but still has to be used on a cell, so the first block
        // serves.
        if (BreakLinks(after) > 0) return {Action::Kind::Prop, FirstBlock(board), -1, GamePropType::Direction, 0};
    }
    int bomb = -1, cleared = 0;
    for (int cell = 0; cell < 25; ++cell) {
        if (!board[cell] || !IsBomb(*board[cell])) continue;
        Board after = board;
        Blast(after, cell);
        // Cells gained by the blast, the bomb's own included. Ties keep the lowest cell.
        const int gone = Count(after, true) - Count(board, true);
        if (bomb < 0 || gone > cleared) bomb = cell, cleared = gone;
    }
    if (bomb >= 0) return {Action::Kind::Tap, bomb, -1, GamePropType::Count, 0};
    if (moves.empty()) return {};
    const auto [from, to] = moves[Pick(random, moves.size())];
    return {Action::Kind::Move, from, to, GamePropType::Count, 0};
}

// Looks one action ahead: each candidate is worth its points plus the value of the board it
// leaves, less the price of a bomb or prop. The piece that may follow is not simulated.
BotSearch::Action BotSearch::Choose(const Board& board, int combo, const std::array<int, 2>& props) const {
    Action best;
    auto consider = [&best](Action candidate) {
        // The first candidate is taken whatever its value, since values can be negative. Later
        // ones must be strictly better, so ties go to the earlier one: moves and taps before
        // props.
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
            const Chain chain = UseNumberProp(after, cell, combo);
            consider({Action::Kind::Prop, cell, -1, GamePropType::Number, chain.score + Evaluate(after) - propCost});
        }
    }
    if (props[static_cast<int>(GamePropType::Direction)] > 0) {
        Board after = board;
        const int aim = FirstBlock(board);
        // With room on the board the net price is 220 - 70 = 150, against 6 regained per freed
        // block; on a crowded board the prop is 70 ahead instead.
        if (BreakLinks(after) > 0 && aim >= 0)
            consider({Action::Kind::Prop, aim, -1, GamePropType::Direction, Evaluate(after) + kFreeTurn - propCost});
    }
    return best;
}
