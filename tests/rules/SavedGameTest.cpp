// Quitting, killing and relaunching: the saved game resumes where it stood, and a damaged save is repaired.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "tests/rules/GameHarness.h"

namespace {

// Drives a whole game through GameHarness, stops it by Quit or Kill, and compares what Relaunch
// brings back. A typical test sets up a board, fires an event, advances the game and leaves it in
// a chosen state; some edit the preferences between the two runs to imitate a damaged save, and
// must call PlayerPrefs::Save before the relaunch. Results are read from raised events, log lines,
// the logic and the player data. Events accumulate over both runs, so a test notes their count
// after quitting and looks at what follows.
class SavedGame : public testing::Test {
protected:
    // gtest builds a new fixture for each test while that test is current, so its name is
    // available here and the harness is created anew with it.
    SavedGame() : game(testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    // The lines of the view's reports from a given position on.
    std::vector<std::string> EventsFrom(std::size_t first) const {
        // first may be at most the number of raised events. If it equals that number the list is
        // empty, and at(0) in a test then throws and fails it.
        return {game.events.raised.begin() + static_cast<std::ptrdiff_t>(first), game.events.raised.end()};
    }
    static bool Contains(const std::vector<std::string>& lines, const std::string& line) {
        // Whole lines are compared, so a line that merely begins with the wanted text does not
        // count.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
        // rfind at position 0 tests the start of a line, so "BlockFinish" does not match
        // "ResumeInitBlockFinish". A missing prefix gives lines.size(), which is why the tests
        // express presence as less than the size.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        return lines.size();
    }

    // Plays a move that leaves one empty cell, 24, and quits while the opponent's single block lands there.
    // Before quitting, the block's neighbours 19 and 23 take its level when joinIt is set.
    void QuitWhileThePieceLands(bool joinIt) {
        game.Launch();
        std::string board;
        // Levels are 6 + (column + 2 * row) % 4. Neighbours in a row differ by 1 and in a column
        // by 2 modulo 4, so no two touching blocks are equal and nothing merges. Cell 23 gets 6 +
        // (3 + 8) % 4 = 9 and cell 19 gets 6 + (4 + 6) % 4 = 8.
        for (int i = 0; i < 25; ++i) board += i == 24 ? ". " : std::to_string(6 + (i % 5 + 2 * (i / 5)) % 4) + " ";
        game.SetBoard(board.c_str());
        GameBlockOperation::eventOperationMoveEnd().Invoke(23);
        game.Frame();
        ASSERT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 1u);
        ASSERT_NE(GameHarness::Cell(24), nullptr);
        // Cell 24 is already filled while the animation still runs. Quitting later than this would
        // no longer save a piece that is landing.
        ASSERT_GT(GameDrawManager::OnAnimation(), 0) << "the piece is still landing";
        // Assignment runs from right to left: the level of 24 goes to 23 and then to 19, which
        // makes a group of three around the corner.
        if (joinIt) GameHarness::Cell(19)->mLevel = GameHarness::Cell(23)->mLevel = GameHarness::Cell(24)->mLevel;
        game.Quit();
    }

    GameHarness game;
};

TEST_F(SavedGame, QuitDuringAnAutomaticMergeResumesTheChainAsAutomatic) {
    game.Launch();
    GameLogic* logic = GameHarness::Logic();
    logic->SetmCombCount(3);
    // The opponent's piece (a level 2 on 12) has just been placed: two automatic merges follow.
    game.SetBoard(". . . . .   . . 3 . .   . 2 2 2 .   . . 3 . .   . . . . 1");
    GameDrawManager::eventGameMapBlockFinish().Invoke(12);
    game.Frame();
    ASSERT_EQ(game.recorder.Count(MessageID::GAME_AUTO_COMPOSE_BLOCKWIN), 1u);
    ASSERT_GT(GameDrawManager::OnAnimation(), 0) << "quit in the middle of the merge";
    game.Quit();

    // Taken after the quit, so events raised while quitting are not mistaken for those of the
    // relaunch.
    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    const std::vector<std::string> after = EventsFrom(before);
    ASSERT_EQ(after.at(0), "ResumeInitBlockFinish");
    const std::size_t merged = IndexOf(after, "AutoComposeFinish 12");
    ASSERT_LT(merged, after.size()) << "the second merge is played as an automatic merge";
    EXPECT_LT(merged, IndexOf(after, "BlockFinish")) << "no opponent turn comes in between";
    EXPECT_EQ(GameHarness::Cell(12)->mLevel, 4);
    // Logic() is asked again after the relaunch instead of using the pointer kept from the first
    // run.
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), 5) << "3, one merge before the quit and one after";
    EXPECT_EQ(GameHarness::Logic()->isAuto, 0);
    EXPECT_TRUE(GameHarness::Logic()->_waitForCheck.empty());
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1) << "the same game";
}

