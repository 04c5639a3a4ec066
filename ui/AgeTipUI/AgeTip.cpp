#include "ui/AgeTipUI/AgeTip.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "ui/AgeTipUI/AgeTipUI.h"
#include "ui/UIManager.h"

void AgeTip::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->AddListener([this] { OnClick_AgeTip(); });
}

void AgeTip::OnClick_AgeTip() { UIManager::Instance()->ShowGameUI(AgeTipUI::NAME); }
