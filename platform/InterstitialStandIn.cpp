/*
 * Opens a full-screen ad whose close button is unlocked at once or by a coroutine that counts down
 * real seconds, with one setter swapping button and label and Close doing nothing until that
 * setter has unlocked it.
 */
#include "platform/InterstitialStandIn.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"

void InterstitialStandIn::Awake() {
    engine::GameObject* root = gameObject();
    Gobj_Close = root->FindChild("Close");
    if (auto* seconds = root->FindChild("Txt_Seconds")) Txt_Seconds = seconds->GetComponent<engine::Text>();
    if (Gobj_Close)
        if (auto* button = Gobj_Close->GetComponent<engine::Button>()) button->AddListener([this] { Close(); });
}

void InterstitialStandIn::Show(const std::string& placement, double closableAfter) {
    engine::Debug::Log("desktop SDK: an interstitial stands in for the placement " + placement);
    SetClosable(closableAfter <= 0);
    if (!mClosable) StartCoroutine(CountDown(closableAfter));
}

engine::Coroutine InterstitialStandIn::CountDown(double seconds) {
    const double start = engine::Time::unscaledTime();
    for (double left = seconds; left > 0; left = seconds - (engine::Time::unscaledTime() - start)) {
        // Rounded up, so 2.3 seconds left reads 3, and the label does not reach 0 while the button
        // is still hidden.
        if (Txt_Seconds) Txt_Seconds->text = std::to_string(static_cast<int>(std::ceil(left)));
        co_await engine::NextFrame();
    }
    // This comes after the last wait, so the flag that Close checks changes together with the
    // button's appearance.
    SetClosable(true);
}

void InterstitialStandIn::SetClosable(bool closable) {
    mClosable = closable;
    if (Gobj_Close) Gobj_Close->SetActive(closable);
    if (Txt_Seconds) Txt_Seconds->gameObject()->SetActive(!closable);
}

void InterstitialStandIn::Close() {
    if (mClosable) engine::GameObject::Destroy(gameObject());
}
