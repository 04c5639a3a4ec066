// The page's text rasteriser, compiled natively: it needs no browser.
#include "engine/web/FontFace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::CodePoints;
using engine::FontFace;
using engine::TextAlign;
using engine::TextBitmap;

// The game's font, as the setup installs it; the page uses a cut-down copy of the same face.
std::shared_ptr<FontFace> GameFont() {
    // Loaded once and shared by the tests that ask for it. A failed load is reported only in the
    // first of them; later ones get the same null pointer, so each caller asserts the face before
    // using it.
    static std::shared_ptr<FontFace> face = [] {
        std::string error;
        // A .ttc file is a collection of faces, and the second argument is the index of the one to
        // load.
        auto loaded = FontFace::Load("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }();
    return face;
}

// The first and last columns holding ink in rows [top, bottom).
std::pair<int, int> InkColumns(const TextBitmap& bitmap, int top, int bottom) {
    // These starting values make a range without ink come back as {width, -1}, with first greater
    // than last.
    int first = bitmap.width, last = -1;
    // Rows are stored one after another without padding. Alpha of 64 or less is passed over, so
    // faint smoothed edges do not count as ink.
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x] > 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

TEST(FontFaceTest, ReadsUtf8AndMarksBrokenSequences) {
    struct Case {
        std::string text;
        std::vector<char32_t> points;
    };
    // A broken sequence gives one U+FFFD per bad byte, not one for the whole: E4 B8 without its
    // third byte yields two. A valid letter after a stray byte survives. The literals are split
    // before "a" because a hex escape would otherwise swallow it as another digit.
    for (const Case& c : {Case{"Ab", {U'A', U'b'}}, Case{"\xC3\xA9", {0xE9}}, Case{"\xE4\xB8\xAD", {0x4E2D}},
                          Case{"\xF0\x9F\x99\x82", {0x1F642}}, Case{"\xE4\xB8", {0xFFFD, 0xFFFD}},
                          Case{"\x80" "a", {0xFFFD, U'a'}}, Case{"\xE4" "a", {0xFFFD, U'a'}}})
        EXPECT_EQ(CodePoints(c.text), c.points) << c.text;
}

TEST(FontFaceTest, ALineIsTheFontsAscentToDescentAndEachBreakAddsALine) {
    auto face = GameFont();
    ASSERT_TRUE(face);
    std::set<char32_t> missing;
    const TextBitmap one = face->Render("最高分 88", 40, TextAlign::Center, missing);
    const TextBitmap two = face->Render("最高分 88\n88", 40, TextAlign::Center, missing);
    EXPECT_TRUE(missing.empty());
    // Noto's line box is 1.448 em.
    EXPECT_NEAR(one.height, 58, 1);
    EXPECT_GT(two.height, one.height + 50);
    EXPECT_EQ(two.width, one.width) << "the widest line sets the width";
    EXPECT_GT(one.width, 4 * 40) << "three ideographs and two digits";
    const auto [first, last] = InkColumns(one, 0, one.height);
    // Ink within 8 pixels of both sides shows that the bitmap is cut to the line, without wide
    // margins.
    EXPECT_LT(first, 8);
    EXPECT_GT(last, one.width - 8);
    // The measure that fits texts into their boxes agrees with what is drawn.
    EXPECT_EQ(face->LineWidth("最高分 88", 40), one.width);
    // A break adds exactly one line skip, so the height of n lines is the first line's height plus
    // n - 1 skips.
    EXPECT_EQ(face->LineSkip(40), two.height - one.height);
}

TEST(FontFaceTest, ShortLinesFollowTheAlignment) {
    auto face = GameFont();
    ASSERT_TRUE(face);
    std::set<char32_t> missing;
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        // The six wide letters set the bitmap's width, leaving the short second line room to move
        // with the alignment.
        const TextBitmap text = face->Render("WWWWWW\nii", 30, align, missing);
        // Starting four rows below the middle keeps the first line's ink out of the measurement.
        const auto [first, last] = InkColumns(text, text.height / 2 + 4, text.height);
        const int middle = (first + last) / 2;
        if (align == TextAlign::Left) {
            EXPECT_LT(first, 6);
        } else if (align == TextAlign::Right) {
            EXPECT_GT(last, text.width - 6);
        } else {
            EXPECT_NEAR(middle, text.width / 2, 4);
        }
    }
}

TEST(FontFaceTest, ReportsCharactersItHasNoGlyphFor) {
    auto face = GameFont();
    ASSERT_TRUE(face);
    std::set<char32_t> missing;
    // The literal is split before "B" because that letter is a hex digit and would be read as part
    // of the escape.
    const TextBitmap text = face->Render("A\xEE\x80\x80" "B", 30, TextAlign::Center, missing);  // U+E000, private use
    EXPECT_EQ(missing, std::set<char32_t>{0xE000});
    EXPECT_GT(text.width, 30) << "the missing character still takes its place";
}

TEST(FontFaceTest, TheOutlineGrowsTheInkByItsRadiusAllRound) {
    TextBitmap dot;
    dot.width = dot.height = 5;
    dot.alpha.assign(25, 0);
    // Row 2, column 2 of a five-wide bitmap: 2 x 5 + 2 = 12.
    dot.alpha[12] = 255;  // the middle pixel
    const TextBitmap ring = engine::OutlineOf(dot, 3);
    // The radius is added on both sides: 5 + 2 x 3 = 11.
    ASSERT_EQ(ring.width, 11);
    ASSERT_EQ(ring.height, 11);
    // Takes offsets from the dot, which the added border has moved from (2, 2) to (5, 5).
    auto at = [&](int dx, int dy) { return ring.alpha[static_cast<std::size_t>(5 + dy) * 11 + 5 + dx]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(3, 0), 255);
    EXPECT_EQ(at(0, -3), 255);
    // The distance is the root of 8, about 2.83 and within the radius of 3; the corner at (3, 3)
    // is about 4.24 away and stays clear.
    EXPECT_EQ(at(2, 2), 255);
    EXPECT_EQ(at(3, 3), 0) << "a disc, not a square";
    EXPECT_EQ(at(4, 0), 0);
}

TEST(FontFaceTest, AFileThatIsNoFontIsRefused) {
    std::string error;
    EXPECT_FALSE(FontFace::Load("/nonexistent/font.otf", 0, error));
    EXPECT_EQ(error, "cannot read the file");
    // The file itself is the one the other tests load, so only the face index can be at fault, and
    // the message names it.
    EXPECT_FALSE(FontFace::Load("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 99, error));
    EXPECT_EQ(error, "no face 99 in it");
}

}  // namespace
