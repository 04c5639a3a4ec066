// The HUD of a game in progress drawn in a real window: the score and best score, the trees, both props with
// their counts, the top buttons, and the praise that pops up over the board after a chain of merges.
#include "core/PlayerData.h"
#include "progression/GameTreeManager.h"
#include "tests/support/WindowFixture.h"
#include "ui/UIManager.h"

namespace {

class HudWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 5280);
        StartGame(90);  // start-up, the opening board and the HUD's entrance
    }
};

TEST_F(HudWindowTest, AGameInProgressShowsTheHudAndPraisesAChainOverTheBoard) {
    PlayerData::Instance()->OnSetScore(3460);
    if (GameTreeManager::Instance()->UpdateTreeNum) GameTreeManager::Instance()->UpdateTreeNum(23);
    // A 1 dropped between two 1s makes a 2 beside two 2s: a chain of two merges.
    Deal({{0, 1}, {1, 1}, {3, 2}, {4, 2}, {21, 1}, {8, 3}, {13, 4}, {17, 2}, {18, 5}, {24, 1}});
    DragTo(21, 2);
    // The flight, both merges, and the praise growing to full size; the window's clock is real time, so the
    // frames are counted by what they show.
    engine::GameObject* view = UIManager::Instance()->View("EndlessGameUI");
    engine::GameObject* praise = nullptr;
    for (int frame = 0; frame < 600 && !(praise && praise->localScale().x > 0.98f); ++frame) {
        Frames(1);
        praise = view->FindChild("ComboItem/Root");
    }
    ASSERT_NE(praise, nullptr) << "a chain of merges brings the praise";
    const Picture shown = Render();
    ASSERT_FALSE(shown.empty());
    std::vector<std::pair<std::string, engine::Vec2>> places;
    for (const char* path : {"TopLeft/Record/Crown", "TopLeft/Record/RecordScore", "Center/CurScore/CurScore",
                             "TopRight/Setting", "TopRight/Share", "TopRight/Rate", "GameProp/CenterSize/Tree/Icon",
                             "GameProp/CenterSize/Tree/TreeNum", "GameProp/CenterSize/PropBtn/Number/PropNumber/bg",
                             "GameProp/CenterSize/PropBtn/Direction/PropDirection/bg",
                             "GameProp/CenterSize/PropBtn/Number/PropNumber/NumberAble",
                             "GameProp/CenterSize/PropBtn/Direction/PropDirection/DirectionAble"})
        places.emplace_back(path, At("EndlessGameUI", path));
    const engine::Vec3 praiseAt = praise->position();

    // The same frame without the HUD: where the HUD draws, the picture changes.
    view->SetActive(false);
    Frames(1);
    const Picture bare = Render();
    int covered = 0;
    for (float dx = -240; dx <= 240; dx += 16)
        covered += sdltest::Distance(Around(shown, {praiseAt.x + dx, praiseAt.y}, 2), Around(bare, {praiseAt.x + dx, praiseAt.y}, 2)) > 40;
    EXPECT_GT(covered, 8) << "the praise word is drawn across the top of the board";
    for (const auto& [path, at] : places)
        EXPECT_GT(sdltest::Distance(Around(shown, at, 12), Around(bare, at, 12)), 12) << path << " is drawn where it stands";
}

}  // namespace
