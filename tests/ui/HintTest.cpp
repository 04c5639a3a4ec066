// Toasts and message boxes through the hint manager, on the real templates.
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/HintManager.h"
#include "ui/HintMessageBoxUI/HintMessageBoxUI.h"
#include "ui/HintUI/HintData.h"
#include "ui/HintUI/HintUI.h"
#include "ui/Widgets/TextFit.h"
#include "ui/Widgets/UIButton.h"
#include "tests/ui/UiFixture.h"

namespace {

class HintTest : public UiTest {
protected:
    HintUI* Toasts() const { return screens->Screen<HintUI>("HintUI"); }
    HintMessageBoxUI* Box() const { return screens->Screen<HintMessageBoxUI>("HintMessageBoxUI"); }
    // Looks the view up by name on each call, so it also reaches a box that has closed but still
    // exists.
    engine::GameObject* BoxChild(const char* path) const { return screens->View("HintMessageBoxUI")->FindChild(path); }
    std::string BoxText(const char* path) const { return BoxChild(path)->GetComponent<engine::Text>()->text; }
    // Asks for the whole chain of parents, so a button inside a hidden box does not count as
    // shown.
    bool BoxShows(const char* path) const { return BoxChild(path)->activeInHierarchy(); }
};

}  // namespace

// Only two separate signs make an icon; with one sign or none the whole text stays in info, sign
// included. In "a#b#c#d" the first sign is at index 1 and the last at 5, so info is "a", the icon
// name is "b#c" with the inner sign kept, and the second text is "d".
TEST(HintDataTest, ATextSplitsAtItsFirstAndLastNumberSign) {
    struct Case {
        const char* text;
        const char* info;
        const char* icon;
        const char* info2;
    };
    for (const Case& c : {Case{"plain text", "plain text", "", ""},
                          Case{"one # sign", "one # sign", "", ""},
                          Case{"gold#coin#x3", "gold", "coin", "x3"},
                          Case{"gold#coin#", "gold", "coin", ""},
                          Case{"#coin#", "", "coin", ""},
                          Case{"a#b#c#d", "a", "b#c", "d"},
                          Case{"", "", "", ""}}) {
        const HintData data = HintData::Parse(c.text);
        EXPECT_EQ(data.info, c.info) << c.text;
        EXPECT_EQ(data.iconName, c.icon) << c.text;
        EXPECT_EQ(data.info2, c.info2) << c.text;
    }
}

// The waits add up to moments on either side of each change: 0.15 s is after the fade-in, 1.85 s
// still before the two seconds are over, 2.15 s in the middle of leaving, and 2.5 s after the end.
TEST_F(HintTest, AToastFadesInStaysTwoSecondsThenRisesAndFadesAway) {
    HintManager::Instance()->ShowHint("广告还没有准备好，请稍后再试");
    ASSERT_TRUE(screens->IsTheUIShowing("HintUI"));
    EXPECT_EQ(screens->View("HintUI")->parent(), screens->TopCanvas());
    ASSERT_EQ(Toasts()->hintItems().size(), 1u) << "the first message reaches the screen it opened";
    // The pointer stays usable after the toast has gone, because a finished line moves to the
    // recovery list for reuse instead of being destroyed.
    HintItem* line = Toasts()->hintItems().front();
    EXPECT_EQ(line->Txt_info->text, "广告还没有准备好，请稍后再试");
    EXPECT_EQ(line->gameObject()->localPosition(), (engine::Vec3{0, -70, 0}));
    EXPECT_EQ(line->Img_BG->alpha(), 0.0f);
    EXPECT_FALSE(line->Img_BG->raycastTarget) << "a toast never takes the player's touches";

    Seconds(0.15);
    EXPECT_EQ(line->Img_BG->alpha(), 1.0f) << "in within 0.1 s";
    EXPECT_EQ(line->Txt_info->alpha(), 1.0f);
    Seconds(1.7);
    EXPECT_TRUE(line->isUsed) << "still on screen before 2 s";
    EXPECT_EQ(line->gameObject()->localPosition().y, -70.0f);
    Seconds(0.3);
    EXPECT_TRUE(line->isEnd) << "leaving after 2 s";
    EXPECT_GT(line->gameObject()->localPosition().y, -70.0f) << "rising";
    EXPECT_LT(line->Txt_info->alpha(), 1.0f) << "fading";
    Seconds(0.35);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    // The line starts at -70 and rises by 200, which ends at 130; the tolerance allows for float
    // steps along the way.
    EXPECT_NEAR(line->gameObject()->localPosition().y, 130.0f, 0.01f) << "200 units up";
    EXPECT_TRUE(Toasts()->hintItems().empty());
    EXPECT_EQ(Toasts()->recoveryItems().size(), 1u);
    EXPECT_TRUE(screens->IsTheUIShowing("HintUI")) << "the toast screen stays open";
}

