#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RecentTexts.h"

namespace {

using Texts = engine::RecentTexts<std::string>;

// What the back end frees: the texture names of the texts dropped.
struct Freed {
    std::vector<std::string>* names;
    void operator()(std::string& rendered) const { names->push_back(rendered); }
};

TEST(RecentTextsTest, TheLeastRecentlyDrawnAreFreedBeyondTheCountAndAllOnClear) {
    std::vector<std::string> freed;
    Texts texts(2);
    texts.Add("a", {"texture a", true}, Freed{&freed});
    texts.Add("b", {"texture b", true}, Freed{&freed});
    ASSERT_NE(texts.Find("a"), nullptr);  // now the most recent
    texts.Add("c", {"texture c", true}, Freed{&freed});
    EXPECT_EQ(freed, std::vector<std::string>{"texture b"});
    EXPECT_EQ(texts.Find("b"), nullptr);
    EXPECT_EQ(texts.Find("a")->rendered, "texture a");
    // A text that could not be rendered is kept as such, and counts as the others do.
    texts.Add("d", {"", false}, Freed{&freed});
    EXPECT_FALSE(texts.Find("d")->ok);
    EXPECT_EQ(freed, (std::vector<std::string>{"texture b", "texture c"}));
    texts.Clear(Freed{&freed});
    EXPECT_EQ(freed, (std::vector<std::string>{"texture b", "texture c", "", "texture a"}));
    EXPECT_EQ(texts.size(), 0u);
}

TEST(RecentTextsTest, TheKeyTellsWhatChangesTheLookAndTheAlignmentOnlyOfLines) {
    engine::Font font;
    font.file = "Font/game.otf";
    const auto key = [&](const std::string& text, int size, int outline, engine::TextAlign align) {
        return Texts::Key(text, font, size, outline, align);
    };
    const std::string base = key("merge", 40, 0, engine::TextAlign::Center);
    EXPECT_NE(base, key("merge", 41, 0, engine::TextAlign::Center));
    EXPECT_NE(base, key("merge", 40, 2, engine::TextAlign::Center));
    EXPECT_EQ(base, key("merge", 40, 0, engine::TextAlign::Left));  // one line renders the same
    EXPECT_NE(key("two\nlines", 40, 0, engine::TextAlign::Center), key("two\nlines", 40, 0, engine::TextAlign::Left));
    engine::Font other = font;
    other.faceIndex = 1;
    EXPECT_NE(base, Texts::Key("merge", other, 40, 0, engine::TextAlign::Center));
}

}  // namespace