TEST_F(SavedGame, QuitDuringAPlayerMergeFinishesTheChainThenTheOpponentPlays) {
    game.Launch();
    GameHarness::Logic()->SetmCombCount(2);
    // The level-2 blocks on 11 to 13 become a level 3 on 12. The level 1 on 24 cannot extend the
    // chain, so the turn passes to the opponent.
    game.SetBoard(". . . . .   . . . . .   . 2 2 2 .   . . . . .   . . . . 1");
    GameBlockOperation::eventOperationMoveEnd().Invoke(12);
    game.Frame();
    ASSERT_GT(GameDrawManager::OnAnimation(), 0);
    game.Quit();

    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    const std::vector<std::string> after = EventsFrom(before);
    EXPECT_EQ(after.at(0), "ResumeInitBlockFinish");
    EXPECT_LT(IndexOf(after, "BlockFinish"), after.size()) << "the opponent's turn follows the chain";
    EXPECT_EQ(GameHarness::Cell(12)->mLevel, 3);
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), 0) << "no further merge after the launch: the streak ends";
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
}

TEST_F(SavedGame, AKilledProcessLosesAtMostTheMoveInProgress) {
    game.Launch();
    game.SetBoard(". . . . .   . . . . .   . 2 2 2 .   . . . . .   . . . . 1");
    GameBlockOperation::eventOperationMoveEnd().Invoke(12);
    ASSERT_TRUE(game.RunUntilIdle());
    // Board, score and combo are copied before the kill, so the comparison does not depend on
    // objects of the killed run. Comparing the whole text also covers the opponent's pieces,
    // whatever cells they took.
    const std::string board = GameHarness::Text();
    const int score = PlayerData::Instance()->mScore();
    const int combo = GameHarness::Logic()->mCombCount();
    // A score above 0 keeps the later comparison from passing on a fresh game.
    ASSERT_GT(score, 0);
    game.Kill();

    game.Relaunch();
    EXPECT_EQ(GameHarness::Text(), board) << "the board of the player's turn was committed when the turn began";
    EXPECT_EQ(PlayerData::Instance()->mScore(), score);
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), combo);
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1);
}

TEST_F(SavedGame, DamagedPendingChecksAreRepairedWithALogLine) {
    game.Launch();
    game.Quit();
    // After the quit the store is opened again on its own file, so the edits below go into the
    // save that the relaunch reads.
    engine::PlayerPrefs::Store().Open(engine::PlayerPrefs::Store().file());
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_GAMESTATE, static_cast<int>(GamePlayState::Playing));
    // Two stages weed this list: the parser skips abc as no number, then LoadData drops 99 and -1,
    // which lie outside cells 0 to 24. What remains is 8.
    PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, "99:abc:8:-1:");
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_AUTO, 5);
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_COMB, -4);
    // The whole board is blanked first, or pieces of the launched game would remain among those
    // set here. The first number in a cell's text is the level.
    for (int i = 0; i < 25; ++i) PlayerPrefs::SetString("Map_EndlessGame_index" + std::to_string(i), "");
    for (int i : {3, 8, 13}) PlayerPrefs::SetString("Map_EndlessGame_index" + std::to_string(i), "2,1,0");
    PlayerPrefs::SetString("Map_EndlessGame_index24", "3,1,0");
    PlayerPrefs::Save();

    // Cleared here so that the log checks below see what the relaunch reports and nothing older.
    game.errors.clear();
    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    EXPECT_TRUE(game.Logged("LoadData WAITFORCHECK drops index = 99"));
    EXPECT_TRUE(game.Logged("LoadData WAITFORCHECK drops index = -1"));
    EXPECT_TRUE(game.Logged("GetWaitForCheckByStr error piece = abc"));
    EXPECT_TRUE(game.Logged("LoadData AUTO error value = 5"));
    EXPECT_TRUE(game.Logged("LoadData Comb error value = -4"));
    EXPECT_FALSE(game.Logged("SortCheckChess error index"));
    // The kept entry, 8, resumes the automatic chain: 3, 8 and 13 merge on 8.
    EXPECT_TRUE(Contains(EventsFrom(before), "AutoComposeFinish 8"));
    EXPECT_EQ(GameHarness::Cell(8)->mLevel, 3);
    // The saved -4 counts as 0 after loading, and the single merge raises it to 1.
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), 1);
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
}

