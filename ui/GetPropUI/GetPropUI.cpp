#include "ui/GetPropUI/GetPropUI.h"

#include <any>
#include <string>

#include "config/PropScoreData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "ui/UIManager.h"
#include "ui/Widgets/UIButton.h"

namespace {

constexpr float kDimAlpha = 0.7f, kDimInSeconds = 0.5f, kDimOutSeconds = 0.3f;
// The reward pops in more slowly than the other dialogs, with its dimming.
constexpr float kPopInSeconds = 0.5f;

// The reward carried by the dialog's argument, as the row itself or as a pointer to a table row.
const PropScoreData* RewardOf(const MessageContent& paras) {
    if (paras.empty()) return nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so both
    // forms can be tried in turn.
    if (const auto* row = std::any_cast<PropScoreData>(&paras[0])) return row;
    // A stored null pointer is returned as null, which OnShow treats like a missing reward.
    if (const auto* row = std::any_cast<const PropScoreData*>(&paras[0])) return *row;
    return nullptr;
}

}  // namespace

void GetPropUI::OnInitialize(engine::GameObject* uiRoot) {
    GetPropUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    Listen(Btn_Close, [] { UIManager::Instance()->CloseGameUI(NAME); });
}

void GetPropUI::OnShow(const MessageContent& paras) {
    const PropScoreData* reward = RewardOf(paras);
    const bool known = reward && (reward->PropType == GamePropType::Number || reward->PropType == GamePropType::Direction);
    if (!known) {
        // Showing the texts of an earlier reward would announce props that were not given.
        engine::Debug::LogError("GetPropUI opened without a prop reward; closed");
        UIManager::Instance()->CloseGameUI(NAME);
        return;
    }
    SetText(Txt_TreeNum, "×" + std::to_string(reward->TreeNum));
    SetText(Txt_NumberValue, "×" + std::to_string(reward->Num));
    SetShown(Gobj_PropIcon_Number, reward->PropType == GamePropType::Number);
    SetShown(Gobj_PropIcon_Direction, reward->PropType == GamePropType::Direction);
}

void GetPropUI::FadeDim(float alpha, float seconds, bool fromClear) {
    engine::Image* dim = Btn_Close ? Btn_Close->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!dim) return;
    // Closing within the 0.5 s dim-in would otherwise leave two fades driving the same alpha. The
    // weak pointer keeps no finished fade alive.
    if (auto running = mDimFade.lock()) running->Kill();
    engine::Tween& fade = engine::Tween::Fade(dim, alpha, seconds);
    if (fromClear) fade.From(0.0f);
    mDimFade = fade.weak();
}

void GetPropUI::DoShowAnimation() {
    FadeDim(kDimAlpha, kDimInSeconds, true);
    PopIn(Gobj_Root, kPopInSeconds);
}

void GetPropUI::DoCloseAnimation(std::function<void()> callback) {
    FadeDim(0, kDimOutSeconds, false);
    GetPropUIBase::DoCloseAnimation(std::move(callback));
}
