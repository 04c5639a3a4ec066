// The HUD's props: their buttons, the choice of a cell over the board, and their rewarded videos.
#include <string>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "config/PropScoreData.h"
#include "core/CommonFunction.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/GameADManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/GameProp.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/EndlessGameUI/HudCalls.h"
#include "ui/GameLanguage.h"
#include "ui/HintManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets/UIButton.h"

namespace {

// Takes a prop from its button to a cell on the board, either out of the owned stock or paid for
// by a rewarded video. ChooseProp opens the choice, the tapped cell arrives in ConfirmUseProp, and
// an owned prop is used there at once. Otherwise the cell is kept in mPropTargetIndex and mAdLock
// is held until the video has failed or, if it was watched, the board is no longer busy.
// IsUsingProp and ChoosePropType together describe the open choice, so SetUsePropUIState sets
// both.
constexpr std::uint32_t kVideoNotReady = 17, kTipNumber = 15, kTipDirection = 16;
// The toast of a prop pressed while the board moves.
constexpr std::uint32_t kBoardBusy = 22;

// The placement of a prop's rewarded video.
const char* VideoEventType(GamePropType type) { return type == GamePropType::Number ? "propnumber" : "propdirection"; }

// The prop's name in the map events of its video.
const char* PropName(GamePropType type) { return type == GamePropType::Number ? "Number" : "Direction"; }

std::string Times(int count) { return std::string("×").append(std::to_string(count)); }

}  // namespace

// Null while there is no GameLogic, which holds the props; the callers here test for it.
GameProp* EndlessGameUI::Props() { return GameLogic::Instance() ? &GameLogic::Instance()->mGameProp : nullptr; }

bool EndlessGameUI::RewardedVideosOn() {
    GameADManager* ads = GameADManager::instance();
    return ads && ads->IncludeAD() && ads->IncentiveAd();
}

bool EndlessGameUI::BoardTakesProp() {
    GameLogic* rules = GameLogic::Instance();
    GameDrawManager* board = GameDrawManager::Instance();
    GameBlockOperation* drag = GameBlockOperation::Instance();
    if (!rules || !board || rules->mGameState() != GamePlayState::Playing || !rules->isCanInput() || !board->CanInput())
        return false;
    // Without a drag object no piece can be in flight, so the board counts as at rest.
    return !drag || (!drag->IsAnimation && !drag->levelTileMove);
}

// False outside of play as well, so callers ask this first and BoardTakesProp second: a busy board
// gets an answer or a wait, a game that is not on gets nothing.
bool EndlessGameUI::BoardBusy() {
    const GameLogic* rules = GameLogic::Instance();
    return rules && rules->mGameState() == GamePlayState::Playing && !BoardTakesProp();
}

void EndlessGameUI::AnswerBusy(engine::Animator* shake) {
    if (shake) shake->Play("PropNumber_shake");
    HintManager::Instance()->ShowHint(GameLanguage::Text(kBoardBusy));
}

void EndlessGameUI::AddProp(const PropScoreData& reward) {
    const bool known = reward.PropType == GamePropType::Number || reward.PropType == GamePropType::Direction;
    // A reward with another type or a Num of 0 or less stops here: no count changes, and neither
    // sound nor dialog follows.
    if (!known || reward.Num <= 0) {
        engine::Debug::LogError("prop reward " + std::to_string(reward.ID) + " grants nothing: type " +
                                std::to_string(reward.pType) + ", Num " + std::to_string(reward.Num));
        return;
    }
    if (GameProp* props = Props()) props->AddProp(reward.PropType, reward.Num);
    UpdateProp();
    hud::PlaySound("ClassicWinGameSound");
    UIManager::Instance()->ShowGameUI("GetPropUI", {reward});
}

void EndlessGameUI::UpdateProp() {
    GameProp* props = Props();
    UpdateProp(GamePropType::Number, props ? props->GetPropNum(GamePropType::Number) : 0);
    UpdateProp(GamePropType::Direction, props ? props->GetPropNum(GamePropType::Direction) : 0);
}

