#pragma once
#include <array>
#include <optional>
#include <vector>

#include "rules/BlockInfo.h"
#include "rules/BlockTypes.h"

// The bot's judgement: a one-ply search over every move, bomb tap and prop use, each simulated with its
// whole merge chain on a scratch copy of the board and scored by points won and the board it leaves.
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

    BotSearch(int bombCirLevel, int bombVerHorCount) : mBombCirLevel(bombCirLevel), mBombVerHorCount(bombVerHorCount) {}

    // The best action for the board, the combo counter and the props owned (by GamePropType); None when
    // nothing can be done.
    Action Choose(const Board& board, int combo, const std::array<int, 2>& props) const;
    // Carries a move out on the board with its whole chain; returns the points it scores.
    int SimulateMove(Board& board, int from, int to, int combo) const;
    // Whether a move of the block on from to to is allowed.
    static bool CanMove(const Board& board, int from, int to);
    // The partner's cell of the block on index, or -1.
    static int Partner(const Board& board, int index);

private:
    struct Chain {
        int score = 0;
        int combo = 0;
    };
    Chain Resolve(Board& board, std::vector<int> pending, int combo) const;
    std::vector<int> Group(const Board& board, int index) const;
    int Blast(Board& board, int index) const;
    void Empty(Board& board, int index) const;
    double Evaluate(const Board& board) const;

    int mBombCirLevel;
    int mBombVerHorCount;
};
