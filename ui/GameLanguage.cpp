#include "ui/GameLanguage.h"

#include <vector>

#include "core/CommonFunction.h"
#include "core/GameTexts.h"
#include "core/LocalizationLanguage.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "ui/UIManager.h"

void GameLanguage::Choose(EAppLanguage language) {
    const EAppLanguage chosen = language == EAppLanguage::English ? EAppLanguage::English : EAppLanguage::Chinese;
    engine::PlayerPrefs::SetInt(PlayerData::kKeyLanguage, static_cast<int>(chosen));
    // A whole save, so the stored game stays consistent with what is committed beside the choice.
    if (PlayerData::HasInstance()) PlayerData::Instance()->SaveData();
    else engine::PlayerPrefs::Save();
    Relabel(engine::GameObject::Find("/UIRoot"));
    UIManager::Instance()->ChangeLanguage(chosen);
}

std::optional<EAppLanguage> GameLanguage::FromName(std::string_view name) {
    if (name == "zh") return EAppLanguage::Chinese;
    if (name == "en") return EAppLanguage::English;
    return std::nullopt;
}

std::string GameLanguage::Text(std::uint32_t id) { return GameTexts::Text(id); }

std::string GameLanguage::Text(std::uint32_t id, const std::string& value) { return GameTexts::Text(id, value); }

void GameLanguage::Relabel(engine::GameObject* root) {
    if (!root) return;
    std::vector<LocalizationLanguage*> labels;
    root->GetComponentsInChildren(labels, true);
    // Awake fills the element from its key in the language in force; running it again relabels it.
    for (LocalizationLanguage* label : labels) label->Awake();
}
