/*
 * Answers what the bot can see or press by looking up template paths in the views of the UI
 * manager. Most lookups go through Shown, which gives null unless both the screen and the child
 * are up, so a caller can treat a non-null result as visible. The ad queries go through the
 * desktop bridge's stage instead. Nothing is cached: each call looks at the screens as they are at
 * that moment.
 */
#include "app/BotScreens.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/InterstitialStandIn.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/GameOverUI/GameOverUI.h"
#include "ui/UIManager.h"

namespace botscreens {

namespace {

constexpr const char* kHud = "EndlessGameUI";
constexpr const char* kGameOver = "GameOverUI";

// Under any other Java bridge, or none, the cast gives null, and the ad queries then answer that
// no ad is up.
DesktopAdStage* Stage() {
    auto* bridge = dynamic_cast<DesktopJavaBridge*>(engine::Application::javaBridge());
    return bridge ? &bridge->stage() : nullptr;
}

}  // namespace

bool Showing(const char* screen) { return UIManager::Instance()->IsTheUIShowing(screen); }

engine::GameObject* Shown(const char* screen, const std::string& path) {
    if (!Showing(screen)) return nullptr;
    engine::GameObject* view = UIManager::Instance()->View(screen);
    engine::GameObject* child = view ? view->FindChild(path) : nullptr;
    return child && child->activeInHierarchy() ? child : nullptr;
}

bool VideoPlaying() {
    DesktopAdStage* stage = Stage();
    return stage && stage->video();
}

bool InterstitialShown() {
    DesktopAdStage* stage = Stage();
    return stage && stage->interstitial() && stage->interstitial()->gameObject()->activeInHierarchy();
}

engine::GameObject* InterstitialClose() {
    if (!InterstitialShown()) return nullptr;
    // Stage() and interstitial() need no null check here, because InterstitialShown has just found
    // both.
    InterstitialStandIn* ad = Stage()->interstitial();
    engine::GameObject* close = ad->closable() ? ad->gameObject()->FindChild("Close") : nullptr;
    return close && close->activeInHierarchy() ? close : nullptr;
}

engine::GameObject* PropButton(GamePropType type) {
    // Every type other than Number leads to the direction button.
    return Shown(kHud, type == GamePropType::Number ? "GameProp/CenterSize/PropBtn/Number/PropNumber"
                                                    : "GameProp/CenterSize/PropBtn/Direction/PropDirection");
}

engine::GameObject* OfferedBox() {
    engine::GameObject* box = Shown(kHud, "GameProp/CenterSize/PropDoubleScore/PropDoubleScore");
    // The running effect is a child of the box, so the box stays visible while the bonus runs; the
    // effect's absence is what marks it as still on offer.
    return box && !Shown(kHud, "GameProp/CenterSize/PropDoubleScore/PropDoubleScore/EffDoubleScore") ? box : nullptr;
}

engine::GameObject* SettingButton() { return Shown(kHud, "TopRight/Setting"); }

bool PropChoiceOpen() { return EndlessGameUI::IsUsingProp(); }

bool PropVideoAwaited() {
    // Unlike ReviveAwaited, this does not ask whether the screen is showing, so a lock held by a
    // hidden HUD still counts.
    const EndlessGameUI* hud = UIManager::Instance()->Screen<EndlessGameUI>(kHud);
    return hud && hud->adLock();
}

engine::GameObject* ContinueButton() { return Shown(kGameOver, "Root/continue"); }

engine::GameObject* PlayButton() { return Shown(kGameOver, "Root/GridPlay/play"); }

std::string ShownScore() {
    engine::GameObject* value = Shown(kGameOver, "Root/CenterPosition/Score/ScoreValue");
    const engine::Text* text = value ? value->GetComponent<engine::Text>() : nullptr;
    // An empty string stands both for a score that is not shown and for a text that is empty.
    return text ? text->text : std::string();
}

bool ReviveAwaited() {
    const GameOverUI* screen = Showing(kGameOver) ? UIManager::Instance()->Screen<GameOverUI>(kGameOver) : nullptr;
    return screen && screen->isAding();
}

engine::GameObject* RewardClose() { return Shown("GetPropUI", "Close"); }

engine::GameObject* RestartButton() { return Shown("GameSettingUI", "Root/Content/bg2/Restart"); }

std::optional<Hand> TutorialHand() {
    // The drag hand is asked first and wins if both are shown. The position is a copy taken now,
    // so following a moving hand means asking again.
    if (engine::GameObject* drag = Shown("TutorialsUI", "Root/Hands/HandDrag")) return Hand{drag->position(), true};
    if (engine::GameObject* tap = Shown("TutorialsUI", "Root/Hands/HandTap")) return Hand{tap->position(), false};
    return std::nullopt;
}

}  // namespace botscreens
