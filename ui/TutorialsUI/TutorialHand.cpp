/*
 * Acts out a drag or a tap as an endless coroutine that starts tweens and waits out their time.
 * ShowDrag and ShowTap both go through Restart, which stops the running loop and resets the parts'
 * pose, so two acts never move the finger at once. A missing ring drops only the pulse, while a
 * missing finger ends the act at its start.
 */
#include "ui/TutorialsUI/TutorialHand.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"

namespace {
constexpr float kPressScale = 0.86f;
}

void TutorialHand::Awake() {
    mRing.Reset(gameObject()->FindChild("Ring"));
    mFinger.Reset(gameObject()->FindChild("Finger"));
}

void TutorialHand::ShowDrag(engine::Vec3 from, engine::Vec3 to) {
    Restart(from);
    // The hand itself stands at from, so the finger travels by the difference: from (1, 2) to (4,
    // 2) gives an offset of (3, 0). The offset is used as a local position, which matches world
    // distance only while the hand is neither scaled nor rotated.
    StartCoroutine(Drag(to - from));
}

void TutorialHand::ShowTap(engine::Vec3 at) {
    Restart(at);
    StartCoroutine(Tap());
}

void TutorialHand::Hide() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

void TutorialHand::Restart(engine::Vec3 at) {
    StopAllCoroutines();
    gameObject()->SetActive(true);
    gameObject()->SetPosition(at);
    for (engine::GameObject* part : {mRing.get(), mFinger.get()})
        if (part) {
            engine::Tween::Kill(part);
            part->SetLocalPosition({0, 0, 0});
            part->SetLocalScale(1.0f);
        }
    if (mRing)
        if (auto* ring = mRing->GetComponent<engine::Image>()) ring->SetAlpha(0);
    // FadeFinger starts its fades on the images of the finger's children, so they are ended child
    // by child.
    for (int i = 0; mFinger && i < mFinger->childCount(); ++i) engine::Tween::Kill(mFinger->GetChild(i));
}

engine::Coroutine TutorialHand::Drag(engine::Vec3 offset) {
    engine::GameObject* finger = mFinger.get();
    if (!finger) co_return;
    // With moveTime at 0.9 a round takes 0.25 + 0.15 + 1.1 + 0.6 = 2.1 seconds. The closing fade
    // needs 0.35 of the last 0.6, so it is over before the next round sets the alpha directly.
    for (;;) {
        finger->SetLocalPosition({0, 0, 0});
        finger->SetLocalScale(1.15f);
        FadeFinger(0, 0);
        FadeFinger(1, 0.2f);
        engine::Tween::Scale(finger, kPressScale, 0.25f).SetFrameRate(slowFrameRate);
        co_await engine::WaitForSeconds(0.25f);
        Pulse();
        co_await engine::WaitForSeconds(0.15f);
        engine::Tween::MoveLocal(finger, offset, moveTime).SetEase(engine::Ease::InOutQuad).SetFrameRate(frameRate);
        co_await engine::WaitForSeconds(moveTime + 0.2f);
        engine::Tween::Scale(finger, 1.0f, 0.2f).SetFrameRate(slowFrameRate);
        FadeFinger(0, 0.35f);
        co_await engine::WaitForSeconds(0.6f);
    }
}

engine::Coroutine TutorialHand::Tap() {
    engine::GameObject* finger = mFinger.get();
    if (!finger) co_return;
    // The fade-in stands outside the loop because the finger stays visible between taps.
    FadeFinger(1, 0.2f);
    for (;;) {
        engine::Tween::Scale(finger, kPressScale, 0.15f).SetFrameRate(slowFrameRate);
        co_await engine::WaitForSeconds(0.15f);
        Pulse();
        engine::Tween::Scale(finger, 1.0f, 0.15f).SetFrameRate(slowFrameRate);
        co_await engine::WaitForSeconds(0.75f);
    }
}

void TutorialHand::Pulse() {
    engine::GameObject* ring = mRing.get();
    auto* image = ring ? ring->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Tween::Kill(ring);
    engine::Tween::Scale(ring, 1.25f, 0.6f).From(0.45f).SetFrameRate(slowFrameRate);
    engine::Tween::Fade(image, 0, 0.6f).From(1.0f).SetFrameRate(slowFrameRate);
}

void TutorialHand::FadeFinger(float alpha, float time) {
    engine::GameObject* finger = mFinger.get();
    for (int i = 0; finger && i < finger->childCount(); ++i)
        if (auto* image = finger->GetChild(i)->GetComponent<engine::Image>()) {
            if (time > 0) engine::Tween::Fade(image, alpha, time).SetFrameRate(slowFrameRate);
            else image->SetAlpha(alpha);
        }
}
