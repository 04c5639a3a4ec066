#pragma once
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIBase.h"
#include "ui/Widgets/UIButton.h"

// The children of the settings dialog, bound by their paths in resources/Prefabs/UI/GameSettingUI.json.
class GameSettingUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Gobj_GameSettingUI = nullptr;
    UIButton* Btn_closeSetting = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    UIButton* Btn_close = nullptr;
    engine::GameObject* Gobj_adsize = nullptr;
    engine::GameObject* Gobj_topleft = nullptr;
    engine::GameObject* Gobj_bottomright = nullptr;
    UIButton* Btn_Restart = nullptr;
    engine::Image* Img_voice = nullptr;
    UIButton* Btn_voice = nullptr;
    engine::Image* Img_voice_voice_open = nullptr;
    engine::Image* Img_voice_voice_close = nullptr;
    UIButton* Btn_continue = nullptr;
    engine::Image* Img_AboutUs = nullptr;
    UIButton* Btn_AboutUs = nullptr;
    // The language row: the marker of the choice and the two halves that choose.
    engine::GameObject* Gobj_Language_Pill = nullptr;
    UIButton* mBtnLanguageZh = nullptr;
    engine::Text* Txt_Language_zh_Text = nullptr;
    UIButton* mBtnLanguageEn = nullptr;
    engine::Text* Txt_Language_en_Text = nullptr;
};
