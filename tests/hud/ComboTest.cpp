/*
 * Checks the praise pop-up that the HUD shows for chains of merges, both from a real chain on the
 * board and from messages sent directly. The pop-up is made on first need and then reused, so the
 * helpers look it up afresh and cope with its absence. Tests compare the picture's path and the
 * count text, then sample scale and rotation over frames to follow the animation.
 */
#include "engine/Tween.h"
#include "tests/hud/HudFixture.h"
#include "ui/ComboItem.h"
#include "ui/Widgets/UIText.h"

namespace {

class ComboTest : public HudTest {
protected:
    // The HUD's praise pop-up, once it has been made.
    static ComboItem* Popup() {
        std::vector<ComboItem*> found;
        UIManager::Instance()->View("EndlessGameUI")->GetComponentsInChildren(found, true);
        // Null until the first combo, which one test relies on to show that a single merge makes
        // no pop-up.
        return found.empty() ? nullptr : found.front();
    }
    static std::string Picture() {
        ComboItem* popup = Popup();
        engine::Image* image = popup ? popup->Img_ComboImage.get() : nullptr;
        return image && image->sprite ? image->sprite->path() : "<none>";
    }
    static std::string CountShown() {
        UIText* count = Popup() ? Popup()->Utxt_CombTxt.get() : nullptr;
        // A hidden count reads as empty, so the expected value "" stands for no count on screen,
        // whatever text the object still holds.
        return count && count->gameObject()->activeInHierarchy() ? count->text : "";
    }
    // Sends the chain length straight to the HUD, so long chains need no board arranged for them.
    void Chain(int merges) {
        MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE, {merges});
        Frames(2);
    }
};

}  // namespace

TEST_F(ComboTest, AChainOfTwoMergesOnTheBoardPraisesItNice) {
    Start();
    // Moving a 1 between two 1s makes a 2 beside two 2s, which merge in turn.
    Place({{0, 1}, {1, 1}, {3, 2}, {4, 2}, {20, 1}});
    DragTo(20, 2);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(cell(2)->info()->mLevel, 3);
    EXPECT_EQ(Picture(), "Image/nice_CN") << "the game speaks Chinese";
    EXPECT_TRUE(Popup()->gameObject()->activeSelf());
}

TEST_F(ComboTest, ThePraiseFollowsTheLengthOfTheChainAndLongChainsShowTheirCount) {
    Start();
    Chain(1);
    EXPECT_EQ(Popup(), nullptr) << "a single merge is no combo";
    // The lengths cover each praise, and 12 shows that the last one continues beyond 8 with its
    // own count. The cases share one pop-up, so each new picture must also replace the one before.
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {2, "nice", ""},      {3, "cool", ""},      {4, "great", ""},       {5, "wonderful", ""},
        {6, "perfect", ""},   {7, "excellent", ""}, {8, "genius", "x8"},    {12, "genius", "x12"},
    };
    for (const auto& [merges, praise, count] : cases) {
        Chain(merges);
        EXPECT_EQ(Picture(), "Image/" + praise + "_CN") << merges;
        EXPECT_EQ(CountShown(), count) << merges;
    }
    EXPECT_EQ(EndlessGameUI::ComboName(1), "");
    EXPECT_EQ(EndlessGameUI::ComboName(2), "nice");
}

TEST_F(ComboTest, APopUpGrowsHoldsAndShrinksAndASecondOneStartsOverFromNothing) {
    Start();
    Chain(2);
    engine::GameObject* root = Popup()->root.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->localPosition(), (engine::Vec3{0, 280, 0}));
    RunFor(0.45);
    EXPECT_NEAR(root->localScale().x, 1, 1e-3) << "full size after 0.4 s";
    // About 0.95 s in, still within the hold.
    RunFor(0.5);
    EXPECT_NEAR(root->localScale().x, 1, 1e-3) << "held";
    // Sent while the first pop-up is at full size, so a small scale just afterwards can only come
    // from starting over.
    MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE, {3});
    float smallest = 1;
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        // Keeps the smallest scale over three frames, so the check does not depend on which frame
        // restarts the growth.
        smallest = std::min(smallest, root->localScale().x);
    }
    EXPECT_LT(smallest, 0.5f) << "the second pop-up starts again from scale 0";
    RunFor(1.8);
    EXPECT_NEAR(root->localScale().x, 0, 1e-3) << "gone after grow, hold and shrink";
    EXPECT_TRUE(Popup()->gameObject()->activeSelf()) << "kept for the next praise";
}

TEST_F(ComboTest, AmazingShakesAndANewRecordBringsItsEffect) {
    Start();
    MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE_COUNT);
    Frames(2);
    EXPECT_EQ(Picture(), "Image/amazing_CN");
    EXPECT_EQ(CountShown(), "");
    float swing = 0;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        // The rotation swings to both sides, so the largest absolute value is kept; a single
        // sample could fall near upright.
        swing = std::max(swing, std::abs(Popup()->root->localRotation()));
    }
    EXPECT_GT(swing, 10) << "the amazing pop-up rocks";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Popup()->root->localRotation(), 0) << "and comes to rest upright";

    engine::GameObject* view = UIManager::Instance()->View("EndlessGameUI");
    // The new child is appended, so the old count is also its index.
    const int before = view->childCount();
    MessageCenter::Instance()->SendNotification(MessageID::UI_NEWRECORD);
    EXPECT_EQ(view->childCount(), before + 1) << "the record effect";
    EXPECT_EQ(view->GetChild(before)->localPosition(), (engine::Vec3{0, 0, 0}));
    Frames(2);
    EXPECT_EQ(Picture(), "Image/newrecord_CN");
}
