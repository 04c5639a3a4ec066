#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/BotSearch.h"

// What the bot counted in one game.
struct BotGameRecord {
    std::uint64_t seed = 0;
    int game = 0;
    BotStrength strength = BotStrength::Expert;
    // The profile's play count during the game (the first game is 1).
    int playCount = 0;
    // The game began with the tutorial (whose own moves are not counted).
    bool tutorial = false;
    int moves = 0;
    int merges = 0;
    // The highest level a block reached; a circle bomb made counts as its level.
    int highest = 0;
    int circleMade = 0, circleTapped = 0;
    int lineMade = 0, lineTapped = 0;
    int ultimateMade = 0, ultimateTapped = 0;
    int propsUsed = 0;
    // Props granted at tree milestones.
    int propsEarned = 0;
    bool revived = false;
    int score = 0;
    int trees = 0;
    // Game seconds from each action until the board took input again.
    double sequenceSeconds = 0;
    // The game was stopped before its end (too long, or the run was asked to quit).
    bool unfinished = false;

    int bombsMade() const { return circleMade + lineMade + ultimateMade; }
    int bombsTapped() const { return circleTapped + lineTapped + ultimateTapped; }
    // Seconds a player of this strength thinks before each move.
    double thinkSeconds() const;
    // The sequences plus the thinking, in minutes.
    double playMinutes() const;
};

// The record as one line of JSON.
std::string ReportLine(const BotGameRecord& record);
// The record as the line the bot prints.
std::string GameLine(const BotGameRecord& record);
// One line of a bot run's trace: an action of game `game`, its number in the game, and what it left after
// it played out (the board's cells, score, combo counter, trees, and props owned and by video).
std::string TraceLine(int game, int move, const BotSearch::Action& action, const BotSearch::Board& board, int score,
                      int combo, int trees, const std::array<int, 4>& props);
// The closing line over every game of a run.
std::string SummaryLine(std::uint64_t seed, BotStrength strength, const std::vector<BotGameRecord>& records, int errors);
