/*
 * Fills the settings dialog's fields from the objects below its root, each found by a
 * slash-separated path. GameSettingUI calls this first in its own OnInitialize, because the pop
 * panel, the button listeners and the sound icon all use these fields.
 */
#include "ui/GameSettingUI/GameSettingUIBase.h"

void GameSettingUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Gobj_GameSettingUI = uiRoot;
    // A path listed twice, as for voice and AboutUs, fills an image field and a button field from
    // the same object.
    Bind({
        {"closeSetting", Btn_closeSetting},
        {"Root", Gobj_Root},
        {"Root/close", Btn_close},
        {"Root/Content/adsize", Gobj_adsize},
        {"Root/Content/adsize/topleft", Gobj_topleft},
        {"Root/Content/adsize/bottomright", Gobj_bottomright},
        {"Root/Content/bg2/Restart", Btn_Restart},
        {"Root/Content/bg2/voice", Img_voice},
        {"Root/Content/bg2/voice", Btn_voice},
        {"Root/Content/bg2/voice/voice_open", Img_voice_voice_open},
        {"Root/Content/bg2/voice/voice_close", Img_voice_voice_close},
        {"Root/Content/bg2/continue", Btn_continue},
        {"Root/Content/bg2/AboutUs", Img_AboutUs},
        {"Root/Content/bg2/AboutUs", Btn_AboutUs},
        {"Root/Content/bg2/Language/Pill", Gobj_Language_Pill},
        {"Root/Content/bg2/Language/zh", mBtnLanguageZh},
        {"Root/Content/bg2/Language/zh/Text", Txt_Language_zh_Text},
        {"Root/Content/bg2/Language/en", mBtnLanguageEn},
        {"Root/Content/bg2/Language/en/Text", Txt_Language_en_Text},
    });
}
