/*
 * Adds a sound step, a cool-down and pointer callbacks to the engine's button. The first click
 * listener, attached in Awake, runs both steps; the cool-down blocks touches until a Scheduler
 * timer calls EnableBtnClick.
 */
#include "ui/Widgets/UIButton.h"

#include "core/Scheduler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "nlohmann/json.hpp"

void UIButton::Awake() {
    // The steps go first among the click listeners, ahead of the handlers a screen binds later.
    if (!mStepsAttached) {
        // Guards against a second Awake, which would otherwise attach the steps twice.
        mStepsAttached = true;
        AddListener([this] { RunClickSteps(); });
    }
    AddSoundListener();
    // Deserialize stores the time without touching the flag, so a cool-down given by the template
    // is switched on here.
    if (_cdTimer > 0) mHasCDListener = true;
}

// The pending timer is bound to this object and must not fire after it is gone.
void UIButton::OnDestroy() { Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &UIButton::EnableBtnClick)); }

void UIButton::RunClickSteps() {
    if (_hasAddListener) PlaySound();
    if (mHasCDListener) CDControl();
}

void UIButton::SetCDTimer(float value) {
    // The flag changes only when the time crosses zero: 0 to 2 turns the step on, 2 to 3 leaves it
    // alone. A cool-down already running keeps its timer.
    if (_cdTimer <= 0 && value > 0) mHasCDListener = true;
    else if (_cdTimer > 0 && value <= 0) mHasCDListener = false;
    _cdTimer = value;
}

void UIButton::AddSoundListener() { _hasAddListener = true; }

void UIButton::RemoveSoundListener() { _hasAddListener = false; }

void UIButton::SetBtnNeedSound(bool needSound) {
    if (needSound) AddSoundListener();
    else RemoveSoundListener();
}

void UIButton::SetBtnSound(const std::string& sound, bool needSound) {
    if (!sound.empty()) _btnSound = sound;
    SetBtnNeedSound(needSound);
}

void UIButton::PlaySound() {
    if (_btnSound.empty()) _btnSound = DEFAULT_BTN_SOUND;
}

void UIButton::SetTakesTouches(bool takes) {
    // Set ahead of the early return, so OnPointerClick refuses clicks even when there is no
    // graphic to switch off.
    mCoolingDown = !takes;
    engine::GameObject* object = gameObject();
    if (!object) return;
    engine::Graphic* graphic = object->GetComponent<engine::Image>();
    if (!graphic) graphic = object->GetComponent<engine::Graphic>();
    if (graphic) graphic->raycastTarget = takes;
}

void UIButton::CDControl() {
    SetTakesTouches(false);
    const OnScheduler enable = OnScheduler::Bind(this, &UIButton::EnableBtnClick);
    // Removing the earlier timer first restarts the wait; otherwise the old one could end the new
    // cool-down early.
    Scheduler::Instance().RemoveTimer(enable);
    Scheduler::Instance().AddTimer(_cdTimer, false, enable);
}

void UIButton::EnableBtnClick() { SetTakesTouches(true); }

void UIButton::OnPointerClick(engine::PointerEventData& e) {
    // A press that reached the button through a child still waits out the cool-down.
    if (mCoolingDown) return;
    engine::Button::OnPointerClick(e);
}

void UIButton::OnPointerDown(engine::PointerEventData& e) {
    engine::Button::OnPointerDown(e);
    // Press reports ignore mCoolingDown, so a press arriving through a child is still reported
    // while clicks are refused.
    if (onPress) onPress(true);
}

void UIButton::OnPointerUp(engine::PointerEventData& e) {
    engine::Button::OnPointerUp(e);
    if (onPress) onPress(false);
}

void UIButton::OnPointerEnter(engine::PointerEventData& e) {
    engine::Button::OnPointerEnter(e);
    if (onHover) onHover(true);
}

void UIButton::OnPointerExit(engine::PointerEventData& e) {
    engine::Button::OnPointerExit(e);
    if (onHover) onHover(false);
}

void UIButton::Deserialize(const nlohmann::json& data) {
    engine::Button::Deserialize(data);
    // A key absent from the template keeps the current value.
    _cdTimer = data.value("cdTimer", _cdTimer);
    _btnSound = data.value("btnSound", _btnSound);
}
