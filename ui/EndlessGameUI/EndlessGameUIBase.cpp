/*
 * Connects the HUD's child pointers to the objects of its template by handing Bind one table of
 * path and pointer pairs. The pointers are declared as null in the base class, so the derived HUD
 * can use them only after this OnInitialize has run. Each path spells the whole chain of names
 * below the HUD root, so the table and the template's hierarchy must change together.
 */
#include "ui/EndlessGameUI/EndlessGameUIBase.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/Widgets/UIButton.h"

void EndlessGameUIBase::OnInitialize(engine::GameObject* uiRoot) {
    // A path listed twice fills two pointers of different types from one object, as CloseUseProp
    // does for its Img_ and Btn_ members. Renaming or moving a node also touches the rows beneath
    // it: for PropNumber that is seven rows, its own two and five for its children. The pointer's
    // declared type says what is looked up at the path, so a new row needs a member of the
    // matching type.
    Bind({
        {"TopLeft/Record/RecordScore", Txt_RecordScore},
        {"Center/CurScore/CurScore", Txt_CurScore},
        {"Center/CurScore/TempCurScore", Txt_TempCurScore},
        {"TopRight/Setting", Btn_Setting},
        {"TopRight/Share", Btn_Share},
        {"TopRight/Rate", Btn_Rate},
        {"NewRecord", Gobj_NewRecord},
        {"GameProp", Gobj_GameProp},
        {"GameProp/CenterSize", Gobj_CenterSize},
        {"GameProp/CenterSize/Tree/TreeNum", Txt_TreeNum},
        {"GameProp/CenterSize/UsePropHollow", Gobj_UsePropHollow},
        {"GameProp/CenterSize/UsePropHollow/hollow", Gobj_hollow},
        {"GameProp/CenterSize/UsePropHollow/CloseUseProp", Img_CloseUseProp},
        {"GameProp/CenterSize/UsePropHollow/CloseUseProp", Btn_CloseUseProp},
        {"GameProp/CenterSize/UsePropHollow/UseTip", Txt_UseTip},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber", Img_PropNumber},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber", Btn_PropNumber},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber/NumberAble", Gobj_PropNumber_NumberAble},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber/NumberDisable", Gobj_PropNumber_NumberDisable},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber/bg", Gobj_PropNumber_bg},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber/bg/NumberValue", Txt_NumberValue},
        {"GameProp/CenterSize/PropBtn/Number/PropNumber/bg/NumberAD", Gobj_NumberAD},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection", Img_PropDirection},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection", Btn_PropDirection},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection/DirectionAble", Gobj_PropDirection_DirectionAble},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection/DirectionDisable", Gobj_PropDirection_DirectionDisable},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection/bg", Gobj_PropDirection_bg},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection/bg/DirectionValue", Txt_DirectionValue},
        {"GameProp/CenterSize/PropBtn/Direction/PropDirection/bg/DirectionAD", Gobj_DirectionAD},
        {"GameProp/CenterSize/PropDoubleScore/PropDoubleScore", Img_PropDoubleScore},
        {"GameProp/CenterSize/PropDoubleScore/PropDoubleScore", Btn_PropDoubleScore},
        {"GameProp/CenterSize/PropDoubleScore/PropDoubleScore/DoubleScoreAD", Gobj_PropDoubleScore_DoubleScoreAD},
        {"GameProp/CenterSize/PropDoubleScore/PropDoubleScore/CountDown", Txt_PropDoubleScore_CountDown},
        {"GameProp/CenterSize/PropDoubleScore/PropDoubleScore/EffDoubleScore", Gobj_PropDoubleScore_EffDoubleScore},
    });
}
