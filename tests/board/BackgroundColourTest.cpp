/*
 * Drives a background colour and a flip-book of sprites with hand-stepped time and checks what
 * they show. The colour tests set a score, either at once with ResumeBGColor or through a fade
 * with ChangeColor, then step the clock and the tweens; the start test instead lets one scene
 * update apply the colour. The flip-book tests step the clock and then the scene, so the
 * animator's own update turns the frames. Scene, clock and tweens are shared by the whole process,
 * so the fixtures reset what they use before each test.
 */
#include <gtest/gtest.h>

#include "board/ChangeBGColor.h"
#include "board/FrameAnimator.h"
#include "board/SpriteRenderer.h"
#include "engine/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

using engine::Color;

class BackgroundColourTest : public ::testing::Test {
protected:
    // Bg and the colours are handed over after AddComponent, and no scene update runs in these
    // tests, so the colour changes only through the calls a test makes.
    void SetUp() override {
        engine::Scene::Current().Clear();
        engine::Tween::KillAll();
        engine::Time::Reset();
        auto* object = engine::GameObject::Create("Bg");
        image = object->AddComponent<engine::Image>();
        bg = object->AddComponent<ChangeBGColor>();
        bg->Bg = image;
        bg->colors = {Color::FromHex(0x112233), Color::FromHex(0x445566), Color::FromHex(0x778899), Color::FromHex(0xAABBCC)};
    }
    void TearDown() override {
        // Tweens go first: a fade left running would still be aimed at an image that the cleared
        // scene no longer has.
        engine::Tween::KillAll();
        engine::Scene::Current().Clear();
    }
    // Advances the clock and the tweens as the frame loop does.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds; t += step) {
            engine::Time::Advance(step);
            engine::Tween::StepAll(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        }
    }

    engine::Image* image = nullptr;
    ChangeBGColor* bg = nullptr;
};

TEST_F(BackgroundColourTest, ScoreSelectsColourStep) {
    // A step is 3000 points and the four colours repeat: 12500 / 3000 gives 4, and 4 % 4 is 0,
    // while 9000 gives 3. 2999 and 3000 pin the edge between two steps.
    const std::pair<int, int> cases[] = {{0, 0}, {2999, 0}, {3000, 1}, {12500, 0}, {9000, 3}};
    for (auto [score, index] : cases) {
        bg->ResumeBGColor(score);
        EXPECT_EQ(bg->mCurrentIndex, index) << "score " << score;
        EXPECT_EQ(image->color, bg->colors[index]) << "score " << score;
    }
}

TEST_F(BackgroundColourTest, ChangeColorFadesOnlyOnANewStep) {
    // 6000 is step 2 and 8999 is still step 2, so no tween starts; 9000 is the first score of step
    // 3.
    bg->ResumeBGColor(6000);
    bg->ChangeColor(8999);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);

    bg->ChangeColor(9000);
    EXPECT_EQ(engine::Tween::ActiveCount(), 1u);
    Run(1.0f);
    EXPECT_NE(image->color, bg->colors[3]) << "the cross-fade takes two seconds";
    Run(1.2f);
    EXPECT_EQ(image->color, bg->colors[3]);
}

TEST_F(BackgroundColourTest, ScoreZeroNeverChangesTheColour) {
    // Starting on step 1 matters: 0 falls in step 0, so a plain comparison of steps would start a
    // fade here.
    bg->ResumeBGColor(3000);
    bg->ChangeColor(0);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
    EXPECT_EQ(image->color, bg->colors[1]);
}

TEST_F(BackgroundColourTest, ResumeStopsARunningFade) {
    bg->ChangeColor(3000);
    Run(0.5f);
    bg->ResumeBGColor(0);
    // Longer than the 1.5 seconds the fade had left: had it survived, the image would now show
    // colors[1].
    Run(2.0f);
    EXPECT_EQ(image->color, bg->colors[0]);
}

TEST(BackgroundColourStart, TheColourOfTheScoreShowsFromTheFirstFrameWhenTheSceneHandsItOverLate) {
    // The scene adds the component first and hands over its picture and colours afterwards.
    engine::Scene::Current().Clear();
    auto* object = engine::GameObject::Create("Bg");
    auto* image = object->AddComponent<engine::Image>();
    auto* bg = object->AddComponent<ChangeBGColor>();
    bg->Bg = image;
    // With three colours and a begin index of 2, score 0 maps to index 2 rather than 0.
    bg->mBeginIndex = 2;
    bg->colors = {Color::FromHex(0x112233), Color::FromHex(0x445566), Color::FromHex(0x778899)};
    EXPECT_EQ(image->color, Color::White()) << "nothing to show yet";
    engine::Scene::Current().Update();
    EXPECT_EQ(image->color, bg->colors[2]) << "score 0 begins at the scene's first colour";
    EXPECT_EQ(bg->mCurrentIndex, 2);
    engine::Scene::Current().Clear();
}

class FrameAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene::Current().Clear();
        engine::Time::Reset();
        auto* object = engine::GameObject::Create("Book");
        image = object->AddComponent<engine::Image>();
        animator = object->AddComponent<FrameAnimator>();
        for (int i = 0; i < 3; ++i) animator->frames.push_back(std::make_shared<engine::Sprite>());
        animator->framerate = 10;
        finish = animator->FinishEvent.Add([this] { ++finishes; });
    }
    void TearDown() override { engine::Scene::Current().Clear(); }
    // Counts frames, not seconds. At 0.05 seconds a frame and 10 pictures a second, a picture
    // lasts two updates and a pass through three takes about six.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(0.05);
            engine::Scene::Current().Update();
        }
    }

    engine::Image* image = nullptr;
    FrameAnimator* animator = nullptr;
    int finishes = 0;
    Subscription finish;
};

TEST_F(FrameAnimatorTest, FinitePassesEndOnTheFirstFrame) {
    animator->loop = 2;
    Run(200);
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(animator->currentFrameIndex, 0);
    EXPECT_EQ(image->sprite, animator->frames[0]);
}

TEST_F(FrameAnimatorTest, EndlessLoopKeepsPlaying) {
    animator->loop = -1;
    Run(200);
    // 200 frames are 10 seconds, room for some 33 passes of 0.3 seconds; the low bound keeps the
    // test free of the exact timing.
    EXPECT_GT(finishes, 5);
    EXPECT_TRUE(animator->enabled());
}

TEST_F(FrameAnimatorTest, PlayKeepsRateAndPassesBelowTheirLimits) {
    animator->loop = 3;
    animator->Pause();
    // A rate of 0.5 and 0 passes are both too low to be taken over, yet the call still leaves the
    // animator enabled.
    animator->Play(0.5f, 0);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->framerate, 10);
    EXPECT_EQ(animator->loop, 3);
}

TEST_F(FrameAnimatorTest, WithoutFramesItSwitchesItselfOff) {
    animator->frames.clear();
    Run(1);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(FrameAnimatorTest, WithoutAnImageTheFramesShowOnTheSpriteRenderer) {
    auto* object = engine::GameObject::Create("Sprites");
    auto* sprites = object->AddComponent<SpriteRenderer>();
    auto* book = object->AddComponent<FrameAnimator>();
    book->SetFrames(animator->Frames());
    book->SetFramerate(10);
    EXPECT_EQ(book->image, nullptr);
    EXPECT_EQ(book->spriteRenderer, sprites);
    Run(3);
    EXPECT_EQ(sprites->sprite, book->frames[book->currentFrameIndex]);
    EXPECT_FALSE(sprites->raycastTarget) << "a sprite renderer takes no pointer events";

    // With both, the image shows the book and the sprite renderer is left alone.
    auto* spritesToo = animator->gameObject()->AddComponent<SpriteRenderer>();
    animator->spriteRenderer = spritesToo;
    Run(3);
    EXPECT_EQ(image->sprite, animator->frames[animator->currentFrameIndex]);
    EXPECT_EQ(spritesToo->sprite, nullptr);
}

TEST_F(FrameAnimatorTest, ThePropertiesDriveTheBook) {
    // Two passes through a 3-frame book at 10 frames a second, on the scaled clock, which is stopped.
    animator->SetLoop(2);
    animator->SetFramerate(10);
    animator->SetIgnoreTimeScale(false);
    EXPECT_EQ(animator->Loop(), 2);
    EXPECT_EQ(animator->Framerate(), 10);
    EXPECT_FALSE(animator->IgnoreTimeScale());
    engine::Time::SetTimeScale(0);
    Run(200);
    EXPECT_EQ(finishes, 0) << "the scaled clock does not move";
    engine::Time::SetTimeScale(1);
    // The same number of frames now ends both passes, so the stopped time used up none of them.
    Run(200);
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(animator->enabled());
}

}  // namespace
