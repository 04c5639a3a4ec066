/*
 * Drives a run of games through a callback and keeps the tally around them. Each game is expected
 * to call Start, which clears the shared record, and then to feed it through the Count methods;
 * Play copies the record out when the callback returns. Faults from Error and errors from the log
 * end up in one count, which decides the return value.
 */
#include "app/BotRun.h"

#include <algorithm>
#include <vector>

#include "app/BotSeeds.h"
#include "core/GameRandom.h"
#include "engine/Log.h"
#include "rules/ComposeData.h"

// The options are held by reference and must outlive this object. A failure to open is printed as
// game 0 move 0, because no record has been started yet.
BotRun::BotRun(const AutoplayOptions& options) : mOptions(options) {
    if (!mOptions.report) return;
    mReport.open(*mOptions.report, std::ios::app);
    if (!mReport) Error("cannot write the report " + mOptions.report->string());
}

int BotRun::Play(const std::function<void(int game, bool last)>& play, const std::function<bool()>& stopped) {
    // What the games log is the bot's business; what start-up logged before is the application's.
    engine::LogSubscription logged = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) ++mLogErrors[message];
    });
    // Seeded once, ahead of the loop; later games are not reseeded here.
    GameRandom::Seed(botseeds::GameSeed(mOptions.seed, 1));
    std::vector<BotGameRecord> records;
    for (int game = 1; game <= mOptions.games && !stopped(); ++game) {
        // A run that stopped() ends early may never pass last as true.
        play(game, game == mOptions.games);
        records.push_back(mRecord);
        std::fprintf(mOptions.out, "%s\n", GameLine(mRecord).c_str());
        if (mReport) mReport << ReportLine(mRecord) << '\n' << std::flush;
    }
    // Each distinct message adds one fault however often it came: the same text logged 40 times
    // counts once. This must come before the summary, which prints the total.
    for (const auto& [message, count] : mLogErrors) {
        ++mErrors;
        std::fprintf(mOptions.out, "error: logged %d time(s): %s\n", count, message.c_str());
    }
    std::fprintf(mOptions.out, "%s\n", SummaryLine(mOptions.seed, mOptions.strength, records, mErrors).c_str());
    return mErrors == 0 ? 0 : 1;
}

void BotRun::Start(int game, bool tutorial) {
    mRecord = {};
    mRecord.seed = mOptions.seed;
    mRecord.game = game;
    mRecord.strength = mOptions.strength;
    mRecord.tutorial = tutorial;
}

void BotRun::Error(const std::string& what) {
    ++mErrors;
    std::fprintf(mOptions.out, "error: game %d move %d: %s\n", mRecord.game, mRecord.moves, what.c_str());
}

void BotRun::CountMerge(const ComposeData* merge, int circleLevel) {
    ++mRecord.merges;
    // A merge heard without its data still counts as a merge, but nothing is known of its result.
    if (!merge) return;
    switch (merge->mBlcokType) {
        case BlcokType::Common: CountHighest(merge->mBlockLv); break;
        case BlcokType::BombCir:
            ++mRecord.circleMade;
            // The level comes from the caller here, not from the merge data.
            CountHighest(circleLevel);
            break;
        case BlcokType::BombHor:
        case BlcokType::BombVer: ++mRecord.lineMade; break;
        case BlcokType::UltimateBomb: ++mRecord.ultimateMade; break;
    }
}

void BotRun::CountTap(BlcokType bomb) {
    if (bomb == BlcokType::BombCir) ++mRecord.circleTapped;
    else if (bomb == BlcokType::BombHor || bomb == BlcokType::BombVer) ++mRecord.lineTapped;
    else if (bomb == BlcokType::UltimateBomb) ++mRecord.ultimateTapped;
}