// Three toasts overlap here. The first starts leaving at 0.5 s and the second at 0.65 s, so at
// 1.15 s both have finished and wait in that order for the fourth.
TEST_F(HintTest, ASecondToastReplacesTheFirstAtOnceAndLinesAreReusedInTheOrderTheyLeft) {
    HintManager::Instance()->ShowHint("first");
    Seconds(0.5);
    HintItem* first = Toasts()->hintItems().front();
    HintManager::Instance()->ShowHint("second");
    ASSERT_EQ(Toasts()->hintItems().size(), 1u);
    HintItem* second = Toasts()->hintItems().front();
    // A line that is still leaving is not free yet, so the second message needs a line of its own.
    // Reusing the first would cut its exit short.
    EXPECT_NE(second, first) << "the leaving line is still on its way out";
    EXPECT_TRUE(first->isEnd);
    EXPECT_EQ(second->gameObject()->localPosition(), (engine::Vec3{0, -70, 0}));
    Seconds(0.15);
    EXPECT_GT(first->gameObject()->localPosition().y, -70.0f) << "the first flies up";
    EXPECT_EQ(second->Txt_info->alpha(), 1.0f) << "while the second fades in";

    HintManager::Instance()->ShowHint("third");
    HintItem* third = Toasts()->hintItems().front();
    EXPECT_NE(third, first) << "the first has not finished leaving";
    Seconds(0.5);
    // The recovery list is a queue: lines join at the back as they finish, and the next toast
    // takes the front one. The order of this comparison therefore matters.
    EXPECT_EQ(Toasts()->recoveryItems(), (std::vector<HintItem*>{first, second}));
    HintManager::Instance()->ShowHint("fourth");
    EXPECT_EQ(Toasts()->hintItems().front(), first) << "the line that left first is reused first";
    EXPECT_EQ(first->Txt_info->text, "fourth");
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The reused line ended its last flight 200 units higher, so its starting position has to be
    // restored before it is shown again.
    EXPECT_EQ(first->gameObject()->localPosition(), (engine::Vec3{0, -70, 0}));
}

TEST_F(HintTest, AnIconAndASecondTextCentreWithTheLineAndAMissingIconIsLoggedOnce) {
    HintManager::Instance()->ShowHint("found#white#x3");
    HintItem* line = Toasts()->hintItems().front();
    ASSERT_NE(line->Img_ItemIcon, nullptr);
    EXPECT_TRUE(line->Img_ItemIcon->gameObject()->activeSelf());
    EXPECT_EQ(line->Img_ItemIcon->sprite, engine::Resources::Load<engine::Sprite>("Image/white"));
    EXPECT_EQ(line->Txt_info2->text, "x3");
    engine::GameObject* icon = line->Img_ItemIcon->gameObject();
    engine::GameObject* second = line->Txt_info2->gameObject();
    EXPECT_LE(icon->size().y, 80.0f) << "a picture taller than the line is shown at the line's height";
    // The text's own width cancels out when the row is centred. With a text of 100, an icon of 80,
    // a second text of 40 and gaps of 10, the row is 240 wide and starts at -120; the text's
    // centre is then at -70, half of 80 + 40 + 20 to the left.
    const float offset = icon->size().x + second->size().x + 2 * HintItem::kGap;
    EXPECT_EQ(line->Txt_info->gameObject()->localPosition().x, -offset / 2) << "text, icon and second text centred";
    EXPECT_LT(line->Txt_info->gameObject()->localPosition().x, icon->localPosition().x);
    EXPECT_LT(icon->localPosition().x, second->localPosition().x) << "the icon, then the second text, after the text";
    Seconds(0.15);
    EXPECT_EQ(line->Img_ItemIcon->alpha(), 1.0f);
    EXPECT_EQ(line->Txt_info2->alpha(), 1.0f);
    // Together with the 0.15 s above this outlasts the whole toast, so the line is back in the
    // recovery list and the next message must take it.
    Seconds(2.6);

    HintManager::Instance()->ShowHint("plain");
    ASSERT_EQ(Toasts()->hintItems().front(), line) << "the line is reused";
    EXPECT_TRUE(line->Txt_info2->text.empty()) << "a reused line does not bring back an earlier second text";
    EXPECT_FALSE(line->Img_ItemIcon->gameObject()->activeSelf());
    // With neither icon nor second text there is nothing to make room for, so the shift of the
    // earlier message has to be undone.
    EXPECT_EQ(line->Txt_info->gameObject()->localPosition().x, 0.0f);
    Seconds(2.6);

    // Listening starts only now, so the exact comparison below sees just the messages of this one
    // toast and also fails if the missing picture is reported twice.
    LogLines errors;
    HintManager::Instance()->ShowHint("lost#no_such_icon#");
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Image/no_such_icon asset == null pls check the path"}));
    ASSERT_EQ(Toasts()->hintItems().front(), line);
    EXPECT_FALSE(line->Img_ItemIcon->gameObject()->activeSelf()) << "shown without a picture";
    EXPECT_EQ(line->Txt_info->text, "lost");
    EXPECT_TRUE(line->Txt_info2->text.empty());
}

