// The game-over screen over a real game: what it offers, the revive count-down, the revive and the
// replays, the one settle record per game over, and the share.
#include <cmath>
#include <set>

#include "board/GameDrawManager.h"
#include "core/PlayerData.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "platform/GameADManager.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "tests/dialogs/DialogFixture.h"
#include "ui/GameLanguage.h"
#include "ui/GameOverUI/GameOverUI.h"

namespace {

using namespace gameover;
constexpr const char* kShare = "Root/Share";
constexpr const char* kNumber = "Root/continue/CountDown/CountDownTime";

class GameOverScreen : public DialogTest {
protected:
    // Which buttons show, as a word per button: "continue skip play playAd share".
    static std::string Offered() {
        std::string shown;
        // The words come out in the order of this list, so the expected strings in the tests must
        // name the buttons in the same order. With no button showing the result is an empty
        // string.
        for (auto [path, word] : {std::pair{kContinue, "continue"}, {kSkip, "skip"}, {kPlay, "play"}, {kPlayAd, "playAd"},
                                  {kShare, "share"}})
            if (Shown(kScreen, path)) shown += (shown.empty() ? "" : " ") + std::string(word);
        return shown;
    }
    float Fill() const {
        const auto* ring = Find(kScreen, "Root/continue/CountDown/CountDownImg")->GetComponent<engine::Image>();
        return ring->fillAmount;
    }
    // Both halves of the settle record, which must always go together.
    void ExpectSettled(int times, const char* why) {
        // Both counts are totals since the test began, not since the last game over. A test that
        // plays several games over therefore compares differences instead, as the table tests
        // below do.
        EXPECT_EQ(LevelFinishes(), times) << why;
        EXPECT_EQ(events.settled, times) << why;
    }
    // Tests keep the value from before the action and compare with it, so they do not depend on
    // how many games the fixture has already started.
    int GamesStarted() const { return PlayerData::Instance()->GamePlayCount(); }
};

TEST_F(GameOverScreen, WhatIsOfferedFollowsTheAdsAndWhetherThisGameMayStillBeRevived) {
    struct Case {
        const char* what;
        bool includeAD, incentive, ready, canRevive;
        const char* offered;
        int settled;
    };
    // Each of the first four rows turns off one condition. Without ads or a ready video both video
    // buttons go, so "playAd" is missing too; with only canRevive off, the replay by video stays
    // and just "continue" goes. All four conditions are set anew for each row, because the answers
    // stay in force from one row to the next.
    const Case cases[] = {
        {"ads off", false, true, true, true, "play share", 1},
        {"rewarded videos off", true, false, true, true, "play share", 1},
        {"no video ready", true, true, false, true, "play share", 1},
        {"revived already in this game", true, true, true, false, "play playAd share", 1},
        {"a video ready and a revive left", true, true, true, true, "continue share", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk->answers["includeAD"] = c.includeAD;
        sdk->states["incentive_ad_2"] = c.incentive;
        sdk->answers["isReadyRewardVideo"] = c.ready;
        GameDrawManager::Instance()->canRevive = c.canRevive;
        // Both counts are read before GameOver(), because a game without a revive offer is settled
        // as soon as the screen shows.
        const int before = LevelFinishes();
        const int settledBefore = events.settled;
        GameOver();
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(LevelFinishes() - before, c.settled) << "settled on show exactly when no revive is offered";
        EXPECT_EQ(events.settled - settledBefore, c.settled);
        // Closing the screen during the offer settles the game as well, so the last row's zero can
        // only be checked before this line. The next row reads its starting counts after it.
        UIManager::Instance()->CloseGameUI(kScreen);
        game.RunFor(0.4);
    }
}

TEST_F(GameOverScreen, TheCountDownShowsFiveToOneWithItsRingAndOffersSkipFromThreeSeconds) {
    GameOver();
    std::vector<std::string> numbers;
    // A fill amount is at most 1, so starting at 2 lets the first comparison pass whatever the
    // ring shows.
    float lastFill = 2;
    bool fillFalls = true;
    double skipFrom = -1;
    // Here t is the time since the screen opened, taken to be 0.4 seconds when GameOver() returns.
    // Running to 5.5 leaves half a second after the five for the time-out to act.
    for (double t = 0.4; t < 5.5; t += GameHarness::kStep) {
        const std::string number = TextOf(kScreen, kNumber);
        // A number is added only when the text changes, so the many frames of one second give one
        // entry. A number that was skipped, or that came back later, would make the list differ
        // from the expected one.
        if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
        // Keeps the first moment only. If Skip never shows, skipFrom stays at -1 and the check
        // against 2.0 fails.
        if (skipFrom < 0 && Shown(kScreen, kSkip)) skipFrom = t;
        // Equal values pass, so the ring may stand still for a frame but may not grow.
        fillFalls = fillFalls && Fill() <= lastFill;
        lastFill = Fill();
        game.Frame();
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(fillFalls) << "the ring empties as the seconds run out";
    EXPECT_EQ(Fill(), 0);
    // The count-down starts at five, so three seconds are left at 5 - 3 = 2.0. The tolerance
    // covers the frame steps and the estimated start of t.
    EXPECT_NEAR(skipFrom, 2.0, 0.1) << "Skip appears when three seconds are left";
    EXPECT_EQ(Offered(), "play playAd share") << "the offer is withdrawn when the time is up";
    ExpectSettled(1, "a count-down that runs out settles the game");
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Show)"), 1);
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Close)"), 1);
}

TEST_F(GameOverScreen, SkipWithdrawsTheOfferAndSettlesOnce) {
    GameOver();
    EXPECT_FALSE(Shown(kScreen, kSkip)) << "no Skip in the first two seconds";
    // Together with the time GameOver() has already taken, this passes the two-second mark at
    // which Skip appears, while the count-down is still running.
    game.RunFor(2.2);
    Press(kScreen, kSkip);
    EXPECT_EQ(Offered(), "play playAd share");
    ExpectSettled(1, "Skip settles the game");
    // With the 2.2 seconds above this makes more than five, so a count-down that was still alive
    // would run out here and settle a second time.
    game.RunFor(4);
    ExpectSettled(1, "the count-down was removed and cannot settle again");
    // This event belongs to a count-down that runs out, where the test above counts it once; Skip
    // must not send it.
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Close)"), 0);
}

