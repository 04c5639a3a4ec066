// The rate, about and age-tip dialogs, the age badge, and the language choice over every dialog.
#include <vector>

#include "core/PlayerData.h"
#include "engine/Text.h"
#include "tests/dialogs/DialogFixture.h"
#include "ui/GameLanguage.h"

namespace {

class Dialogs : public DialogTest {};

// Whether a UTF-8 text holds a CJK ideograph or CJK punctuation.
bool HasChinese(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length of the sequence, and its low bits start the code; each
        // following byte adds six bits. For the bytes E4 B8 AD the length is 3 and the code grows
        // from 0x4 to 0x138 to 0x4E2D, which lies in the ideograph range. The bound on i + k stops
        // a sequence cut off at the end of the text from being read past it.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        unsigned code = lead & (length == 4 ? 0x07 : length == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        // CJK punctuation, the unified ideographs, and the full-width forms, such as the
        // full-width comma at 0xFF0C.
        if ((code >= 0x3000 && code <= 0x303F) || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF))
            return true;
        i += length;
    }
    return false;
}

// Every text drawn below an object, shown or not, with its path.
std::vector<std::pair<std::string, std::string>> TextsBelow(engine::GameObject* root) {
    std::vector<engine::Text*> texts;
    root->GetComponentsInChildren(texts, true);
    std::vector<std::pair<std::string, std::string>> found;
    for (engine::Text* text : texts) found.emplace_back(text->gameObject()->Path(), text->text);
    return found;
}

// The order matters to the language test: screens opened after GameSettingUI cover it.
constexpr const char* kScreens[] = {"GameOverUI", "GameSettingUI", "RateUI", "AboutUsUI", "AgeTipUI"};

TEST_F(Dialogs, TheRateDialogStaysOpenAfterTheMarketAndLaterClosesIt) {
    Open("RateUI");
    Press("RateUI", "Root/btn_agree");
    EXPECT_EQ(sdk->Count("gotoMarket()"), 1);
    EXPECT_TRUE(Showing("RateUI"));
    Press("RateUI", "Root/btn_nexttip");
    EXPECT_FALSE(Showing("RateUI"));
    // The dialog already counts as closed, but its closing animation gets 0.4 seconds to end
    // before it is opened again.
    game.RunFor(0.4);
    Open("RateUI");
    Press("RateUI", "btn_BGClose", {0, -700});
    EXPECT_FALSE(Showing("RateUI"));
}

TEST_F(Dialogs, TheAboutDialogShowsTheConfiguredContactsAndCopiesThemWithAHint) {
    Open("AboutUsUI");
    EXPECT_EQ(TextOf("AboutUsUI", "Root/FG/grid/item_qq/btn_qq/text_qq"), "123456789");
    EXPECT_EQ(TextOf("AboutUsUI", "Root/FG/grid/item_email/btn_email/text_email"), "support@example.com");
    EXPECT_EQ(TextOf("AboutUsUI", "Root/FG/grid/item_phone/btn_phone/text_phone"), "400-000-0000");

    // The chat opens, so nothing is copied.
    sdk->answers["skipQQChat"] = true;
    Press("AboutUsUI", "Root/FG/grid/item_qq/btn_qq");
    // The bridge's "true" tells the dialog that the chat opened. Any other answer makes it fall
    // back to copying, as the next press shows.
    EXPECT_EQ(sdk->Count("skipQQChat(123456789)"), 1);
    EXPECT_EQ(sdk->Count("copyContent(123456789)"), 0);
    // No chat: the number is copied and the hint says so.
    sdk->answers["skipQQChat"] = false;
    Press("AboutUsUI", "Root/FG/grid/item_qq/btn_qq");
    Press("AboutUsUI", "Root/FG/grid/item_email/btn_email");
    // Two hints for three presses, in the order of the presses: the one that opened the chat gave
    // none.
    EXPECT_EQ(events.hints, (std::vector<std::string>{GameLanguage::Text(12, "123456789"),
                                                      GameLanguage::Text(13, "support@example.com")}));
    // A copy that fails shows no hint.
    sdk->answers["copyContent"] = false;
    Press("AboutUsUI", "Root/FG/grid/item_email/btn_email");
    EXPECT_EQ(events.hints.size(), 2u);
    Press("AboutUsUI", "Root/FG/grid/item_phone/btn_phone");
    EXPECT_EQ(sdk->Count("callPhone(400-000-0000)"), 1);
    Press("AboutUsUI", "Root/FG/btn_close");
    EXPECT_FALSE(Showing("AboutUsUI"));
}

TEST_F(Dialogs, WithTheQQSwitchOffTheAboutDialogHasNoQQRowAndNoGap) {
    // The game is already running here, so the dialog has to ask for the switch after launch for
    // this to have an effect.
    sdk->states["qqgroup"] = false;
    engine::GameObject* topRow = nullptr;
    Open("AboutUsUI");
    topRow = Find("AboutUsUI", "Root/FG/grid/item_qq");
    EXPECT_FALSE(topRow->activeSelf());
    // The hidden row keeps its own position, so it serves as the mark for the first place.
    EXPECT_EQ(Find("AboutUsUI", "Root/FG/grid/item_email")->localPosition().y, topRow->localPosition().y)
        << "the e-mail row moves up into the first place";
    EXPECT_TRUE(Shown("AboutUsUI", "Root/FG/grid/item_phone"));
}