// The contents tried are empty, two texts, and one value that is not a text.
TEST_F(HintTest, AToastNotificationNeedsExactlyOneText) {
    // The screen has to be open to hear the notifications at all. The accepted message at the end
    // proves that it does, so the empty list before it means the contents were refused.
    screens->ShowGameUI("HintUI");
    for (const MessageContent& content : {MessageContent{}, MessageContent{std::string("a"), std::string("b")},
                                          MessageContent{std::any(5)}})
        MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_SHOW_HINT, content);
    EXPECT_TRUE(Toasts()->hintItems().empty());
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_SHOW_HINT, {std::string("ok")});
    EXPECT_EQ(Toasts()->hintItems().size(), 1u);
}

// The numbers are text identifiers: title, body, then the sure and cancel captions after the two
// callbacks. Here 4 is the title, 203 the body, 1 the sure caption and 2 the cancel caption.
TEST_F(HintTest, AYesAndNoBoxShowsSureAndCancelAndAYesBoxOnlyYes) {
    int sure = 0, cancel = 0;
    HintManager::Instance()->ShowMessageBox(MessageBoxType::YesAndNo, 4, 203, [&] { ++sure; }, [&] { ++cancel; }, 1, 2);
    ASSERT_TRUE(screens->IsTheUIShowing("HintMessageBoxUI"));
    EXPECT_EQ(screens->View("HintMessageBoxUI")->parent(), screens->TopCanvas());
    EXPECT_TRUE(BoxShows("Root/Sure"));
    EXPECT_TRUE(BoxShows("Root/Cancel"));
    EXPECT_FALSE(BoxShows("Root/Yes"));
    EXPECT_EQ(BoxText("Root/Title"), "提示");
    EXPECT_EQ(BoxText("Root/Image/Info"), "请检查网络连接后再试");
    EXPECT_EQ(BoxText("Root/Sure/SureTxt"), "确定");
    EXPECT_EQ(BoxText("Root/Cancel/CancelTxt"), "取消");
    Seconds(0.4);
    Tap(BoxChild("Root/Cancel"));
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(sure, 0);
    // Closing has two stages: the screen stops counting as showing right after the press, while
    // its object stays active until the shrinking is over.
    EXPECT_FALSE(screens->IsTheUIShowing("HintMessageBoxUI"));
    Seconds(0.4);
    EXPECT_FALSE(screens->View("HintMessageBoxUI")->activeSelf()) << "hidden once it has shrunk away";

    // The counters carry on from the first box, so cancel has to stay at 1 while sure goes from 0
    // to 1.
    HintManager::Instance()->ShowMessageBox(MessageBoxType::Yes, 202, 203, [&] { ++sure; }, [&] { ++cancel; }, 3, 2);
    EXPECT_FALSE(BoxShows("Root/Sure"));
    EXPECT_FALSE(BoxShows("Root/Cancel"));
    EXPECT_TRUE(BoxShows("Root/Yes"));
    EXPECT_EQ(BoxText("Root/Yes/YesTxt"), "关闭") << "the yes button shows the sure text";
    Seconds(0.4);
    Tap(BoxChild("Root/Yes"));
    EXPECT_EQ(sure, 1) << "yes runs the sure action";
    EXPECT_EQ(cancel, 1);
}

