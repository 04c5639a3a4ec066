#pragma once
#include <optional>
#include <string>

#include "engine/Math.h"
#include "rules/BlockTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

// What the screens show the bot, found by the paths of their templates: the buttons it may press, the
// tutorial's hand, and the ads on top of everything.
namespace botscreens {

// The child of a showing screen at its template path, when it is shown; null otherwise.
engine::GameObject* Shown(const char* screen, const std::string& path);
// Whether the screen shows.
bool Showing(const char* screen);

// A rewarded video is playing.
bool VideoPlaying();
// An interstitial is up; its close button, when it shows.
bool InterstitialShown();
engine::GameObject* InterstitialClose();

// The HUD: a prop's button, the double-score box while it is offered and not running, the settings button;
// whether the choice of a prop's cell is open or a prop video is awaited.
engine::GameObject* PropButton(GamePropType type);
engine::GameObject* OfferedBox();
engine::GameObject* SettingButton();
bool PropChoiceOpen();
bool PropVideoAwaited();

// The game-over screen: Continue (the revive offer), Play, the score it shows; whether a revive video is awaited.
engine::GameObject* ContinueButton();
engine::GameObject* PlayButton();
std::string ShownScore();
bool ReviveAwaited();

// The reward dialog's close button; the settings dialog's restart button.
engine::GameObject* RewardClose();
engine::GameObject* RestartButton();

// Where the tutorial's hand shows the way: the point it presses, and whether it acts out a drag or a tap.
struct Hand {
    engine::Vec3 at;
    bool drag = false;
};
std::optional<Hand> TutorialHand();

}  // namespace botscreens