TEST_F(GameOverScreen, ARevivedGameGoesOnOnTheSameBoardAndIsNotOfferedASecondRevive) {
    const int games = GamesStarted();
    // A score other than zero lets the end of the test tell a continued game from a new one.
    PlayerData::Instance()->OnSetScore(420);
    GameOver();
    Press(kScreen, kContinue);
    EXPECT_EQ(sdk->videos, std::vector<std::string>{"revive"});
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Click)"), 1);
    // Six seconds are longer than the whole count-down, so one still running behind the video
    // would have timed out.
    game.RunFor(6);
    ExpectSettled(0, "while the video plays the count-down is stopped: no time-out settles the game");
    EXPECT_TRUE(Showing(kScreen));

    // The board is written down before the video ends, since a successful result starts the revive
    // that clears cells.
    const std::string before = GameHarness::Text();
    FinishVideo(true);
    EXPECT_FALSE(Showing(kScreen));
    EXPECT_EQ(events.gameStarts, 1) << "the HUD is told that the game goes on";
    ASSERT_TRUE(game.RunUntilIdle());
    const auto revive = game.recorder.Of(MessageID::GAME_RESUMEINIT_REVIVE);
    // The test stops here if the message is missing, because the next step reads its first cell.
    ASSERT_EQ(revive.size(), 1u);
    // The ultimate bomb cleared the revive cell and its neighbours; every other cell kept its block.
    const int centre = revive.front().cells.front();
    const TextBoard was(before.c_str());
    for (int cell = 0; cell < BoardRules::kCellCount; ++cell) {
        // Cells are numbered row by row, five to a row, so the remainder is the column and the
        // quotient the row. For a centre of 12 the cells 6 to 8, 11 to 13 and 16 to 18 are left
        // out. Comparing columns and rows, not plain numbers, keeps cells 4 and 5 from counting as
        // neighbours across the edge.
        const int dx = cell % 5 - centre % 5, dy = cell / 5 - centre / 5;
        if (std::abs(dx) <= 1 && std::abs(dy) <= 1) continue;
        EXPECT_EQ(TextBoard::Token(GameHarness::Cell(cell)), TextBoard::Token(was.cells[cell].get())) << "cell " << cell;
    }
    // At least 420 and not exactly, so points added while the revive plays out do not fail the
    // test.
    EXPECT_GE(PlayerData::Instance()->mScore(), 420) << "the score of the game is kept";
    EXPECT_EQ(GamesStarted(), games) << "no new game was started";
    EXPECT_TRUE(GameHarness::Logic()->isCanInput()) << "the player moves again";
    ExpectSettled(0, "a revived game is not settled");
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Success)"), 1);

    // canRevive is not touched here: the revive itself must have used up the chance for this game.
    GameOver();
    EXPECT_EQ(Offered(), "play playAd share") << "one revive per game";
    ExpectSettled(1, "the second game over settles the game");
    // No count-down belongs to this second game over, so neither the waiting nor Play may add
    // another settle.
    game.RunFor(6);
    Press(kScreen, kPlay);
    ExpectSettled(1, "once per game");
}

