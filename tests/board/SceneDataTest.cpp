/*
 * Feeds good and bad colours to the scene data readers and checks that a bad one is logged, throws
 * nothing and leaves a usable colour behind. One test goes through Instantiate with a single
 * picture, the other through the Deserialize of two objects that hold colour lists. Both look for
 * the rejected value in the error lines the fixture collects.
 */
#include "board/ChangeBGColor.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "nlohmann/json.hpp"
#include "rules/GameData.h"
#include "tests/board/BoardFixture.h"

namespace {

class SceneDataTest : public BoardTest {
protected:
    bool Logged(const std::string& text) const {
        for (const std::string& line : errors)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SceneDataTest, AMalformedColourIsLoggedAndTheDefaultKept) {
    // A picture's colour in a template: only "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] are colours.
    struct Case {
        // Kept as JSON so that a case can also hold a value of the wrong kind, such as the number
        // 7.
        nlohmann::json colour;
        engine::Color expected;
        bool logged;
    };
    // "#12345G" goes wrong only at its last digit, so the whole text has to be checked. In
    // "#00FF0080" the final 80 is alpha, 128 of 255, and an array of three numbers gets alpha 1.
    const Case cases[] = {
        {"#GGGGGG", engine::Color::White(), true},
        {"#12AB", engine::Color::White(), true},
        {"#12345G", engine::Color::White(), true},
        {nlohmann::json::array({1, "x", 0}), engine::Color::White(), true},
        {7, engine::Color::White(), true},
        {"#FF0000", engine::Color::FromHex(0xFF0000), false},
        {"#00FF0080", engine::Color::FromHex(0x00FF00, 128 / 255.0f), false},
        {nlohmann::json::array({0, 0, 1}), engine::Color{0, 0, 1, 1}, false},
    };
    for (const Case& c : cases) {
        errors.clear();
        // The extra braces around the component make a list of one object; without them it would
        // become the object itself.
        const nlohmann::json data = {{"name", "Tinted"}, {"components", {{{"type", "Image"}, {"color", c.colour}}}}};
        engine::GameObject* object = nullptr;
        ASSERT_NO_THROW(object = engine::Instantiate(data)) << c.colour.dump();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetComponent<engine::Image>()->color, c.expected) << c.colour.dump();
        // dump() keeps the quotes around a text, as the log line does. Comparing with the flag
        // also makes a good colour fail if it logs anything.
        EXPECT_EQ(Logged("colour " + c.colour.dump()), c.logged) << c.colour.dump();
        engine::GameObject::Destroy(object);
    }
}

TEST_F(SceneDataTest, MalformedSceneColoursKeepTheirPlaceInTheirList) {
    // The board's effect tints go by level and the background colours by score step: a bad entry becomes
    // white rather than shifting the others.
    const nlohmann::json tints = {{"MatBox", {"#GGGGGG", "#FF0000"}}};
    // The bad entry comes first here and last in the list below: dropping it would move the red to
    // index 0 here, and shorten the list there.
    ASSERT_NO_THROW(GameData::Instance()->Deserialize(tints));
    EXPECT_EQ(GameData::Instance()->MatBox, (std::vector<engine::Color>{engine::Color::White(), engine::Color::FromHex(0xFF0000)}));
    EXPECT_TRUE(Logged("colour \"#GGGGGG\""));

    const nlohmann::json background = {{"colors", {"#00FF00", "#12345G"}}};
    ASSERT_NO_THROW(ChangeBGColor::Instance()->Deserialize(background));
    EXPECT_EQ(ChangeBGColor::Instance()->colors,
              (std::vector<engine::Color>{engine::Color::FromHex(0x00FF00), engine::Color::White()}));
    EXPECT_TRUE(Logged("colour \"#12345G\""));
}

}  // namespace
