/*
 * Plays a pooled score pop-up: Awake finds the text by the path that Deserialize read, and
 * SetValue starts the rise and the fade, whose end returns the item to the pool.
 */
#include "ui/ScoreItem.h"

#include <algorithm>

#include "core/GamePools.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "nlohmann/json.hpp"

void ScoreItem::Deserialize(const nlohmann::json& data) {
    mTextPath = data.value("textScore", mTextPath);
    MoveUp = data.value("MoveUp", MoveUp);
    timeMoveUp = data.value("timeMoveUp", timeMoveUp);
    timeFade = data.value("timeFade", timeFade);
}

void ScoreItem::Awake() {
    engine::GameObject* child = mTextPath.empty() ? nullptr : gameObject()->FindChild(mTextPath);
    textScore.Reset(child ? child->GetComponent<engine::Text>() : nullptr);
    if (!textScore) engine::Debug::LogError(mTextPath + " asset == null pls check the path");
}

void ScoreItem::SetValue(int score) {
    engine::Text* text = textScore.get();
    if (!text) return;
    engine::GameObject* floating = text->gameObject();
    // A reused item still has the raised position and faded colour of its last run, so tweens,
    // colour and position are reset first.
    engine::Tween::Kill(floating);
    text->color = engine::Color::White();
    floating->SetLocalPosition({0, 0, 0});
    text->text = std::string("+").append(std::to_string(score));
    engine::Tween::MoveLocal(floating, {0, MoveUp, 0}, timeMoveUp);
    engine::GameObject* item = gameObject();
    // The fade ends together with the rise: 0.5 s of rise and 0.2 s of fade give a delay of 0.3 s.
    // A fade longer than the rise starts at once.
    engine::Tween::Fade(text, 0, timeFade)
        .SetDelay(std::max(0.0f, timeMoveUp - timeFade))
        .OnComplete([item] { GamePools::Instance()->Despawn(item); });
}
