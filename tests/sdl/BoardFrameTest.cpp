// A known board, drawn and read back from the PNG: block colours, the link arm, the dragged piece.
#include "SdlTestSupport.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Cells at x = -200, 0, 200: levels 1 and 2 linked, the third empty, and a level-4 piece
// under the finger, over the third cell and the edge of the second.
class BoardFrameTest : public SdlTest {
protected:
    static constexpr float kCellX[3] = {-200, 0, 200};
    static constexpr Vec2 kDragged{150, 60};

    void Build(bool fingerOnTop) {
        GameObject* root = Layer("UIRoot");
        // The finger's layer comes first in the hierarchy: only its sorting order can lift it.
        GameObject* finger = GameObject::Create("Finger", root);
        auto* canvas = finger->AddComponent<engine::Canvas>();
        canvas->overrideSorting = fingerOnTop;
        canvas->sortingOrder = 7;
        GameObject* board = GameObject::Create("Board", root);
        AddRect(board, {0, 0}, {1080, 1920}, Color::FromHex(0x101830));
        for (float x : kCellX) AddImage(board, "cell", "cell_bg", {x, 0});
        engine::Image* left = AddImage(board, "block1", "number_1", {kCellX[0], 0});
        AddImage(left->gameObject(), "arm", "link_right", {100, 0});
        AddImage(board, "block2", "number_2", {kCellX[1], 0});
        AddImage(finger, "piece", "number_4", kDragged);
    }

    // The mean colour of the middle 100 x 100 of a block drawn with its centre at a canvas point.
    static Rgb BlockMiddle(const Picture& frame, Vec2 center) {
        const SDL_Point p = PixelOf(center);
        return frame.Mean(p.x - 50, p.y - 50, 100, 100);
    }
    static Rgb ArtMiddle(const std::string& name) { return Art(name).Mean(40, 40, 100, 100); }
};

TEST_F(BoardFrameTest, EachCellShowsItsLevelsColourTheArmJoinsThePairAndTheDraggedPieceIsOnTop) {
    Open(1080, 1920);
    Build(true);
    const Picture frame = Render();
    ASSERT_EQ(frame.width, 1080);
    ASSERT_EQ(frame.height, 1920);

    EXPECT_LE(Distance(BlockMiddle(frame, {kCellX[0], 0}), ArtMiddle("number_1")), 2);
    EXPECT_LE(Distance(BlockMiddle(frame, {kCellX[1], 0}), ArtMiddle("number_2")), 2);
    EXPECT_LE(Distance(BlockMiddle(frame, kDragged), ArtMiddle("number_4")), 2);

    // The arm fills the gap between the linked pair, and only there.
    const Picture arm = Art("link_right");
    for (float y : {-8.0f, 0.0f, 8.0f}) {
        const SDL_Point linked = PixelOf({-100, y}), unlinked = PixelOf({100, y - 60});
        EXPECT_LE(Distance(frame.At(linked.x, linked.y), arm.At(40, 20 - int(y))), 2);
        EXPECT_GT(Distance(frame.At(unlinked.x, unlinked.y), arm.At(40, 20 - int(y))), 100);
    }
}

TEST_F(BoardFrameTest, WithoutItsOwnSortingTheDraggedPieceHidesUnderTheBoard) {
    Open(1080, 1920);
    Build(false);
    const Picture frame = Render();
    EXPECT_GT(Distance(BlockMiddle(frame, kDragged), ArtMiddle("number_4")), 10);
}

}  // namespace
}  // namespace sdltest