TEST_F(SavedGame, UnknownStateStartsANewGame) {
    game.Launch();
    game.Quit();
    engine::PlayerPrefs::Store().Open(engine::PlayerPrefs::Store().file());
    // The loader knows no state 9. The play count tells the outcome apart: it stays 1 when a game
    // is resumed and becomes 2 when a new one starts.
    engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_GAMESTATE, 9);
    engine::PlayerPrefs::Save();
    game.Relaunch();
    EXPECT_TRUE(game.Logged("LoadData GameState error value = 9, a new game starts"));
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 2);
}

TEST_F(SavedGame, ResumedEmptyBoardStartsWithTheOpponent) {
    game.Launch();
    // Without a block the player has nothing to move, so the resumed game must go through the
    // opponent's turn although no merge is pending.
    game.SetBoard(". . . . .   . . . . .   . . . . .   . . . . .   . . . . .");
    game.Quit();
    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    const std::vector<std::string> after = EventsFrom(before);
    EXPECT_EQ(after.at(0), "ResumeInitBlockFinish");
    EXPECT_LT(IndexOf(after, "BlockFinish"), after.size());
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
}

TEST_F(SavedGame, PendingCheckTextIsWhatTheStoreHolds) {
    game.Launch();
    GameLogic* logic = GameHarness::Logic();
    // The repeated 7 is written as it stands, with a colon after each number; saving does not
    // remove duplicates, loading does.
    logic->_waitForCheck = {12, 7, 7};
    logic->isAuto = 1;
    logic->SetmCombCount(4);
    logic->SaveData();
    EXPECT_EQ(engine::PlayerPrefs::GetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK), "12:7:7:");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_AUTO), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_COMB), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_GAMESTATE), 3);
    // The made-up entries are taken out again so that the test does not end with pending checks.
    logic->_waitForCheck.clear();
}

TEST_F(SavedGame, AQuitWhileThePieceLandsThatFillsTheBoardEndsTheGameAtTheNextLaunch) {
    QuitWhileThePieceLands(false);
    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    EXPECT_EQ(EventsFrom(before).at(0), "ResumeInitBlockFinish");
    // Cells 19 and 23 hold levels 8 and 9, and their other neighbours differ from them, so the
    // landed piece can match one of them at best. That gives no group of three, and no cell is
    // empty.
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::GameOver) << "the full board has no move";
    EXPECT_FALSE(GameHarness::Logic()->isCanInput());
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1);
}

TEST_F(SavedGame, AQuitWhileThePieceLandsChecksItsMergesAtTheNextLaunch) {
    QuitWhileThePieceLands(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GlobalConst::PLAERPREFS_KEY_AUTO), 1) << "the piece's chain is saved as automatic";
    const std::size_t before = game.events.raised.size();
    game.Relaunch();
    EXPECT_TRUE(Contains(EventsFrom(before), "AutoComposeFinish 24")) << "the landed piece merges with its neighbours";
    // The board was full before the merge on 24, so 19 and 23 are its only empty cells afterwards.
    // Finding both still empty also shows that the opponent places no further piece after its own
    // chain.
    EXPECT_EQ(GameHarness::Cell(19), nullptr);
    EXPECT_EQ(GameHarness::Cell(23), nullptr);
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
}

TEST_F(SavedGame, AHugePendingListComesBackAsEachCellOnceWithAFewLogLines) {
    // Duplicates, numbers that are no cells and words, by the hundred thousand, around three real cells.
    game.Launch();
    std::string text = "12:7:7:";
    // This adds 50000 entries of -4 and as many of 99, neither of them a cell. The words added
    // further down have 104 characters each, more than the 80 allowed for a whole log line, so an
    // uncut quotation would fail.
    for (int i = 0; i < 100000; ++i) text += i % 2 ? "99:" : "-4:";
    for (int i = 0; i < 50000; ++i) text += "3:7:";
    for (int i = 0; i < 1000; ++i) text += "word" + std::string(100, 'x') + ":";
    GameLogic* logic = GameHarness::Logic();
    // Emptied first so that the list checked below comes from the text alone.
    logic->_waitForCheck.clear();
    engine::PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, text);
    game.errors.clear();
    logic->LoadData();
    // Cells keep the order of their first appearance: 12, then 7, then 3.
    EXPECT_EQ(logic->_waitForCheck, (std::vector<int>{12, 7, 3}));
    // Five entries of each sort are named and the rest counted: 100000 - 5 = 99995 and 1000 - 5 =
    // 995. With the two summary lines that makes 5 + 1 + 5 + 1 = 12. Repeated cells are dropped
    // without entering these counts.
    EXPECT_LE(game.errors.size(), 12u) << "a few named, the rest counted";
    EXPECT_TRUE(game.Logged("LoadData WAITFORCHECK drops 99995 more entries"));
    EXPECT_TRUE(game.Logged("GetWaitForCheckByStr skips 995 more pieces"));
    for (const std::string& line : game.errors) EXPECT_LT(line.size(), 80u) << "quoted pieces are cut short";
    logic->_waitForCheck.clear();
}

