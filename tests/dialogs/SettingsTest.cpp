// The settings dialog over a real game: the sound switch and its icon, restart and when it is refused,
// continue, the user centre and the native advertisement's frame.
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "platform/SoundManager.h"
#include "tests/dialogs/DialogFixture.h"
#include "ui/GameLanguage.h"
#include "ui/GameSettingUI/GameSettingUI.h"

namespace {

constexpr const char* kSettingsScreen = "GameSettingUI";
constexpr const char* kVoice = "Root/Content/bg2/voice";
constexpr const char* kRestart = "Root/Content/bg2/Restart";

class SettingsDialog : public DialogTest {
protected:
    static std::shared_ptr<engine::Sprite> SpriteOf(const std::string& path) {
        return Find(kSettingsScreen, path)->GetComponent<engine::Image>()->sprite;
    }
    static bool ShowsMutedIcon() {
        // The button shows the muted icon when it holds the very sprite object of its voice_close
        // child. Pointers are compared, not pictures, so a second copy of the same image would
        // count as a different icon.
        return SpriteOf(kVoice) == SpriteOf(std::string(kVoice) + "/voice_close");
    }
    int GamesStarted() const { return PlayerData::Instance()->GamePlayCount(); }
};

TEST_F(SettingsDialog, TheSoundSwitchTogglesItsIconAndIsKeptWhenTheProcessIsKilled) {
    Open(kSettingsScreen);
    EXPECT_FALSE(SoundManager::Instance()->IsMute());
    EXPECT_FALSE(ShowsMutedIcon());
    Press(kSettingsScreen, kVoice);
    EXPECT_TRUE(SoundManager::Instance()->IsMute());
    EXPECT_TRUE(ShowsMutedIcon());

    // The process is killed without an orderly end, so only what was stored at the moment of the
    // press can come back.
    KillAndRelaunch();
    EXPECT_TRUE(SoundManager::Instance()->IsMute()) << "the switch was saved when it was pressed";
    Open(kSettingsScreen);
    EXPECT_TRUE(ShowsMutedIcon()) << "a new dialog shows the stored switch";
    Press(kSettingsScreen, kVoice);
    EXPECT_FALSE(SoundManager::Instance()->IsMute()) << "pressed twice, the first state is back";
    EXPECT_FALSE(ShowsMutedIcon());

    // The second kill checks the other direction: switching the sound on again must be stored too,
    // or the old mute would return.
    KillAndRelaunch();
    EXPECT_FALSE(SoundManager::Instance()->IsMute());
}

TEST_F(SettingsDialog, RestartDealsANewGameWhileTheBoardWaitsForThePlayer) {
    // The score must differ from zero before the restart, or the zero expected below would prove
    // nothing.
    PlayerData::Instance()->OnSetScore(300);
    const int games = GamesStarted();
    Open(kSettingsScreen);
    Press(kSettingsScreen, kRestart);
    EXPECT_FALSE(Showing(kSettingsScreen));
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(GamesStarted(), games + 1);
    EXPECT_EQ(PlayerData::Instance()->mScore(), 0);
    EXPECT_EQ(LevelFinishes(), 1) << "the abandoned game is reported as finished";
    EXPECT_EQ(sdk->Count("loadAndShowInterstitialVideoAd(restart)"), 1);
    EXPECT_EQ(sdk->Count("CustomEventMap(Game, Replay_Setting, 1)"), 1);
    EXPECT_EQ(events.gameStarts, 1);
}

TEST_F(SettingsDialog, RestartIsRefusedWithAHintWhileAMergePlays) {
    // The player's move has just put a third 1 beside two others: the merge begins.
    game.SetBoard(TextBoard("1 1 1 . .  . . . . .  . . . . .  . . . . .  . . . 3 4"));
    // Tells the rules that a piece was put on cell 2, the third 1 in the top row, as if the player
    // had dropped it there. Setting the board alone starts no merge.
    GameHarness::Logic()->OnPutOn(2);
    // Stops at the first frame in which something is animated, so the restart is tried early in
    // the merge. The limit of 60 frames keeps a merge that never starts from hanging the test; the
    // ASSERT then reports it.
    for (int frame = 0; frame < 60 && GameDrawManager::OnAnimation() == 0; ++frame) game.Frame();
    ASSERT_GT(GameDrawManager::OnAnimation(), 0) << "the merge is playing";
    // The dialog is shown without letting frames pass, otherwise the merge could be over before
    // Restart is clicked.
    UIManager::Instance()->ShowGameUI(kSettingsScreen);
    const int games = GamesStarted();
    // The dialog's button answers at once, while the merge still runs.
    Find(kSettingsScreen, kRestart)->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(GamesStarted(), games);
    EXPECT_EQ(LevelFinishes(), 0);
    ASSERT_EQ(events.hints.size(), 1u);
    EXPECT_EQ(events.hints.front(), GameLanguage::Text(129));
    EXPECT_TRUE(Showing(kSettingsScreen)) << "the dialog stays for a second try";
    ASSERT_TRUE(game.RunUntilIdle());
    // The three 1s became one 2 on the cell where the last of them was put.
    EXPECT_EQ(TextBoard::Token(GameHarness::Cell(2)), "2") << "the merge went on undisturbed";
    EXPECT_EQ(GamesStarted(), games);
}

TEST_F(SettingsDialog, RestartIsRefusedWhileADroppedPieceFliesAndThePieceLandsWhole) {
    // A pair is let go over its new cells; its flight there takes the turn when it lands.
    game.SetBoard(TextBoard("1 . . . .  . . . . .  . . . . .  . . . . .  . . . 3r 4l"));
    const int games = GamesStarted();
    // The pair lies on cells 23 and 24 of the bottom row. Dragging from 23 to 20 moves it three
    // cells to the left, so its halves belong on 20 and 21.
    game.driver().Drag(23, 20);
    ASSERT_TRUE(GameBlockOperation::Instance()->IsAnimation) << "the piece is on its flight";
    UIManager::Instance()->ShowGameUI(kSettingsScreen);
    Find(kSettingsScreen, kRestart)->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(GamesStarted(), games) << "a new board under the flight would lose the piece it carries";
    ASSERT_EQ(events.hints.size(), 1u);
    EXPECT_EQ(events.hints.front(), GameLanguage::Text(129));
    ASSERT_TRUE(game.RunUntilIdle());
    // Both halves have to arrive and the old cell has to be empty: a restart in mid-flight could
    // lose the piece, and a broken landing could leave half of it or a copy.
    EXPECT_EQ(TextBoard::Token(GameHarness::Cell(20)), "3r");
    EXPECT_EQ(TextBoard::Token(GameHarness::Cell(21)), "4l");
    EXPECT_EQ(GameHarness::Cell(23), nullptr);
}

TEST_F(SettingsDialog, RestartIsRefusedDuringTheTutorial) {
    PlayerData::Instance()->SetmIsNewTutorials(true);
    const int games = GamesStarted();
    // The board is kept as text so that it can be compared after the refusal.
    const std::string board = GameHarness::Text();
    Open(kSettingsScreen);
    Press(kSettingsScreen, kRestart);
    ASSERT_EQ(events.hints.size(), 1u);
    EXPECT_EQ(events.hints.front(), GameLanguage::Text(14));
    // Unlike the refusals during a merge or a flight, this one closes the dialog.
    EXPECT_FALSE(Showing(kSettingsScreen));
    // Leaves time for a new game that starts with a delay to show itself before the counts are
    // compared.
    game.RunFor(1);
    EXPECT_EQ(GamesStarted(), games);
    EXPECT_EQ(GameHarness::Text(), board);
    EXPECT_EQ(LevelFinishes(), 0);
}

TEST_F(SettingsDialog, CanRestartReadsTheRulesAndTheBoard) {
    EXPECT_TRUE(GameSettingUI::CanRestart()) << "the player's turn";
    game.SetBoard(kFullBoard);
    // A full board without a move ends the game once the rules begin the player's turn. Restart
    // must be possible then too, although no move is left.
    GameHarness::Logic()->OnRoundMe();
    EXPECT_TRUE(GameSettingUI::CanRestart()) << "the game is over";
    // OnAnimation() gives access to the counter itself, so raising it stands for a running
    // animation.
    ++GameDrawManager::OnAnimation();
    EXPECT_FALSE(GameSettingUI::CanRestart()) << "something moves on the board";
    // The counter goes back down first, or the last check would be false because of the animation
    // and not because of the state of the rules.
    --GameDrawManager::OnAnimation();
    // With input off and the state set back from game over to Playing, it is neither the player's
    // turn nor the end of a game, though nothing is animated.
    GameHarness::Logic()->ChangeInputState(false);
    GameHarness::Logic()->ChangeGameState(GamePlayState::Playing);
    EXPECT_FALSE(GameSettingUI::CanRestart()) << "the rules are between two steps of a chain";
}

TEST_F(SettingsDialog, ContinueCloseAndTheDimmedBackgroundCloseTheDialogAndAccountOpensTheUserCentre) {
    // The dimmed background is tapped beside the panel.
    for (auto [path, offset] : {std::pair{"Root/Content/bg2/continue", engine::Vec2{}}, {"Root/close", engine::Vec2{}},
                                {"closeSetting", engine::Vec2{0, -850}}}) {
        SCOPED_TRACE(path);
        Open(kSettingsScreen);
        Press(kSettingsScreen, path, offset);
        EXPECT_FALSE(Showing(kSettingsScreen));
        game.RunFor(0.4);
    }
    // The user centre is the exception among these buttons: pressing it leaves the settings open.
    Open(kSettingsScreen);
    Press(kSettingsScreen, "Root/Content/bg2/AboutUs");
    EXPECT_EQ(sdk->Count("showUserCenter()"), 1);
    EXPECT_TRUE(Showing(kSettingsScreen));
}

TEST_F(SettingsDialog, ANativeAdvertisementFillsTheFrameOnlyAfterThePopInAndGoesWithTheDialog) {
    sdk->answers["isReadyNative"] = true;
    UIManager::Instance()->ShowGameUI(kSettingsScreen);
    // A single frame starts the pop-in but does not finish it, so the dialog is closed before the
    // advertisement may be asked for.
    game.Frame();
    UIManager::Instance()->CloseGameUI(kSettingsScreen);
    // A request that was only delayed, and not cancelled by closing, would turn up within this
    // second.
    game.RunFor(1);
    // The call is searched by its beginning, because the numbers after the name depend on the
    // window. Getting end() back means that no such call was made.
    EXPECT_EQ(sdk->calls.end(), std::find_if(sdk->calls.begin(), sdk->calls.end(), [](const std::string& call) {
                  return call.rfind("loadAndShowNative", 0) == 0;
              })) << "closed during its pop-in, the dialog shows no advertisement";

    Open(kSettingsScreen);
    EXPECT_TRUE(Shown(kSettingsScreen, "Root/Content/adsize"));
    // The frame is 780 by 280 world units around (0, -650). The y axis points up in the world, so
    // the top edge is at -650 + 140 and the bottom edge at -650 - 140.
    const engine::Vec2 topleft = engine::Camera::WorldToScreenPoint({-390, -650 + 140});
    const engine::Vec2 bottomright = engine::Camera::WorldToScreenPoint({390, -650 - 140});
    // Width and height are cut to whole pixels after subtracting, not before. Edges at 10.6 and
    // 20.4 give 9.8 and so 9, while cutting the edges first would give 10. The text has to match
    // the recorded call exactly, so the order matters.
    const std::string expected = "loadAndShowNative(setting, " + std::to_string(int(topleft.x)) + ", " +
                                 std::to_string(int(topleft.y)) + ", " + std::to_string(int(bottomright.x - topleft.x)) +
                                 ", " + std::to_string(int(bottomright.y - topleft.y)) + ")";
    EXPECT_EQ(sdk->Count(expected), 1) << "the frame in window pixels from its top-left corner: "
                                        << ::testing::PrintToString(sdk->calls);
    Press(kSettingsScreen, "Root/close");
    EXPECT_EQ(sdk->Count("hideNativeAd()"), 1);
    EXPECT_FALSE(Shown(kSettingsScreen, "Root/Content/adsize"));

    // The answer changes while the dialog is closed, so the next opening has to ask again and may
    // not rely on the earlier advertisement.
    sdk->answers["isReadyNative"] = false;
    game.RunFor(0.4);
    Open(kSettingsScreen);
    EXPECT_FALSE(Shown(kSettingsScreen, "Root/Content/adsize")) << "no advertisement ready: the frame stays hidden";
}

}  // namespace