TEST_F(GameOverScreen, AGameClosedAsItsLastPieceLandedResumesOnTheGameOverScreenWithItsReviveOffer) {
    // The last piece filled the board and the game was closed before the player's turn could find no move.
    game.SetBoard(kFullBoard);
    // SetBoard() only places the blocks. The rules have not looked for a move yet, so the state is
    // still Playing although the board is full.
    ASSERT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    // The fixture's observer is taken off before the game goes down and registered again once it
    // is back, so that the events checked below reach it. What is sent during Relaunch() itself is
    // not counted.
    MessageCenter::Instance()->RemoveObserver(&events);
    game.Quit();
    game.Relaunch();
    MessageCenter::Instance()->RegisterObserver(&events);
    ASSERT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::GameOver);
    // GameOver() is not called, because the screen has to come up by itself after the relaunch.
    // The loop ends as soon as it shows, and the time limit turns a screen that never comes into a
    // failed check and not an endless test.
    for (double t = 0; t < kHudGameOverSeconds && !Showing(kScreen); t += GameHarness::kStep) game.Frame();
    ASSERT_TRUE(Showing(kScreen)) << "a full board and no input would leave the player stuck";
    game.RunFor(0.4);
    EXPECT_EQ(Offered(), "continue share");
    ExpectSettled(0, "the revive is still offered");
    Press(kScreen, kContinue);
    FinishVideo(true);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_TRUE(GameHarness::Logic()->isCanInput()) << "the revived game goes on";
}

TEST_F(GameOverScreen, AReviveVideoClosedEarlySettlesAndLeavesTheReplayChoice) {
    GameOver();
    Press(kScreen, kContinue);
    FinishVideo(false);
    ExpectSettled(1, "a failed revive settles the game");
    EXPECT_EQ(Offered(), "play playAd share");
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_Revive_Cancel)"), 1);
    // The wait is longer than the count-down, so one that had survived Continue would add a second
    // settle.
    game.RunFor(6);
    ExpectSettled(1, "the count-down was removed on Continue");
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::GameOver) << "nothing was revived";
}

TEST_F(GameOverScreen, ContinueWithoutAReadyVideoSaysSoAndSettlesInsteadOfLeavingADeadButton) {
    GameOver();
    // The answer changes only after the screen has opened. Set before GameOver(), it would keep
    // Continue from being offered at all.
    sdk->answers["isReadyRewardVideo"] = false;
    Press(kScreen, kContinue);
    EXPECT_TRUE(sdk->videos.empty()) << "no video is asked for";
    ASSERT_EQ(events.hints.size(), 1u);
    EXPECT_EQ(events.hints.front(), GameLanguage::Text(17));
    // The replay by video is missing as well, since it too needs a ready video.
    EXPECT_EQ(Offered(), "play share");
    ExpectSettled(1, "the offer ends and the game is settled");
}

TEST_F(GameOverScreen, AReplayByVideoStartsFromTheReplayShareOfTheRecordGame) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 1000);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecordTree, 7);
    GameData::Instance()->ReplayRate = 0.5f;
    // With no revive to offer, the replay by video can be pressed at once, without waiting for the
    // count-down.
    GameDrawManager::Instance()->canRevive = false;
    const int games = GamesStarted();
    GameOver();
    EXPECT_EQ(TextOf(kScreen, "Root/GridPlay/playAd/PlayScoreAd"), GameLanguage::Text(21, "500"));
    Press(kScreen, kPlayAd);
    EXPECT_EQ(sdk->videos, std::vector<std::string>{"replay"});
    // Earlier messages are dropped just before the video ends, so the deal found below can only be
    // the replay's own.
    game.recorder.posted.clear();
    FinishVideo(true);
    EXPECT_FALSE(Showing(kScreen));
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(PlayerData::Instance()->mScore(), 500);
    const auto deal = game.recorder.Of(MessageID::GAME_INIT_GENERATE_BLOCK);
    ASSERT_EQ(deal.size(), 1u);
    // Half of the record's 1000 points is 500, and half of its 7 trees is 3.5, which is cut down
    // to 3.
    EXPECT_EQ(deal.front().cells, (std::vector<int>{500, 3})) << "starting score and trees of the new game";
    EXPECT_EQ(GamesStarted(), games + 1);
    ExpectSettled(1, "settled on show, not again by the replay");
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_replay_Success)"), 1);
    EXPECT_EQ(sdk->Count("CustomEventMap(GameVideo, replay_Finished, 1)"), 1);
    EXPECT_EQ(sdk->Count("CustomEventMap(Game, Replay_GameOver, 1)"), 1);
}

