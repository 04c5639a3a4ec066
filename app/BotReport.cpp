/*
 * Turns one game's counters into a JSON record and a printed line, one action into a trace line,
 * and a run's records into a closing summary. The functions keep no state between calls and write
 * nothing themselves: they return the text without a line break, and the caller sends it out. Play
 * time is an estimate, since the bot's own thinking is replaced by a fixed time per move.
 */
#include "app/BotReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nlohmann/json.hpp"

namespace {

// Game seconds kept in the report: tenths are plenty, and the lines stay short and stable.
double Tenths(double value) { return std::round(value * 10) / 10; }

}  // namespace

// Every strength other than Expert is given two seconds.
double BotGameRecord::thinkSeconds() const { return strength == BotStrength::Expert ? 1.0 : 2.0; }

// An Expert game with 120 sequence seconds and 60 moves gives (120 + 1.0 * 60) / 60 = 3 minutes.
double BotGameRecord::playMinutes() const { return (sequenceSeconds + thinkSeconds() * moves) / 60; }

std::string ReportLine(const BotGameRecord& r) {
    // The ordered type keeps the keys in the order they are set here; the plain json type would
    // sort them by name.
    nlohmann::ordered_json line;
    line["seed"] = r.seed;
    line["game"] = r.game;
    line["strength"] = BotSearch::StrengthName(r.strength);
    line["play_count"] = r.playCount;
    line["tutorial"] = r.tutorial;
    line["moves"] = r.moves;
    line["merges"] = r.merges;
    line["highest"] = r.highest;
    line["circle_made"] = r.circleMade;
    line["circle_tapped"] = r.circleTapped;
    line["line_made"] = r.lineMade;
    line["line_tapped"] = r.lineTapped;
    line["ultimate_made"] = r.ultimateMade;
    line["ultimate_tapped"] = r.ultimateTapped;
    line["props_used"] = r.propsUsed;
    line["props_earned"] = r.propsEarned;
    line["revived"] = r.revived;
    line["score"] = r.score;
    line["trees"] = r.trees;
    // 12.34 is written as 12.3. The minutes below are worked out from the unrounded seconds, so a
    // reader who recomputes them from this field can get a slightly different figure.
    line["sequence_seconds"] = Tenths(r.sequenceSeconds);
    line["play_minutes"] = Tenths(r.playMinutes());
    line["finished"] = !r.unfinished;
    return line.dump();
}

std::string GameLine(const BotGameRecord& r) {
    // snprintf cuts a longer text to 511 characters and still ends it with a null, so a new field
    // needs a look at this size.
    char line[512];
    std::snprintf(line, sizeof line,
                  "game %d seed %llu: %s play %d moves %d merges %d highest %d bombs made %d tapped %d props used %d "
                  "earned %d revived %s score %d trees %d minutes %.1f%s%s",
                  r.game, static_cast<unsigned long long>(r.seed), BotSearch::StrengthName(r.strength), r.playCount, r.moves,
                  r.merges, r.highest, r.bombsMade(), r.bombsTapped(), r.propsUsed, r.propsEarned, r.revived ? "yes" : "no",
                  r.score, r.trees, r.playMinutes(), r.tutorial ? " (after the tutorial)" : "",
                  r.unfinished ? " (stopped before game over)" : "");
    return line;
}

std::string TraceLine(int game, int move, const BotSearch::Action& action, const BotSearch::Board& board, int score,
                      int combo, int trees, const std::array<int, 4>& props) {
    std::string line = "game " + std::to_string(game) + " move " + std::to_string(move) + ": ";
    switch (action.kind) {
        case BotSearch::Action::Kind::Move: line += "move " + std::to_string(action.cell) + " to " + std::to_string(action.target); break;
        case BotSearch::Action::Kind::Tap: line += "tap " + std::to_string(action.cell); break;
        case BotSearch::Action::Kind::Prop:
            // Any prop other than Number is printed as break-link.
            line += std::string(action.prop == GamePropType::Number ? "merge-number" : "break-link") + " prop on " +
                    std::to_string(action.cell);
            break;
        case BotSearch::Action::Kind::None: line += "nothing"; break;
    }
    // Each cell as its level, its kind's letter and its link bits; "." when empty.
    static constexpr char kKinds[] = "?covhu";
    line += "; board";
    for (const auto& cell : board) {
        line += ' ';
        if (!cell) {
            line += '.';
            continue;
        }
        // The range check keeps a kind outside 1 to 5 from indexing past the letters. A level 3
        // block of kind 1 without links prints as "3c0".
        const int kind = static_cast<int>(cell->mType);
        line += std::to_string(cell->mLevel) + (kind >= 1 && kind <= 5 ? kKinds[kind] : '?') + std::to_string(cell->mDir);
    }
    // The counts are paired by index, 0 with 2 and 1 with 3: {1, 0, 2, 3} prints as "1+2 0+3".
    line += "; score " + std::to_string(score) + " combo " + std::to_string(combo) + " trees " + std::to_string(trees) +
            " props " + std::to_string(props[0]) + "+" + std::to_string(props[2]) + " " + std::to_string(props[1]) + "+" +
            std::to_string(props[3]);
    return line;
}

std::string SummaryLine(std::uint64_t seed, BotStrength strength, const std::vector<BotGameRecord>& records, int errors) {
    long long moves = 0, merges = 0, bombs = 0, score = 0;
    // The minimum starts from the first game's score; starting from 0 would keep it at 0 for every
    // run with positive scores.
    int highest = 0, best = 0, worst = records.empty() ? 0 : records.front().score, unfinished = 0;
    for (const BotGameRecord& r : records) {
        unfinished += r.unfinished ? 1 : 0;
        moves += r.moves;
        merges += r.merges;
        bombs += r.bombsMade();
        score += r.score;
        highest = std::max(highest, r.highest);
        best = std::max(best, r.score);
        worst = std::min(worst, r.score);
    }
    // Dividing by 1 for an empty run makes the averages 0 instead of dividing by zero. With 3
    // games and 100 moves the line shows 33.3 a game.
    const double n = records.empty() ? 1.0 : static_cast<double>(records.size());
    char line[512];
    std::snprintf(line, sizeof line,
                  "summary: %zu games seed %llu %s: moves %lld (%.1f a game) merges %lld (%.1f) bombs made %lld (%.1f) "
                  "highest level %d score avg %.0f min %d max %d unfinished %d errors %d",
                  records.size(), static_cast<unsigned long long>(seed), BotSearch::StrengthName(strength), moves, moves / n,
                  merges, merges / n, bombs, bombs / n, highest, score / n, worst, best, unfinished, errors);
    return line;
}
