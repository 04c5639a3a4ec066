#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The desktop's interstitial: a full-screen ad with a close button, which an interstitial video shows
// only after its count-down. Closing it takes it off the screen; nothing is reported back.
class InterstitialStandIn : public engine::Component {
public:
    // Shows the ad of the placement (its labels say what it stands for; the placement is the log's); the close
    // button appears after closableAfter seconds of real time.
    void Show(const std::string& placement, double closableAfter);
    // Whether the close button shows.
    bool closable() const { return mClosable; }
    // Takes the ad off the screen, when it can be closed.
    void Close();

    void Awake() override;

private:
    engine::Coroutine CountDown(double seconds);
    void SetClosable(bool closable);

    bool mClosable = false;
    engine::GameObject* Gobj_Close = nullptr;
    engine::Text* Txt_Seconds = nullptr;
};
