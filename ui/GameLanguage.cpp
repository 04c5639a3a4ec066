#include "ui/GameLanguage.h"

#include <vector>

#include "core/CommonFunction.h"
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

std::string GameLanguage::Text(std::uint32_t id) {
    PlayerData* profile = PlayerData::Instance();
    return CommonFunction::GetConstString(id, profile ? profile->CurrentLanguage() : EAppLanguage::Chinese);
}

std::string GameLanguage::Text(std::uint32_t id, const std::string& value) {
    std::string text = Text(id);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void GameLanguage::Relabel(engine::GameObject* root) {
    if (!root) return;
    std::vector<LocalizationLanguage*> labels;
    root->GetComponentsInChildren(labels, true);
    // Awake fills the element from its key in the language in force; running it again relabels it.
    for (LocalizationLanguage* label : labels) label->Awake();
}