TEST_F(SavedGame, SavedCountsOutOfRangeAreClampedAtBothEndsAndLoggedOnce) {
    game.Launch();
    game.Quit();
    using engine::PlayerPrefs;
    PlayerPrefs::Store().Open(PlayerPrefs::Store().file());
    // An automatic chain to resume: 3, 8 and 13 merge on 8 with a combo counter at its very top.
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_GAMESTATE, static_cast<int>(GamePlayState::Playing));
    PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, "8:");
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_AUTO, 1);
    // One more than this would overflow an int, so the counter has to be limited before the
    // resumed merge counts up.
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_COMB, std::numeric_limits<int>::max());
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_SCORE, -5);
    PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_GAMEPLAYCOUNT, std::numeric_limits<int>::min());
    for (int i = 0; i < 25; ++i) PlayerPrefs::SetString("Map_EndlessGame_index" + std::to_string(i), "");
    for (int i : {3, 8, 13}) PlayerPrefs::SetString("Map_EndlessGame_index" + std::to_string(i), "2,1,0");
    PlayerPrefs::SetString("Map_EndlessGame_index24", "3,1,0");
    PlayerPrefs::Save();

    game.errors.clear();
    game.Relaunch();
    for (const std::string line : {"LoadData Comb error value = 2147483647", "LoadData Orvane.Game.Match.SCORE error value = -5",
                                   "LoadData Orvane.Game.Match.GAMEPLAYCOUNT error value = -2147483648"}) {
        SCOPED_TRACE(line);
        // Whole lines are counted, so reporting the same value twice fails just as a missing
        // report does.
        EXPECT_EQ(std::count(game.errors.begin(), game.errors.end(), line), 1);
    }
    EXPECT_EQ(GameHarness::Cell(8)->mLevel, 3);
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), GameLogic::kMostComb) << "the merge keeps the counter at its top";
    // The product alone is the score because the saved -5 counts as 0 before the points of the
    // merge are added.
    EXPECT_EQ(PlayerData::Instance()->mScore(), 2 * (GameLogic::kMostComb + 3 - 1) * 10) << "points, not a wrapped number";
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 0);
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
}

TEST_F(SavedGame, AMissingOrUnreadableStateOrTutorialFlagSaysTheSavedGameIsDiscarded) {
    using engine::PlayerPrefs;
    // Each case spoils one key of an otherwise whole save. The store tells types apart: the text
    // "3" and the float 1 hold plausible values but are not stored as int, so they are reported as
    // no number.
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* logged;
    } cases[] = {
        {"state missing", [] { PlayerPrefs::DeleteKey(GlobalConst::PLAERPREFS_KEY_GAMESTATE); },
         "LoadData GameState is missing, the saved game is discarded"},
        {"state a text", [] { PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_GAMESTATE, "3"); },
         "LoadData GameState is no number, the saved game is discarded"},
        {"tutorial flag missing", [] { PlayerPrefs::DeleteKey(GlobalConst::PLAERPREFS_KEY_TUTORIALS); },
         "LoadData Orvane.Game.Match.TUTORIALS is missing, the tutorial starts again and the saved game is discarded"},
        {"tutorial flag a float", [] { PlayerPrefs::SetFloat(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1); },
         "LoadData Orvane.Game.Match.TUTORIALS is no number, the tutorial starts again and the saved game is discarded"},
    };
    game.Launch();
    game.Quit();
    const std::filesystem::path file = PlayerPrefs::Store().file();
    const std::filesystem::path kept = file.string() + ".kept";
    // Closed, the store holds all of its save in the one file.
    PlayerPrefs::Store().Close();
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the store is closed before its file is replaced, then opened on the
        // copy, spoiled and saved, and after that read by the relaunch. Starting from the kept
        // copy keeps the damage of one case out of the next.
        PlayerPrefs::Store().Close();
        std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
        PlayerPrefs::Store().Open(file);
        c.spoil();
        PlayerPrefs::Save();
        game.errors.clear();
        game.Relaunch();
        EXPECT_EQ(std::count(game.errors.begin(), game.errors.end(), c.logged), 1);
        game.Quit();
        PlayerPrefs::Store().Close();
    }
    // A whole save says nothing.
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
    game.errors.clear();
    game.Relaunch();
    // Shows that the reports above come from the spoiled keys and not from copying the file back.
    EXPECT_FALSE(game.Logged("discarded"));
    std::filesystem::remove(kept);
}

}  // namespace
