// Every display text, in both languages, fits every box that shows it at its template's size, measured with
// the game's own font (no window needed).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>

#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "nlohmann/json.hpp"

namespace {

// A box whose texts the code writes (the labels a template fills from their keys are read from the templates).
struct WrittenBox {
    const char* screen;
    const char* path;
    std::vector<std::uint32_t> ids;
};

const WrittenBox kWrittenBoxes[] = {
    {"UI/TutorialsUI", "Root/Tip/Txt_Tip", {300, 301, 302, 303, 304}},
    {"UI/EndlessGameUI", "GameProp/CenterSize/UsePropHollow/UseTip", {15, 16}},
    {"UI/EndlessGameUI", "GameProp/CenterSize/PropDoubleScore/PropDoubleScore/CountDown", {19}},
    {"UI/GameOverUI", "Root/CenterPosition/Other/RecordNeed", {20}},
    {"UI/GameOverUI", "Root/GridPlay/playAd/PlayScoreAd", {21}},
    // Toasts.
    {"UI/HintItem", "Info", {12, 13, 14, 17, 22, 129, 210, 211, 212, 220, 221, 222, 223, 232, 233, 234, 235}},
    // Message boxes: titles, bodies and the answers.
    {"UI/HintMessageBoxUI", "Root/Title", {4, 28, 200, 202, 204}},
    {"UI/HintMessageBoxUI", "Root/Image/Info", {29, 201, 203, 205}},
    {"UI/HintMessageBoxUI", "Root/Cancel/CancelTxt", {2, 3}},
    {"UI/HintMessageBoxUI", "Root/Sure/SureTxt", {1, 3}},
    {"UI/HintMessageBoxUI", "Root/Yes/YesTxt", {1, 3}},
    // The desktop's stand-in for the phone's rewarded video.
    {"Platform/SdkRewardVideo", "Txt_Failed", {230}},
    {"Platform/SdkRewardVideo", "Txt_Hint", {231}},
};

// Texts whose placeholder holds another text of the table, with the texts it may hold.
const std::map<std::uint32_t, std::vector<std::uint32_t>> kHolders = {
    {220, {206, 207}},
    {223, {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252}},
};

// What the placeholder of a text holds at its widest; a score where not named.
const std::map<std::uint32_t, std::string> kWidestValues = {
    {12, "12345678901"}, {13, "service@orvane-match.example"}, {207, "Orvane Match"},
    {221, "orvane-match-20270103-235959-12.png"}, {222, "orvane-match-20270103-235959-12.png"}, {231, "30"},
    {233, "orvane-match-20270103-235959.png"},
};
constexpr const char* kWidestScore = "8888888";

// Texts of the table that no box shows (213 the page writes in its own markup, in the browser's font).
const std::set<std::uint32_t> kShownNowhere = {100, 102, 117, 123, 124, 125, 126, 134, 163, 164, 170, 213};

std::string Fill(std::string text, const std::string& value) {
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// A text as its boxes show it: its placeholder holding the widest a player meets, or each text it may hold.
std::vector<std::string> Shown(std::uint32_t id, EAppLanguage language) {
    const std::string text = CommonFunction::GetConstString(id, language);
    if (text.find("{0}") == std::string::npos) return {text};
    std::vector<std::string> shown;
    if (const auto held = kHolders.find(id); held != kHolders.end()) {
        for (std::uint32_t inner : held->second)
            for (const std::string& value : Shown(inner, language)) shown.push_back(Fill(text, value));
        return shown;
    }
    const auto widest = kWidestValues.find(id);
    return {Fill(text, widest != kWidestValues.end() ? widest->second : kWidestScore)};
}

nlohmann::json Template(const std::string& screen) {
    std::ifstream file(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Prefabs" / (screen + ".json"));
    return nlohmann::json::parse(file);
}

// The elements of a node's array field (none when it has no such field), as references into the node.
const nlohmann::json& Items(const nlohmann::json& node, const char* field) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto it = node.find(field);
    return it != node.end() && it->is_array() ? *it : kNone;
}

const nlohmann::json* Child(const nlohmann::json& node, const std::string& path) {
    const nlohmann::json* at = &node;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        const nlohmann::json* next = nullptr;
        for (const nlohmann::json& child : Items(*at, "children"))
            if (child.value("name", "") == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

const nlohmann::json* ComponentOf(const nlohmann::json& node, std::initializer_list<const char*> types) {
    for (const nlohmann::json& component : Items(node, "components"))
        for (const char* type : types)
            if (component.value("type", "") == type) return &component;
    return nullptr;
}

// One text in one box, as the template sets the box up.
struct Case {
    std::string where;
    std::uint32_t id;
    bool english;
    engine::Vec2 box;
    int fontSize;
    int outline;
    bool wrap;
};

// The cases of one text node: its ids in both languages, at the language's size when a label gives one.
void AddCases(std::vector<Case>& cases, const std::string& where, const nlohmann::json& node, const std::vector<std::uint32_t>& ids) {
    const nlohmann::json* text = ComponentOf(node, {"Text", "UIText"});
    ASSERT_NE(text, nullptr) << where << " has no text";
    const nlohmann::json* label = ComponentOf(node, {"LocalizationLanguage"});
    const auto size = node.value("size", std::vector<float>{0, 0});
    for (const bool english : {false, true}) {
        int fontSize = text->value("fontSize", 40);
        if (label) fontSize = label->value(english ? "EnglishFontSize" : "ChineseFontSize", fontSize);
        const int outline = text->contains("outline") ? text->value("outlineWidth", 2) : 0;
        for (std::uint32_t id : ids) cases.push_back({where, id, english, {size[0], size[1]}, fontSize, outline, text->value("wrap", true)});
    }
}

void AddLabels(std::vector<Case>& cases, const std::string& where, const nlohmann::json& node) {
    if (const nlohmann::json* label = ComponentOf(node, {"LocalizationLanguage"})) {
        const std::string key = label->value("key", "");
        if (!key.empty() && label->value("comType", "Text") != "Image") AddCases(cases, where, node, {static_cast<std::uint32_t>(std::stoul(key))});
    }
    for (const nlohmann::json& child : Items(node, "children"))
        AddLabels(cases, where + "/" + child.value("name", ""), child);
}

class TextsFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        ConfigManager::Instance()->LoadConfig();
        engine::TextFitter::SetMeasure(std::make_shared<engine::TtfTextMeasure>());
    }
    static void TearDownTestSuite() { engine::TextFitter::SetMeasure(nullptr); }

    static std::vector<Case> Cases() {
        std::vector<Case> cases;
        for (const char* folder : {"UI", "Platform"})
            for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Prefabs" / folder)) {
                const std::string screen = std::string(folder) + "/" + entry.path().stem().string();
                AddLabels(cases, screen, Template(screen));
            }
        for (const WrittenBox& box : kWrittenBoxes) {
            const nlohmann::json screen = Template(box.screen);
            const nlohmann::json* node = Child(screen, box.path);
            EXPECT_NE(node, nullptr) << box.screen << "/" << box.path << " is in its template";
            if (node) AddCases(cases, std::string(box.screen) + "/" + box.path, *node, box.ids);
        }
        return cases;
    }
};

}  // namespace

