#pragma once
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/AutoPlayer.h"
#include "app/BotReport.h"
#include "rules/BlockTypes.h"

struct ComposeData;

// What every bot run does around its games, on the screens or on the rules alone: the report file, the
// errors logged while the games play, the record of the game in play, a line and a report record per game,
// the summary and the "error:" lines.
class BotRun {
public:
    // Opens the report (an "error:" line when it cannot).
    explicit BotRun(const AutoplayOptions& options);

    // Plays the games one after the other with play(game, last), which plays one to its end into record(),
    // until all are played or stopped() holds; then prints the summary. The first game's draws are seeded
    // by the run's seed. Returns 0 when no fault was found, 1 otherwise.
    int Play(const std::function<void(int game, bool last)>& play, const std::function<bool()>& stopped);

    // Starts the record of a game.
    void Start(int game, bool tutorial);
    BotGameRecord& record() { return mRecord; }
    // A fault: counted, and printed with the game and move it came in.
    void Error(const std::string& what);

    // What the bot counts of a merge (heard with or without its data), of a tapped bomb, and of the board
    // before a turn.
    void CountMerge(const ComposeData* merge, int circleLevel);
    void CountTap(BlcokType bomb);
    void CountHighest(int level) { mRecord.highest = std::max(mRecord.highest, level); }

private:
    const AutoplayOptions& mOptions;
    std::ofstream mReport;
    BotGameRecord mRecord;
    int mErrors = 0;
    std::map<std::string, int> mLogErrors;
};
