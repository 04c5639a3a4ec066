/*
 * Holds the widget pointers that the game-over screen works with, and places that screen on the
 * middle canvas. They start null and are filled by OnInitialize, so derived code can use them only
 * after that call and tests them before use.
 */
#pragma once
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/UIBase.h"
#include "ui/Widgets/UIButton.h"

// The children of the game-over screen, bound by their paths in resources/Prefabs/UI/GameOverUI.json.
class GameOverUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::Image* Img_bg = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    UIButton* Btn_Share = nullptr;
    engine::GameObject* Gobj_CenterPosition = nullptr;
    engine::Text* Txt_Score = nullptr;
    engine::Text* Txt_Best = nullptr;
    engine::GameObject* Gobj_Other = nullptr;
    engine::Text* Txt_OtherPlayerValue = nullptr;
    engine::Text* Txt_RecordNeed = nullptr;
    engine::Text* Txt_TreeValue = nullptr;
    UIButton* Btn_continue = nullptr;
    engine::Text* Txt_continue_TextContinue = nullptr;
    engine::Text* Txt_CountDownTime = nullptr;
    engine::Image* Img_CountDownImg = nullptr;
    UIButton* Btn_play = nullptr;
    UIButton* Btn_playAd = nullptr;
    engine::Text* Txt_playAd_PlayScoreAd = nullptr;
    // Shares its object with Btn_Skip, so hiding the button's object hides this image too.
    engine::Image* Img_Skip = nullptr;
    UIButton* Btn_Skip = nullptr;
};
