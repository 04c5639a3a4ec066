/*
 * Checks that a LocalizationLanguage component, placed beside a Text or Image in a template, swaps
 * in the Chinese content while the template is instantiated. The fixture registers the component
 * types, loads the config tables and sets the device to English, so a Chinese result cannot come
 * from the device language. TextWith builds a one-label template for the text tests, and the image
 * test builds its own against a temporary art folder.
 */
#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/LocalizationLanguage.h"
#include "core/PlayerData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Text.h"
#include "tests/core/CoreFixture.h"

namespace {

class LocalizationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Templates name their components by type, so the engine's types and LocalizationLanguage
        // must both be registered before the first Instantiate.
        engine::ComponentRegistry::RegisterEngineTypes();
        engine::ComponentRegistry::Register<LocalizationLanguage>("LocalizationLanguage");
        ConfigManager::Instance()->LoadConfig();
        MakeMain()->AddComponent<PlayerData>();
        engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    }
    // A text element localized by key, as a screen template carries it.
    engine::Text* TextWith(const std::string& key, const char* kind = "Text") {
        const nlohmann::json data = {
            {"name", "Txt_Label"},
            {"components", {{{"type", "Text"}, {"text", "template text"}},
                            {{"type", "LocalizationLanguage"}, {"key", key}, {"comType", kind}, {"ChineseFontSize", 48}}}}};
        return engine::Instantiate(data)->GetComponent<engine::Text>();
    }
};

}  // namespace

TEST_F(LocalizationTest, ATextShowsTheChineseColumnEvenOnAnEnglishDevice) {
    const std::string chinese = CommonFunction::GetConstString(20, EAppLanguage::Chinese);
    ASSERT_FALSE(chinese.empty());
    // If the two columns held the same text, the checks below could not tell which one was shown.
    ASSERT_NE(chinese, CommonFunction::GetConstString(20, EAppLanguage::English));
    for (const char* kind : {"Text", "UIText"}) {
        engine::Text* text = TextWith("20", kind);
        EXPECT_EQ(text->text, chinese) << kind;
        EXPECT_NE(text->text.find("{0}"), std::string::npos) << "the placeholder is the caller's to fill";
        EXPECT_EQ(text->fontSize, 48);
        ASSERT_NE(text->font, nullptr);
        EXPECT_EQ(text->font->path(), "Font/mljxx");
    }
}

TEST_F(LocalizationTest, AKeyThatIsNoNumberOrNoTextGivesAnEmptyText) {
    LogLines errors;
    EXPECT_EQ(TextWith("abc")->text, "");
    EXPECT_EQ(TextWith("999999")->text, "");
    EXPECT_EQ(TextWith("")->text, "template text") << "no key leaves the template's text";
}

TEST_F(LocalizationTest, AnImageTakesTheChineseVariantAndItsSize) {
    const std::filesystem::path art = folder / "art";
    std::filesystem::create_directories(art / "Image");
    // The folder holds title_CN but no plain title, so the key "title" finds a sprite only with
    // the suffix added.
    std::filesystem::copy_file(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image/bg.png", art / "Image/title_CN.png");
    engine::ResourceFiles::SetRoot(art);
    const nlohmann::json data = {
        {"name", "Img_Title"},
        {"size", {10, 10}},
        {"components", {{{"type", "Image"}}, {{"type", "LocalizationLanguage"}, {"key", "title"}, {"comType", "Image"}}}}};
    auto* image = engine::Instantiate(data)->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->path(), "Image/title_CN");
    // The template's 10 by 10 gives way to the sprite's own size.
    EXPECT_EQ(image->gameObject()->size(), image->sprite->size());
}
