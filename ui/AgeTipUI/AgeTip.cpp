/*
 * Runs the age badge: Awake wires the tap that opens the dialog, and Start launches a coroutine
 * that reveals the caption later.
 */
#include "ui/AgeTipUI/AgeTip.h"

#include "config/ConfigManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "ui/AgeTipUI/AgeTipUI.h"
#include "ui/UIManager.h"

void AgeTip::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->AddListener([this] { OnClick_AgeTip(); });
}

void AgeTip::Start() { StartCoroutine(ShowCaption()); }

engine::Coroutine AgeTip::ShowCaption() {
    // Checks for a non-empty string table, because a caption activated earlier would find no text
    // to fill itself with.
    auto loaded = engine::WaitUntil([] { return !ConfigManager::Instance()->ConstStringData.GetDataList().empty(); });
    co_await loaded;
    // The caption's label fills itself from the table when it first becomes active.
    if (engine::GameObject* caption = gameObject()->FindChild("Label")) caption->SetActive(true);
}

void AgeTip::OnClick_AgeTip() { UIManager::Instance()->ShowGameUI(AgeTipUI::NAME); }