void EndlessGameUI::UpdateProp(GamePropType type, int num) {
    const bool number = type == GamePropType::Number;
    GameProp* props = Props();
    const int adNum = props ? props->GetADPropNum(type) : 0;
    // Greyed only when neither way is left: 0 owned with 2 video uses left stays enabled while
    // rewarded videos are on, and turns grey when they are off.
    const bool disabled = num <= 0 && (adNum <= 0 || !RewardedVideosOn());
    engine::Text* value = number ? Txt_NumberValue : Txt_DirectionValue;
    engine::GameObject* videoMark = number ? Gobj_NumberAD : Gobj_DirectionAD;
    SetText(value, Times(num));
    SetShown(number ? Gobj_PropNumber_bg : Gobj_PropDirection_bg, !disabled);
    SetShown(number ? Gobj_PropNumber_NumberDisable : Gobj_PropDirection_DirectionDisable, disabled);
    SetShown(value, num > 0);
    SetShown(videoMark, num <= 0);
    if (!disabled && num <= 0) hud::Analytics(hud::Formatted("Game_Video_{0}_Show", VideoEventType(type)));
}

void EndlessGameUI::ChooseProp(GamePropType type, engine::Animator* shake) {
    // A prop acts on the board as it stands: while anything on it moves, the press is answered and not taken.
    if (BoardBusy()) return AnswerBusy(shake);
    // Not busy and still not ready means that no game is being played, so the press is dropped
    // without an answer.
    if (!BoardTakesProp()) return;
    GameProp* props = Props();
    if (props && (props->CanUseProp(type) || props->CanUseAdProp(type))) SetUsePropUIState(true, type);
    else if (shake) shake->Play("PropNumber_shake");
}

void EndlessGameUI::SetUsePropUIState(bool state, GamePropType type) {
    GameDrawManager* board = GameDrawManager::Instance();
    // A set mCenterSize also marks the hollow as laid out. Without a board or a centre tile it
    // stays null, and the next call tries again.
    if (!mCenterSize && board) {
        if (LevelTile* centre = board->GetCenterPos()) {
            mCenterSize = Gobj_CenterSize;
            const engine::Vec2 cell = centre->gameObject()->size();
            // The hollow spans MaskSize cells each way: a cell of 80 by 80 and a MaskSize of 5
            // would give 400 by 400.
            const float cells = static_cast<float>(GameData::Instance()->MaskSize);
            mCenterSize->SetPosition(centre->gameObject()->position());
            mCenterSize->SetSize({cell.x * cells, cell.y * cells});
            Gobj_hollow->SetLocalScale({cell.x * cells, cell.y * cells, 0});
        }
    }
    ChoosePropType() = type;
    SetShown(Gobj_UsePropHollow, state);
    WriteUseTip(type, hud::Language());
    IsUsingProp() = state;
    if (state && board) board->CloseHint();
}

void EndlessGameUI::WriteUseTip(GamePropType type, EAppLanguage language) {
    if (type == GamePropType::Number) SetText(Txt_UseTip, kTipNumber, language);
    else if (type == GamePropType::Direction) SetText(Txt_UseTip, kTipDirection, language);
    else SetText(Txt_UseTip, "");
}

bool EndlessGameUI::LeaveProp() {
    EndlessGameUI* hud = UIManager::Instance()->Screen<EndlessGameUI>(NAME);
    // While mAdLock is held, a video is out for the chosen cell, and the choice has to stay open
    // for its answer.
    if (!IsUsingProp() || !hud || hud->mAdLock) return false;
    hud->SetUsePropUIState(false, GamePropType::Count);
    return true;
}

