/*
 * Plays the praise pop-up as a chain of tweens on one root node. A caller first resets the node
 * with InitComboItem, then calls SetScore, which sets picture and count and starts the grow, hold
 * and shrink sequence. The parts are looked up on demand, so these calls also work before Awake
 * has run.
 */
#include "ui/ComboItem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "core/PlayerData.h"
#include "core/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "nlohmann/json.hpp"
#include "ui/Widgets/UIText.h"

namespace {

// Chains shorter than this show the picture alone.
constexpr int kCountShownFrom = 8;

// Takes the fallback whole unless the first two entries are numbers. A missing third entry gives z
// = 0, not the fallback's z: [10, 280] reads as (10, 280, 0).
engine::Vec3 ReadVec3(const nlohmann::json& value, engine::Vec3 fallback) {
    if (!value.is_array() || value.size() < 2 || !value[0].is_number() || !value[1].is_number()) return fallback;
    return {value[0].get<float>(), value[1].get<float>(), value.size() > 2 && value[2].is_number() ? value[2].get<float>() : 0};
}

}  // namespace

void ComboItem::Deserialize(const nlohmann::json& data) {
    // Absent keys keep the current values. The path matters only until FindParts has found root,
    // since a known root is not looked up again.
    mRootPath = data.value("root", mRootPath);
    if (data.contains("rootPos")) rootPos = ReadVec3(data["rootPos"], rootPos);
    Time_AnimationOut = data.value("Time_AnimationOut", Time_AnimationOut);
    Time_AnimationIn = data.value("Time_AnimationIn", Time_AnimationIn);
    Time_Delay = data.value("Time_Delay", Time_Delay);
}

void ComboItem::Awake() { FindParts(); }

void ComboItem::FindParts() {
    if (!root) root.Reset(gameObject()->FindChild(mRootPath));
    engine::GameObject* node = root.get();
    if (!node) return;
    if (!Utxt_CombTxt)
        if (engine::GameObject* count = node->FindChild("CombTxt")) Utxt_CombTxt.Reset(count->GetComponent<UIText>());
    if (!Img_ComboImage)
        if (engine::GameObject* picture = node->FindChild("ComboImage")) Img_ComboImage.Reset(picture->GetComponent<engine::Image>());
}

void ComboItem::InitComboItem() {
    FindParts();
    engine::GameObject* node = root.get();
    if (!node) return;
    // Stops running tweens first, since they would go on changing the scale and rotation set
    // below.
    engine::Tween::Kill(node);
    node->SetLocalPosition(rootPos);
    node->SetLocalScale(0.0f);
    node->SetLocalRotation(0);
}

void ComboItem::SetComBo(int num) {
    FindParts();
    if (UIText* count = Utxt_CombTxt.get()) count->text = std::string("x").append(std::to_string(num));
}

void ComboItem::SetScore(const std::string& info, std::uint8_t num) {
    FindParts();
    infomsg = info;
    // Toggles the text's object only; SetComBo still writes the number while it is hidden.
    if (UIText* count = Utxt_CombTxt.get()) count->gameObject()->SetActive(num >= kCountShownFrom);
    if (engine::Image* picture = Img_ComboImage.get()) {
        const EAppLanguage language = PlayerData::Instance() ? PlayerData::Instance()->CurrentLanguage() : EAppLanguage::Chinese;
        picture->sprite = ResourceManager::Instance()->LoadSprite(CommonFunction::GetSpriteNameByType(info, language));
        picture->SetNativeSize();
    }
    SetComBo(num);
    DoAnimationIn();
}

void ComboItem::DoAnimationIn() {
    engine::GameObject* node = root.get();
    if (!node) return;
    if (infomsg == "amazing") ShakeRotation(Time_AnimationOut, 90, 10, 90);
    const float hold = Time_Delay, shrink = Time_AnimationIn;
    // The shrink is created when the growth completes. It captures plain values instead of this,
    // so later changes to the timing fields leave a running pop-up alone.
    engine::Tween::Scale(node, 1.0f, Time_AnimationOut).SetEase(engine::Ease::OutBack).OnComplete([node, hold, shrink] {
        engine::Tween::Scale(node, 0.0f, shrink).SetDelay(hold).SetEase(engine::Ease::InBack);
    });
}

void ComboItem::ShakeRotation(float duration, float strength, int vibrato, float randomness) {
    engine::GameObject* node = root.get();
    // The swings alternate in direction and fade out; how far each swings is a look-only draw.
    auto swings = std::make_shared<std::vector<float>>();
    for (int i = 0; i < vibrato; ++i) {
        // With 10 swings, fade runs 1.0, 0.9 and so on down to 0.1. At strength 90 and a draw of
        // 0, the second swing is -81 degrees.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(vibrato);
        const float spread = 1.0f - (randomness / 180.0f) * GameRandom::ViewValue();
        swings->push_back((i % 2 ? -1.0f : 1.0f) * strength * fade * spread);
    }
    // The closing 0 brings the node back upright.
    swings->push_back(0);
    engine::Tween::Number(0, 1, duration,
                          [node, swings](float t) {
                              const float at = t * static_cast<float>(swings->size() - 1);
                              // Blends between neighbouring swings: with 11 entries, t = 0.25
                              // gives at = 2.5, halfway from entry 2 to entry 3. The clamps keep t
                              // = 1 on the last entry.
                              const std::size_t from = std::min(static_cast<std::size_t>(at), swings->size() - 1);
                              const std::size_t to = std::min(from + 1, swings->size() - 1);
                              node->SetLocalRotation((*swings)[from] + ((*swings)[to] - (*swings)[from]) * (at - static_cast<float>(from)));
                          },
                          node)
        .SetEase(engine::Ease::Linear);
}
