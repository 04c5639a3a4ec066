/*
 * Checks how TextFitter breaks and shrinks a text for a box, with letter widths simple enough to
 * work out each expected size by hand. TextFitter holds the measure statically, so the fixture
 * installs it before a test and removes it afterwards. One test runs a table of cases through Fit;
 * the other takes the measure away first.
 */
#include <gtest/gtest.h>

#include "engine/TextFitter.h"

namespace {

// Every byte of a Latin text half an em wide, every Chinese character (three bytes) one em; lines 1.5 em apart.
class EmMeasure : public engine::TextMeasure {
public:
    float LineWidth(const engine::Font&, int size, std::string_view line) override {
        float ems = 0;
        for (std::size_t at = 0; at < line.size();) {
            // In UTF-8 a three-byte character starts with 0xE0 to 0xEF. Stepping over all three
            // bytes keeps the later two from counting as half an em each.
            const bool wide = static_cast<unsigned char>(line[at]) >= 0xE0;
            ems += wide ? 1.0f : 0.5f;
            at += wide ? 3 : 1;
        }
        return ems * static_cast<float>(size);
    }
    float LineSkip(const engine::Font&, int size) override { return 1.5f * static_cast<float>(size); }
};

class TextFitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        font.file = "test.ttf";
        engine::TextFitter::SetMeasure(std::make_shared<EmMeasure>());
    }
    void TearDown() override { engine::TextFitter::SetMeasure(nullptr); }
    engine::Font font;
};

}  // namespace

TEST_F(TextFitterTest, ATextShrinksAWhileThenWrapsBetweenWordsOrCharactersAndStopsAtItsFloor) {
    struct Case {
        const char* name;
        const char* text;
        int given;
        engine::Vec2 box;
        const char* lines;
        int size;
        bool fits;
    };
    // At size 40 "abcd efgh" is 180 wide; a box's width keeps 4 % beside the text; a size of 40 shrinks to 28 at most.
    const Case cases[] = {
        {"fits as it stands", "abcd efgh", 40, {200, 0}, "abcd efgh", 40, true},
        {"a little too wide: shrunk, not broken", "abcd efgh", 40, {180, 0}, "abcd efgh", 38, true},
        {"far too wide: wrapped between words", "abcd efgh", 40, {120, 0}, "abcd\nefgh", 40, true},
        {"its own line breaks stay", "ab\ncd", 40, {400, 0}, "ab\ncd", 40, true},
        {"Chinese breaks between characters, a closing mark stays with its character", "一二三，四五", 32, {140, 0}, "一二三，\n四五", 32, true},
        {"two lines too tall: shrunk until they fit", "abcd efgh", 40, {120, 90}, "abcd\nefgh", 36, true},
        {"a word too long for its box: at the floor, and said not to fit", "abcdefghijklmnopqrstuvwxyz", 30, {100, 0}, "abcdefghijklmnopqrstuvwxyz", 24, false},
    };
    // A box of 180 leaves 172.8 for the text, whose 4.5 em take 171 at size 38 but 175.5 at 39. In
    // a box of 120 even size 28 needs 126 of the 115.2 left, so that text wraps.
    for (const Case& c : cases) {
        const engine::FittedText fitted = engine::TextFitter::Fit(c.text, font, c.given, c.box);
        EXPECT_EQ(fitted.text, c.lines) << c.name;
        EXPECT_EQ(fitted.fontSize, c.size) << c.name;
        EXPECT_EQ(fitted.fits, c.fits) << c.name;
    }
}

TEST_F(TextFitterTest, WithoutAMeasureATextIsLeftAsItStands) {
    engine::TextFitter::SetMeasure(nullptr);
    // The box is far smaller than the text, so the unchanged size comes from the missing measure.
    const engine::FittedText fitted = engine::TextFitter::Fit("abcd efgh", font, 40, {10, 10});
    EXPECT_EQ(fitted.text, "abcd efgh");
    EXPECT_EQ(fitted.fontSize, 40);
}
