#pragma once
#include <functional>
#include <string>

#include "engine/Button.h"

// The button of every screen: a click first runs its sound step and, with a cool-down, stops taking touches
// for CDTimer seconds; hover and press callbacks report the pointer. Templates name it "UIButton" and may give
// "cdTimer" (seconds) and "btnSound".
class UIButton : public engine::Button {
public:
    static constexpr const char* DEFAULT_BTN_SOUND = "click";

    // Called with true when the pointer enters the button, false when it leaves.
    std::function<void(bool)> onHover;
    // Called with true on pointer down, false on pointer up.
    std::function<void(bool)> onPress;

    // Click cool-down in seconds; 0 means none.
    float CDTimer() const { return _cdTimer; }
    // Turns the cool-down step on (above 0) or off (0 or below) and stores the time.
    void SetCDTimer(float value);
    // Attaches (true) or removes (false) the click-sound step.
    void SetBtnNeedSound(bool needSound);
    // Sets the click-sound name (unless empty), then attaches or removes the click-sound step.
    void SetBtnSound(const std::string& sound, bool needSound);
    // Removes the click-sound step.
    void RemoveSoundListener();
    // The click-sound step: settles the sound name ("click" when none). It plays nothing.
    void PlaySound();
    // The cool-down step: the button stops taking touches until the timer calls EnableBtnClick.
    void CDControl();
    // The button takes touches again.
    void EnableBtnClick();

    // The click-sound name.
    const std::string& btnSound() const { return _btnSound; }
    // Whether the click-sound step is attached.
    bool hasSoundListener() const { return _hasAddListener; }
    // Whether a cool-down is running.
    bool coolingDown() const { return mCoolingDown; }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void Deserialize(const nlohmann::json& data) override;

private:
    void AddSoundListener();
    void RunClickSteps();
    void SetTakesTouches(bool takes);

    std::string _btnSound;
    bool _hasAddListener = false;
    bool mHasCDListener = false;
    bool mStepsAttached = false;
    bool mCoolingDown = false;
    float _cdTimer = 0;
};