TEST_F(Dialogs, TheAgeBadgeOpensTheAgeTipWhichClosesWithItsButton) {
    engine::GameObject* badge = engine::GameObject::Find("/UIRoot/MiddleCanvas/AgeTip");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->FindChild("Label")->activeSelf()) << "the caption shows once the texts are loaded";
    EXPECT_EQ(badge->FindChild("Label")->GetComponent<engine::Text>()->text, GameLanguage::Text(150));
    // The badge hangs on a canvas and is no screen of UIManager, so Press cannot find it. These
    // lines repeat its steps, with a frame between down and up.
    const engine::Vec3 at = badge->position();
    game.PointerDown(at.x, at.y);
    game.Frame();
    game.PointerUp(at.x, at.y);
    game.Frame();
    EXPECT_TRUE(Showing("AgeTipUI"));
    EXPECT_FALSE(TextOf("AgeTipUI", "content/Body").empty());
    Press("AgeTipUI", "content/BtnClose");
    EXPECT_FALSE(Showing("AgeTipUI")) << "no closing animation";
    // An empty path makes Find return the screen's root object.
    EXPECT_FALSE(Find("AgeTipUI", "")->activeSelf());
}

TEST_F(Dialogs, EveryDialogTextFollowsTheLanguageChosenInTheSettingsAndTheChoiceIsKept) {
    // Chinese is the default, and every dialog is loaded once in it.
    for (const char* screen : kScreens) Open(screen);
    // Shows that HasChinese does find Chinese in a dialog; without this, the English checks below
    // would also pass with a detector that finds nothing.
    EXPECT_TRUE(HasChinese(TextOf("RateUI", "Root/TitleBG/Info_Tip1")));
    for (const char* screen : kScreens) UIManager::Instance()->CloseGameUI(screen);
    game.RunFor(0.4);

    Open("GameSettingUI");
    Press("GameSettingUI", "Root/Content/bg2/Language/en");
    EXPECT_EQ(PlayerData::Instance()->CurrentLanguage(), EAppLanguage::English);
    EXPECT_EQ(TextOf("GameSettingUI", "Root/Title/Text"), "Settings") << "the open dialog relabels at once";
    UIManager::Instance()->CloseGameUI("GameSettingUI");
    game.RunFor(0.4);

    // Opens the screens one over the other and leaves them open. Texts that are hidden at the
    // moment are checked too, so a label that appears only in some situations cannot stay behind
    // in Chinese.
    auto expectEnglish = [&] {
        for (const char* screen : kScreens) {
            Open(screen);
            for (const auto& [path, text] : TextsBelow(Find(screen, ""))) {
                // The language row names each language in its own script.
                if (path.find("/Language/zh") != std::string::npos) continue;
                EXPECT_FALSE(HasChinese(text)) << path << ": " << text;
            }
        }
        for (const auto& [path, text] : TextsBelow(engine::GameObject::Find("/UIRoot/MiddleCanvas/AgeTip")))
            EXPECT_FALSE(HasChinese(text)) << path << ": " << text;
    };
    expectEnglish();
    // Text 21 is filled in with a value, so this covers a label that is put together rather than
    // copied from the table.
    EXPECT_EQ(TextOf("GameOverUI", "Root/GridPlay/playAd/PlayScoreAd"), GameLanguage::Text(21, "0"));

    // The process ends without a save at quit, so the choice must have been stored when it was
    // made. The first pass checked dialogs loaded in Chinese and then relabelled; the second
    // checks dialogs loaded after a start in English.
    KillAndRelaunch();
    EXPECT_EQ(PlayerData::Instance()->CurrentLanguage(), EAppLanguage::English) << "kept in the profile";
    expectEnglish();

    // The dialogs opened last cover the settings; its button is clicked directly.
    Find("GameSettingUI", "Root/Content/bg2/Language/zh")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(PlayerData::Instance()->CurrentLanguage(), EAppLanguage::Chinese);
    EXPECT_TRUE(HasChinese(TextOf("AgeTipUI", "content/Title/Text")));
    EXPECT_TRUE(HasChinese(TextOf("AgeTipUI", "content/Body"))) << "hidden dialogs relabel too";
}

// An unknown or empty name gives no value rather than the default language, so a caller can tell a
// bad name from a chosen one.
TEST_F(Dialogs, TheLanguageNamesOfTheCommandLine) {
    EXPECT_EQ(GameLanguage::FromName("zh"), EAppLanguage::Chinese);
    EXPECT_EQ(GameLanguage::FromName("en"), EAppLanguage::English);
    EXPECT_EQ(GameLanguage::FromName("de"), std::nullopt);
    EXPECT_EQ(GameLanguage::FromName(""), std::nullopt);
}

}  // namespace
