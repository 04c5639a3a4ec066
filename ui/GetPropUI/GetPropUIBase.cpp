/*
 * Ties the reward dialog's members to their child paths; GetPropUI calls this before it adds its
 * listener, which needs Btn_Close bound.
 */
#include "ui/GetPropUI/GetPropUIBase.h"

#include "engine/Text.h"
#include "ui/Widgets/UIButton.h"

void GetPropUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Bind({
        {"Close", Btn_Close},
        {"Root", Gobj_Root},
        {"Root/Tree/TreeNum", Txt_TreeNum},
        {"Root/bg/PropIcon_Number", Gobj_PropIcon_Number},
        {"Root/bg/PropIcon_Direction", Gobj_PropIcon_Direction},
        {"Root/bg/bg/NumberValue", Txt_NumberValue},
    });
}
