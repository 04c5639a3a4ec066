#include "engine/Animator.h"
#include "engine/Image.h"
#include "tests/board/BoardFixture.h"

namespace {

class BoardFadeTest : public BoardTest {};

TEST_F(BoardFadeTest, TheBoardFadeHoldsWhateverTheBlocksPlay) {
    // The board fades out and in (the HUD does so when a game ends and starts) while a block plays one of its
    // states, or starts one after the fade: the fade decides how clear the number is, the clip only moves it.
    for (const BoxAnimationType state : {BoxAnimationType::Idle, BoxAnimationType::Create, BoxAnimationType::MergeUp,
                                         BoxAnimationType::Tip, BoxAnimationType::Shake, BoxAnimationType::BigSmall}) {
        const int name = static_cast<int>(state);
        StartWith("1 . . . .  . . . . .  . . 3 . .  . . . . .  . . . . .");
        BlockTile* block = cell(12)->mBlockTile;
        block->PlayAnimator(state);
        board()->DoBlockOut();
        driver->RunFor(0.3);
        EXPECT_EQ(block->ImgLevel->color.a, 0) << "state " << name << " played through the fade out";
        block->PlayAnimator(state);
        driver->RunFor(0.5);
        EXPECT_EQ(block->ImgLevel->color.a, 0) << "state " << name << " started after the fade out";
        board()->DoBlockIn();
        driver->RunFor(0.3);
        EXPECT_EQ(block->ImgLevel->color.a, 1) << "state " << name << " after the fade in";
        TearDown();
        SetUp();
    }
}

TEST_F(BoardFadeTest, ASpecialLookStandsClearOfTheAnimatedBox) {
    // The box's clips scale and shake the number; a bomb's look keeps the block's own size and place.
    StartWith("C . . . .  . . . . .  . . V . .  . . . . .  . . . . 1");
    for (int index : {0, 12}) {
        BlockTile* block = cell(index)->mBlockTile;
        ASSERT_NE(block->EffectImg, nullptr) << "cell " << index;
        EXPECT_EQ(block->EffectImg->parent(), block->gameObject()) << "cell " << index;
        block->PlayAnimator(BoxAnimationType::BigSmall);
        driver->Frames(3);
        EXPECT_NE(block->BoxAni->gameObject()->localScale().x, 1.0f) << "cell " << index << ": the box is mid-clip";
        EXPECT_FLOAT_EQ(block->EffectImg->lossyScale().x, block->gameObject()->lossyScale().x) << "cell " << index;
        EXPECT_EQ(block->EffectImg->position(), block->gameObject()->position()) << "cell " << index;
    }
}

}  // namespace