// Both boxes share one screen, so the first one's closing and the second one's opening work on the
// same object. The closing must not hide what the callback has just opened.
TEST_F(HintTest, AnActionThatOpensAnotherBoxLeavesThatBoxOpen) {
    int second = 0;
    // The fields are ordered differently from the arguments of ShowMessageBox: all four text
    // identifiers come first, then the type and the callbacks.
    MessageInfo next{202, 203, 1, 2, MessageBoxType::Yes, [&] { ++second; }, nullptr};
    HintManager::Instance()->ShowMessageBox(
        MessageBoxType::YesAndNo, 200, 201, [&] { HintManager::Instance()->ShowMessageBox(next); }, nullptr, 1, 2);
    Seconds(0.4);
    Tap(BoxChild("Root/Sure"));
    // Long enough for a shrink left over from the first box to finish and show its effect.
    Seconds(1);
    EXPECT_TRUE(screens->IsTheUIShowing("HintMessageBoxUI"));
    EXPECT_TRUE(screens->View("HintMessageBoxUI")->activeSelf()) << "the next box is not closed with the first";
    EXPECT_EQ(BoxText("Root/Title"), "网络不可用");
    // A scale below one would mean that the first box's shrinking had gone on under the second.
    EXPECT_EQ(BoxChild("Root")->localScale(), engine::Vec3::One());
    // Opening the screen again while it closes must not register it twice, or each later request
    // would reach it twice.
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(MessageID::UI_GAME_SHOW_MESSAGEBOX), 1u);
    Tap(BoxChild("Root/Yes"));
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(screens->IsTheUIShowing("HintMessageBoxUI"));
}

TEST_F(HintTest, TheRestartQuestionAsksWithTheGeneralButtonsAndRunsTheCallbackOnSure) {
    int restarted = 0;
    HintManager::Instance()->ResetTheGame([&] { ++restarted; });
    EXPECT_EQ(BoxText("Root/Title"), "重新开始");
    EXPECT_EQ(BoxText("Root/Image/Info"), "确定要放弃本局重新开始吗？\n当前进度不会保留");
    EXPECT_EQ(BoxText("Root/Sure/SureTxt"), "确定");
    EXPECT_EQ(BoxText("Root/Cancel/CancelTxt"), "取消");
    Seconds(0.4);
    Tap(BoxChild("Root/Sure"));
    // This press arrives while the box is still shrinking, so its button may still be there to
    // hit; the callback must not run again.
    Tap(BoxChild("Root/Sure"));
    EXPECT_EQ(restarted, 1) << "a box on its way out takes no second press";
}

// Later children of the canvas are drawn in front. The toast screen is already open when the
// second toast comes, so opening alone would not move it; showing a toast has to bring it to the
// end of the list.
TEST_F(HintTest, AToastComesInFrontOfAMessageBoxOpenedSinceTheLastOne) {
    HintManager::Instance()->ShowHint("first");
    HintManager::Instance()->ShowMessageBox(MessageBoxType::Yes, 4, 203, nullptr, nullptr, 1, 2);
    engine::GameObject* top = screens->TopCanvas();
    EXPECT_EQ(top->GetChild(top->childCount() - 1), screens->View("HintMessageBoxUI"));
    HintManager::Instance()->ShowHint("second");
    EXPECT_EQ(top->GetChild(top->childCount() - 1), screens->View("HintUI")) << "the toast is not hidden behind the box";
    EXPECT_EQ(Toasts()->hintItems().front()->Txt_info->text, "second");
    EXPECT_TRUE(screens->IsTheUIShowing("HintMessageBoxUI"));
}

TEST_F(HintTest, AnOpenBoxTakesTheNewLanguageAndLongTextsFitItsBox) {
    HintManager::Instance()->ShowMessageBox(MessageBoxType::YesAndNo, 202, 203, nullptr, nullptr, 1, 2);
    EXPECT_EQ(BoxText("Root/Title"), "网络不可用");
    // The open box must look its texts up again by their identifiers, as no new request is sent to
    // it.
    screens->ChangeLanguage(EAppLanguage::English);
    EXPECT_EQ(BoxText("Root/Title"), "No connection");
    EXPECT_EQ(BoxText("Root/Cancel/CancelTxt"), "Cancel");
    auto* body = BoxChild("Root/Image/Info")->GetComponent<engine::Text>();
    EXPECT_EQ(body->text, "Please check your connection and try\nagain") << "wrapped between words";
    // These are the two lines of the wrapped text above, and they must change along with it. Ems
    // gives a width relative to the font size, so 10 ems at size 30 would take 300 units of the
    // box.
    for (std::string_view line : {std::string_view("Please check your connection and try"), std::string_view("again")})
        EXPECT_LE(TextFit::Ems(line) * body->fontSize, BoxChild("Root/Image/Info")->size().x);
    // Switching back shows that the line break belonged to the English text alone and does not
    // linger in the next one.
    screens->ChangeLanguage(EAppLanguage::Chinese);
    EXPECT_EQ(BoxText("Root/Image/Info"), "请检查网络连接后再试");
}
