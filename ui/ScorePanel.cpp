#include "ui/ScorePanel.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace {
engine::Text* TextAt(engine::GameObject* root, const char* path) {
    engine::GameObject* child = root->FindChild(path);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void ScorePanel::Awake() {
    Txt_Score = TextAt(gameObject(), "Score/Txt_Score");
    Txt_Best = TextAt(gameObject(), "Best/Txt_Best");
}

void ScorePanel::OnEnable() {
    PlayerData* profile = PlayerData::Instance();
    if (!profile) return;
    mSubscription = profile->eventUpdateScore.Add([this](int score) { Show(score); });
    Show(profile->mScore());
}

void ScorePanel::OnDisable() {
    mSubscription.Reset();
}

void ScorePanel::Show(int score) {
    if (Txt_Score) Txt_Score->text = std::to_string(score);
    // The record follows the score up during play, so the larger of the two is the best so far.
    if (Txt_Best) Txt_Best->text = std::to_string(std::max(score, PlayerData::Instance()->GetEndlessGameRecord()));
}
