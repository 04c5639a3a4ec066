/*
 * Connects the game-over screen's widget pointers to the objects of its layout; the derived screen
 * calls this first in its own OnInitialize, before it attaches listeners to the buttons.
 */
#include "ui/GameOverUI/GameOverUIBase.h"

void GameOverUIBase::OnInitialize(engine::GameObject* uiRoot) {
    // Each path must match the layout's object names. Root/Skip is listed twice because its image
    // and its button are separate members on one object.
    Bind({
        {"bg", Img_bg},
        {"Root", Gobj_Root},
        {"Root/Share", Btn_Share},
        {"Root/CenterPosition", Gobj_CenterPosition},
        {"Root/CenterPosition/Score/ScoreValue", Txt_Score},
        {"Root/CenterPosition/Best/BestValue", Txt_Best},
        {"Root/CenterPosition/Other", Gobj_Other},
        {"Root/CenterPosition/Other/OtherPlayerValue", Txt_OtherPlayerValue},
        {"Root/CenterPosition/Other/RecordNeed", Txt_RecordNeed},
        {"Root/CenterPosition/Other/tree/TreeValue", Txt_TreeValue},
        {"Root/continue", Btn_continue},
        {"Root/continue/TextContinue", Txt_continue_TextContinue},
        {"Root/continue/CountDown/CountDownTime", Txt_CountDownTime},
        {"Root/continue/CountDown/CountDownImg", Img_CountDownImg},
        {"Root/GridPlay/play", Btn_play},
        {"Root/GridPlay/playAd", Btn_playAd},
        {"Root/GridPlay/playAd/PlayScoreAd", Txt_playAd_PlayScoreAd},
        {"Root/Skip", Img_Skip},
        {"Root/Skip", Btn_Skip},
    });
}
