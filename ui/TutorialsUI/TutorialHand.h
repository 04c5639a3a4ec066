#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "engine/Math.h"

// A pointing hand that acts out one move over and over: pressing a cell and dragging to another, or tapping a
// cell. Its children: "Ring", the pulse where it presses, and "Finger", the hand whose fingertip is its origin.
class TutorialHand : public engine::Component {
public:
    // Seconds of the drag from the pressed cell to the drop cell.
    float moveTime = 0.9f;
    // Frames a second its tweens show: a pointer acting out a move reads the same at half the game's rate,
    // and a window left alone on it sleeps between them. The press, the ring and the fades change slowly
    // on screen and show at a quarter, on beats the drag's share.
    float frameRate = 30;
    float slowFrameRate = 15;

    // Shows the hand pressing the world point from and dragging to the world point to.
    void ShowDrag(engine::Vec3 from, engine::Vec3 to);
    // Shows the hand tapping the world point.
    void ShowTap(engine::Vec3 at);
    // Hides the hand; its acting stops with it.
    void Hide();

    void Awake() override;

private:
    void Restart(engine::Vec3 at);
    engine::Coroutine Drag(engine::Vec3 offset);
    engine::Coroutine Tap();
    // The ring swells and fades where the finger presses.
    void Pulse();
    void FadeFinger(float alpha, float time);

    engine::Handle<engine::GameObject> mRing, mFinger;
};