TEST_F(GameOverScreen, AFailedReplayVideoChangesNothingAndPlayStillWorks) {
    GameDrawManager::Instance()->canRevive = false;
    GameOver();
    Press(kScreen, kPlayAd);
    FinishVideo(false);
    EXPECT_TRUE(Showing(kScreen));
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_replay_Cancel)"), 1);
    Press(kScreen, kPlay);
    EXPECT_FALSE(Showing(kScreen));
    ASSERT_TRUE(game.RunUntilIdle());
    // The failed video leaves no head start behind: Play begins from zero.
    EXPECT_EQ(PlayerData::Instance()->mScore(), 0);
    EXPECT_EQ(sdk->Count("loadAndShowInterstitialVideoAd(failed)"), 1);
    ExpectSettled(1, "one game over, one settle");
}

TEST_F(GameOverScreen, EveryWayOutSettlesTheGameExactlyOnce) {
    struct Path {
        const char* what;
        bool canRevive;
        // The steps run after GameOver() has opened the screen. They capture the fixture, so they
        // may be called only while the test is running.
        std::function<void()> walk;
    };
    const std::vector<Path> paths = {
        {"no revive, play", false, [&] { Press(kScreen, kPlay); }},
        {"no revive, replay by video", false, [&] { Press(kScreen, kPlayAd); FinishVideo(true); }},
        {"time-out, play", true, [&] { game.RunFor(6); Press(kScreen, kPlay); }},
        {"skip, replay by video", true, [&] { game.RunFor(2.5); Press(kScreen, kSkip); Press(kScreen, kPlayAd); FinishVideo(true); }},
        {"revive fails, play", true, [&] { Press(kScreen, kContinue); FinishVideo(false); Press(kScreen, kPlay); }},
        {"revive fails, time passes, play", true,
         [&] { Press(kScreen, kContinue); FinishVideo(false); game.RunFor(6); Press(kScreen, kPlay); }},
        {"share during the offer, then time-out and play", true,
         [&] { Press(kScreen, kShare); game.RunFor(6); Press(kScreen, kPlay); }},
        {"closed from outside during the offer", true, [&] { UIManager::Instance()->CloseGameUI(kScreen); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        // Read before the game over, because the paths without a revive are settled when the
        // screen opens and the others on the way out.
        const int before = LevelFinishes(), settledBefore = events.settled;
        GameDrawManager::Instance()->canRevive = path.canRevive;
        GameOver();
        path.walk();
        // After the way out, a full count-down's time passes once more, so a timer left behind
        // would show up as a second settle.
        game.RunFor(6);
        EXPECT_FALSE(Showing(kScreen));
        EXPECT_EQ(LevelFinishes() - before, 1);
        EXPECT_EQ(events.settled - settledBefore, 1);
        // The next path needs a board at rest. The ASSERT ends the whole test if the board never
        // settles, as later paths would then fail for the wrong reason.
        ASSERT_TRUE(game.RunUntilIdle());
    }
}

TEST_F(GameOverScreen, VideoResultsCountOnlyWhileTheScreenShowsAndAskedForThem) {
    GameOver();
    // A revive result nobody on this screen asked for.
    GameADManager::instance()->ShowAwardVideoCallBack("revive");
    // Continue is on offer but was not pressed, so a result with the right name alone must not
    // revive the game.
    EXPECT_TRUE(Showing(kScreen));
    EXPECT_TRUE(game.recorder.Of(MessageID::GAME_RESUMEINIT_REVIVE).empty());
    // A replay asked for, answered after the screen was left by Play.
    game.RunFor(6);
    Press(kScreen, kPlayAd);
    // Play leaves the screen while the replay video is still unanswered.
    Press(kScreen, kPlay);
    ASSERT_TRUE(game.RunUntilIdle());
    // Taken after Play has dealt its game, so that game is already counted and any further one
    // would come from the late result.
    const int games = GamesStarted();
    const int score = PlayerData::Instance()->mScore();
    // The result reports success: it must be ignored because the screen has gone, not because the
    // video failed.
    FinishVideo(true);
    game.RunFor(1);
    EXPECT_EQ(GamesStarted(), games) << "a late replay result starts nothing";
    EXPECT_EQ(PlayerData::Instance()->mScore(), score);
    EXPECT_EQ(sdk->Count("CustomEvent(Game_Video_replay_Success)"), 0);
}

TEST_F(GameOverScreen, AShareWithoutAPictureRestoresTheButtonsAsTheyWereAndSharesNothing) {
    GameOver();
    // The buttons are noted as they are and compared later, so the check covers whatever the offer
    // shows at this moment.
    const std::string during = Offered();
    Press(kScreen, kShare);
    EXPECT_EQ(Offered(), "continue") << "the share and replay buttons stay out of the picture";
    game.RunFor(0.2);
    EXPECT_EQ(Offered(), during) << "the headless capture gives no picture; the buttons come back as they were";
    game.RunFor(6);
    Press(kScreen, kShare);
    game.RunFor(0.2);
    // The second share starts from the other set of buttons, which shows that the state before the
    // share is restored and not a fixed one.
    EXPECT_EQ(Offered(), "play playAd share");
}

TEST_F(GameOverScreen, TheResultShowsTreesTheDistanceToTheRecordAndTheShareOfPlayersBeaten) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 3000);
    PlayerData::Instance()->OnSetScore(1200);
    GameOver();
    EXPECT_EQ(TextOf(kScreen, "Root/CenterPosition/Score/ScoreValue"), "1200");
    // The distance is the record minus the score: 3000 - 1200 = 1800.
    EXPECT_EQ(TextOf(kScreen, "Root/CenterPosition/Other/RecordNeed"), GameLanguage::Text(20, "1800"));
    EXPECT_EQ(TextOf(kScreen, "Root/CenterPosition/Other/OtherPlayerValue"), "40%");
    EXPECT_EQ(TextOf(kScreen, "Root/CenterPosition/Other/tree/TreeValue"), "×0");
    UIManager::Instance()->CloseGameUI(kScreen);
    game.RunFor(0.4);

    // A record game and a replay share outside 0..1 give a clamped head start and an empty distance.
    PlayerData::Instance()->OnSetScore(3000);
    // A share of 7.5 would give 22500 points; held to 1 it gives the whole record, 3000. The score
    // now equals the record, so the distance is zero and its text is left empty.
    GameData::Instance()->ReplayRate = 7.5f;
    GameOver();
    EXPECT_EQ(TextOf(kScreen, "Root/CenterPosition/Other/RecordNeed"), "");
    EXPECT_EQ(TextOf(kScreen, "Root/GridPlay/playAd/PlayScoreAd"), GameLanguage::Text(21, "3000"));
    EXPECT_EQ(GameOverUI::ReplayScore(), 3000);
}

