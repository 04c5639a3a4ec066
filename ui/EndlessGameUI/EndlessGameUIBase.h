/*
 * Gives the derived HUD typed pointers to its template's children, so its logic never spells out a
 * path. All of them start as null and are filled in OnInitialize; they are plain pointers that
 * nothing here deletes.
 */
#pragma once
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UIButton;

// The HUD's children, bound by their paths in the template "Prefabs/UI/EndlessGameUI".
class EndlessGameUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::Text* Txt_RecordScore = nullptr;
    engine::Text* Txt_CurScore = nullptr;
    engine::Text* Txt_TempCurScore = nullptr;
    UIButton* Btn_Setting = nullptr;
    UIButton* Btn_Share = nullptr;
    UIButton* Btn_Rate = nullptr;
    engine::GameObject* Gobj_NewRecord = nullptr;
    engine::GameObject* Gobj_GameProp = nullptr;
    // Also the frame laid over the board: the first opening of a prop choice moves and sizes it to
    // the board's cells.
    engine::GameObject* Gobj_CenterSize = nullptr;
    engine::Text* Txt_TreeNum = nullptr;
    engine::GameObject* Gobj_UsePropHollow = nullptr;
    engine::GameObject* Gobj_hollow = nullptr;
    engine::Image* Img_CloseUseProp = nullptr;
    UIButton* Btn_CloseUseProp = nullptr;
    engine::Text* Txt_UseTip = nullptr;
    engine::Image* Img_PropNumber = nullptr;
    UIButton* Btn_PropNumber = nullptr;
    engine::GameObject* Gobj_PropNumber_NumberAble = nullptr;
    engine::GameObject* Gobj_PropNumber_NumberDisable = nullptr;
    engine::GameObject* Gobj_PropNumber_bg = nullptr;
    // Takes turns with Gobj_NumberAD: the count shows above zero, the video mark otherwise. The
    // Direction pair follows the same rule.
    engine::Text* Txt_NumberValue = nullptr;
    engine::GameObject* Gobj_NumberAD = nullptr;
    engine::Image* Img_PropDirection = nullptr;
    UIButton* Btn_PropDirection = nullptr;
    engine::GameObject* Gobj_PropDirection_DirectionAble = nullptr;
    engine::GameObject* Gobj_PropDirection_DirectionDisable = nullptr;
    engine::GameObject* Gobj_PropDirection_bg = nullptr;
    engine::Text* Txt_DirectionValue = nullptr;
    engine::GameObject* Gobj_DirectionAD = nullptr;
    engine::Image* Img_PropDoubleScore = nullptr;
    UIButton* Btn_PropDoubleScore = nullptr;
    engine::GameObject* Gobj_PropDoubleScore_DoubleScoreAD = nullptr;
    // Holds the caption while the box is on offer and the minutes and seconds left while the
    // double-score period runs.
    engine::Text* Txt_PropDoubleScore_CountDown = nullptr;
    engine::GameObject* Gobj_PropDoubleScore_EffDoubleScore = nullptr;
};
