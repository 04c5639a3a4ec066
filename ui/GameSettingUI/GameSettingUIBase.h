#pragma once
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIBase.h"

// The children of the settings dialog, bound by their paths in resources/Prefabs/UI/GameSettingUI.json.
class GameSettingUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Gobj_GameSettingUI = nullptr;
    engine::Button* Btn_closeSetting = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    engine::Button* Btn_close = nullptr;
    engine::GameObject* Gobj_adsize = nullptr;
    engine::GameObject* Gobj_topleft = nullptr;
    engine::GameObject* Gobj_bottomright = nullptr;
    engine::Button* Btn_Restart = nullptr;
    engine::Image* Img_voice = nullptr;
    engine::Button* Btn_voice = nullptr;
    engine::Image* Img_voice_voice_open = nullptr;
    engine::Image* Img_voice_voice_close = nullptr;
    engine::Button* Btn_continue = nullptr;
    engine::Image* Img_AboutUs = nullptr;
    engine::Button* Btn_AboutUs = nullptr;
    // The language row: the marker of the choice and the two halves that choose.
    engine::GameObject* Gobj_Language_Pill = nullptr;
    engine::Button* Btn_Language_zh = nullptr;
    engine::Text* Txt_Language_zh_Text = nullptr;
    engine::Button* Btn_Language_en = nullptr;
    engine::Text* Txt_Language_en_Text = nullptr;
};
