/*
 * Ties the age-tip dialog's two child paths to their pointers.
 */
#include "ui/AgeTipUI/AgeTipUIBase.h"

void AgeTipUIBase::OnInitialize(engine::GameObject* uiRoot) {
    Bind({
        {"content", Gobj_content},
        {"content/BtnClose", Btn_BtnClose},
    });
}