TEST_F(TextsFitTest, EveryTextOfBothLanguagesFitsEveryBoxThatShowsIt) {
    const std::shared_ptr<engine::Font> font = engine::Text::DefaultFont();
    ASSERT_TRUE(font && !font->file.empty());
    ASSERT_GT(engine::TextFitter::measure()->LineWidth(*font, 40, "Orvane"), 0) << "the game's font measures";
    for (const Case& c : Cases()) {
        const EAppLanguage language = c.english ? EAppLanguage::English : EAppLanguage::Chinese;
        ASSERT_FALSE(CommonFunction::GetConstString(c.id, language).empty()) << "text " << c.id << " is in the table";
        for (const std::string& text : Shown(c.id, language)) {
            const engine::FittedText fitted = engine::TextFitter::Fit(text, *font, c.fontSize, c.box, c.outline, c.wrap);
            EXPECT_TRUE(fitted.fits) << c.where << " (" << c.box.x << " x " << c.box.y << " at " << c.fontSize << "): text " << c.id
                                     << (c.english ? " in English" : " in Chinese") << " is " << fitted.size.x << " x "
                                     << fitted.size.y << " at its floor " << fitted.fontSize << ": " << fitted.text;
        }
    }
}

TEST_F(TextsFitTest, EveryTextOfTheTableHasItsBoxes) {
    std::set<std::uint32_t> shown(kShownNowhere);
    for (const Case& c : Cases()) shown.insert(c.id);
    for (const auto& [holder, held] : kHolders) shown.insert(held.begin(), held.end());
    for (const ConstStringData* text : ConfigManager::Instance()->ConstStringData.GetDataList())
        EXPECT_TRUE(shown.count(text->ID)) << "text " << text->ID << " (" << text->EN << ") is shown in no box of this test";
}