void EndlessGameUI::ConfirmUseProp(int index) {
    // A tap that arrives while the board is busy is answered; the choice stays open for the next one.
    if (!IsUsingProp()) return;
    if (BoardBusy()) return AnswerBusy(nullptr);
    if (!BoardTakesProp()) return;
    GameProp* props = Props();
    const GamePropType type = ChoosePropType();
    if (!props || (type != GamePropType::Number && type != GamePropType::Direction)) return;
    if (props->CanUseProp(type)) {
        // The result of UseProp goes straight to the button as the count to show.
        UpdateProp(type, props->UseProp(type));
        GameLogic::Instance()->OnUseProp(type, index);
        SetUsePropUIState(false, GamePropType::Count);
        return;
    }
    // With the lock held, a further tap can neither move the target nor ask for a second video.
    if (!props->CanUseAdProp(type) || mAdLock) return;
    mPropTargetIndex = index;
    GameADManager* ads = GameADManager::instance();
    if (!ads || !ads->HasAwardVideoAD(VideoEventType(type))) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kVideoNotReady));
        SetUsePropUIState(false, GamePropType::Count);
        return;
    }
    // With a PropAdNum of 3 and 2 video uses left, the event ends in _Clicked_1.
    const int watched = GameData::Instance()->PropAdNum - props->GetADPropNum(type);
    mAdLock = true;
    mVideos.Ask(VideoEventType(type));
    hud::AnalyticsMap("GameVideo", std::string(PropName(type)) + "_Clicked_" + std::to_string(watched));
}

void EndlessGameUI::UseAdProp(GamePropType type) {
    GameProp* props = Props();
    if (!props) return;
    props->UseAdProp(type);
    UpdateProp(type, props->GetPropNum(type));
    // The cell is the one tapped before the video, since the video's answer carries only its
    // placement.
    GameLogic::Instance()->OnUseProp(type, mPropTargetIndex);
    SetUsePropUIState(false, GamePropType::Count);
}

// ---- prop videos ----

void EndlessGameUI::PropVideoWatched(GamePropType type) {
    // A board still moving takes the prop when it comes to rest.
    if (BoardBusy()) {
        engine::Debug::Log(std::string("prop video ") + VideoEventType(type) + " came back while the board was busy; the prop is used when it comes to rest");
        // mAdLock stays set during this wait, so LeaveProp keeps refusing and no second video is
        // asked for.
        StartCoroutine(UsePropVideoAtRest(type));
        return;
    }
    mAdLock = false;
    // When the game is no longer on, the lock is released but UseAdProp is not reached, so the
    // video use is not spent.
    if (BoardTakesProp()) UsePropVideo(type);
}

engine::Coroutine EndlessGameUI::UsePropVideoAtRest(GamePropType type) {
    // BoardBusy is also false once the game leaves play, so the wait ends at a game over too and
    // the lock does not stay behind.
    auto rest = engine::WaitUntil([] { return !BoardBusy(); });
    co_await rest;
    mAdLock = false;
    if (BoardTakesProp()) UsePropVideo(type);
    else engine::Debug::Log(std::string("prop video ") + VideoEventType(type) + ": the game ended first; the use stays unspent");
}

void EndlessGameUI::UsePropVideo(GamePropType type) {
    GameProp* props = Props();
    // Worked out before UseAdProp touches the counts, in the same way as the _Clicked_ number.
    // Without props it is PropAdNum itself.
    const int watched = GameData::Instance()->PropAdNum - (props ? props->GetADPropNum(type) : 0);
    hud::AnalyticsMap("GameVideo", std::string(PropName(type)) + "_Finished_" + std::to_string(watched));
    UseAdProp(type);
    hud::Analytics(hud::Formatted("Game_Video_{0}_Success", VideoEventType(type)));
}

// Nothing is spent and the choice stays open: with the lock gone, a cell can be tapped again or
// the choice left.
void EndlessGameUI::PropVideoFailed(GamePropType type) {
    GameProp* props = Props();
    const int watched = GameData::Instance()->PropAdNum - (props ? props->GetADPropNum(type) : 0);
    hud::AnalyticsMap("GameVideo", std::string(PropName(type)) + "_Close_" + std::to_string(watched));
    mAdLock = false;
    hud::Analytics(hud::Formatted("Game_Video_{0}_Cancel", VideoEventType(type)));
}
