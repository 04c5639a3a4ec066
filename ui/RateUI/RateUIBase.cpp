/*
 * Fills the child pointers of the rate dialog by handing Bind a table that pairs each
 * slash-separated child path with the member that receives it.
 */
#include "ui/RateUI/RateUIBase.h"

void RateUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Bind({
        {"btn_BGClose", Btn_btn_BGClose},
        {"Root", Gobj_Root},
        {"Root/TitleBG/Info_Tip1", Txt_Info_Tip1},
        {"Root/Info_TipGold", Txt_Info_TipGold},
        {"Root/btn_nexttip", Btn_btn_nexttip},
        {"Root/btn_nexttip/text_nexttip", Utxt_btn_nexttip_text_nexttip},
        {"Root/btn_agree", Btn_btn_agree},
        {"Root/btn_agree/text_agree", Utxt_btn_agree_text_agree},
    });
}
