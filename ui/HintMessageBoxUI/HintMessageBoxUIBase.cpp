/*
 * Ties the message box's members to their child paths. Each caption lies below its own button, so
 * hiding a button's object hides its caption too.
 */
#include "ui/HintMessageBoxUI/HintMessageBoxUIBase.h"

#include "engine/Text.h"
#include "ui/Widgets/UIButton.h"

void HintMessageBoxUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Bind({{"Root", Gobj_Root},
          {"Root/Image/Info", Txt_Info},
          {"Root/Title", Txt_Title},
          {"Root/Sure", Btn_Sure},
          {"Root/Sure/SureTxt", Txt_Sure_SureTxt},
          {"Root/Cancel", Btn_Cancel},
          {"Root/Cancel/CancelTxt", Txt_Cancel_CancelTxt},
          {"Root/Yes", Btn_Yes},
          {"Root/Yes/YesTxt", Txt_Yes_YesTxt}});
}
