/*
 * Connects the dialog's widget pointers to objects in its template, each found by its path.
 * AboutUsUI calls this before it touches a widget. The paths follow the template's hierarchy, so
 * renaming or moving an object there means changing its entry here.
 */
#include "ui/AboutUsUI/AboutUsUIBase.h"

void AboutUsUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Bind({
        {"btn_BGClose", Btn_btn_BGClose},
        {"Root", Gobj_Root},
        {"Root/FG/grid/item_qq", Gobj_item_qq},
        {"Root/FG/grid/item_qq/btn_qq", Btn_btn_qq},
        {"Root/FG/grid/item_qq/btn_qq/text_qq", Utxt_btn_qq_text_qq},
        {"Root/FG/grid/item_email", Gobj_item_email},
        {"Root/FG/grid/item_email/btn_email", Btn_btn_email},
        {"Root/FG/grid/item_email/btn_email/text_email", Utxt_btn_email_text_email},
        {"Root/FG/grid/item_phone", Gobj_item_phone},
        {"Root/FG/grid/item_phone/btn_phone", Btn_btn_phone},
        {"Root/FG/grid/item_phone/btn_phone/text_phone", Utxt_btn_phone_text_phone},
        {"Root/FG/TitleBG/Title", Txt_Title},
        {"Root/FG/btn_close", Btn_btn_close},
        {"Root/FG/btn_close/text_nexttip", Utxt_btn_close_text_nexttip},
    });
}