TEST_F(GameOverScreen, ThePlanetAndItsTreesShowInTheResultsTreeCellInFrontOfTheScreenAndUnderToasts) {
    GameTreeManager* planet = GameTreeManager::Instance();
    for (int i = 0; i < 6; ++i) {
        planet->CreatePlant(BlcokType::Common);
        game.RunFor(2);
    }
    GameOver();
    // Gives the planet time to reach its place and size on the screen before anything is measured.
    game.RunFor(1);
    const engine::GameObject* cell = Find(kScreen, "Root/CenterPosition/Other/tree");
    const engine::GameObject* panel = Find(kScreen, "Root/CenterPosition/Other");
    const auto inside = [](const engine::GameObject* box, engine::Vec3 at, float margin) {
        const engine::Vec3 centre = box->position();
        // The margin shrinks the box on each side, so testing one point tests a whole circle of
        // that radius. In a box 200 wide, a circle of radius 40 fits while its centre is within 60
        // of the middle. A margin larger than half the box makes the limit negative, and the
        // answer is then false.
        const engine::Vec2 half{box->size().x / 2 - margin, box->size().y / 2 - margin};
        return std::abs(at.x - centre.x) <= half.x && std::abs(at.y - centre.y) <= half.y;
    };
    const float radius = planet->transPlanet->size().x / 2;
    EXPECT_TRUE(inside(cell, planet->transPlanet->position(), radius)) << "the whole planet stands in the tree cell";
    for (const auto& tree : planet->AllTreeList)
        EXPECT_TRUE(inside(panel, tree->gameObject()->position(), 0)) << "each tree stays on the result card";
    // The planet's layer must lie strictly between the two canvases, since equal orders would not
    // say which is drawn in front.
    const int order = planet->PlanetLayer->sortingOrder;
    EXPECT_GT(order, UIManager::Instance()->MiddleCanvas()->GetComponent<engine::Canvas>()->sortingOrder)
        << "in front of the game-over screen";
    EXPECT_LT(order, UIManager::Instance()->TopCanvas()->GetComponent<engine::Canvas>()->sortingOrder)
        << "toasts and message boxes stay in front of it";
}

}  // namespace
