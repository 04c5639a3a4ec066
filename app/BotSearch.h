#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "rules/BlockInfo.h"
#include "rules/BlockTypes.h"

// How well the bot plays: a novice moves at random, a casual player takes the best merge in sight, an expert
// searches every action.
enum class BotStrength { Novice, Casual, Expert };

// The bot's judgement: a one-ply search over every move, bomb tap and prop use, each simulated with its
// whole merge chain on a scratch copy of the board and scored by points won and the board it leaves; and the
// plainer choices of the weaker strengths.
class BotSearch {
public:
    // A scratch board: the records of the 25 cells, none for an empty cell.
    using Board = std::array<std::optional<BlockInfo>, 25>;

    // One action of the player's turn.
    struct Action {
        enum class Kind { None, Move, Tap, Prop } kind = Kind::None;
        int cell = -1;    // the pressed, tapped or aimed cell
        int target = -1;  // where a moved block lands
        GamePropType prop = GamePropType::Count;
        double value = 0;
    };

    // The bot's own random source: its choices never draw from the game's.
    using Random = std::mt19937_64;

    BotSearch(int bombCirLevel, int bombVerHorCount) : mBombCirLevel(bombCirLevel), mBombVerHorCount(bombVerHorCount) {}

    // The strength's name as the command line spells it ("novice", "casual", "expert").
    static const char* StrengthName(BotStrength strength);
    // The strength of a name; none for an unknown name.
    static std::optional<BotStrength> StrengthFromName(const std::string& name);

    // The action of a player of that strength, for the board, the combo counter and the props at hand (by
    // GamePropType); None when nothing can be done.
    Action Choose(BotStrength strength, const Board& board, int combo, const std::array<int, 2>& props, Random& random) const;
    // The expert's action: the best of every move, tap and prop use.
    Action Choose(const Board& board, int combo, const std::array<int, 2>& props) const;
    // The novice's action: a bomb tapped half the time when there is one, else a random legal move.
    Action ChooseNovice(const Board& board, Random& random) const;
    // The casual player's action: the move that merges for the most points; else a prop when one is at hand;
    // else the bomb that clears most; else a random legal move.
    Action ChooseCasual(const Board& board, int combo, const std::array<int, 2>& props, Random& random) const;
    // Carries a move out on the board with its whole chain; returns the points it scores.
    int SimulateMove(Board& board, int from, int to, int combo) const;
    // Whether a move of the block on from to to is allowed.
    static bool CanMove(const Board& board, int from, int to);
    // Every legal move of a Common block, as (from, to), in cell order.
    static std::vector<std::pair<int, int>> LegalMoves(const Board& board);
    // The partner's cell of the block on index, or -1.
    static int Partner(const Board& board, int index);

private:
    struct Chain {
        int score = 0;
        int combo = 0;
    };
    // A few cells held without allocating, for the search's inner loops: a group, the cells to examine.
    struct Cells {
        std::array<int, 25> cell{};
        int count = 0;
        void push_back(int index) { cell[count++] = index; }
        void erase(int index) {
            int* at = std::find(cell.data(), cell.data() + count, index);
            std::copy(at + 1, cell.data() + count, at);
            --count;
        }
        const int* begin() const { return cell.data(); }
        const int* end() const { return cell.data() + count; }
        std::size_t size() const { return static_cast<std::size_t>(count); }
        bool empty() const { return count == 0; }
    };
    Chain Resolve(Board& board, Cells pending, int combo) const;
    // The merge-number prop aimed at cell, carried out with its chain; returns the chain.
    Chain UseNumberProp(Board& board, int cell, int combo) const;
    // The break-link prop: every link undone; returns how many blocks were linked.
    static int BreakLinks(Board& board);
    Cells Group(const Board& board, int index) const;
    int Blast(Board& board, int index) const;
    void Empty(Board& board, int index) const;
    double Evaluate(const Board& board) const;

    int mBombCirLevel;
    int mBombVerHorCount;
};
