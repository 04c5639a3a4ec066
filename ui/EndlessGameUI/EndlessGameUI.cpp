#include "ui/EndlessGameUI/EndlessGameUI.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdio>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "config/PropScoreData.h"
#include "core/CommonFunction.h"
#include "core/GamePools.h"
#include "core/GameRandom.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "ui/ComboItem.h"
#include "ui/GameProp.h"
#include "ui/HintManager.h"
#include "ui/ScoreItem.h"
#include "ui/TweenNumber.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kBoxVideo = "pointBuff";
constexpr const char* kShareText = "Hi！安利你一款超好玩的休闲游戏《{0}》，快到各大应用市场搜索下载吧！";
constexpr const char* kVideoNotReady = "广告还没有准备好，请稍后再试";
constexpr std::uint32_t kTipNumber = 15, kTipDirection = 16, kBoxNotReady = 17, kBoxCaption = 19;
constexpr float kScoreDelay = 0.2f, kScoreSeconds = 0.1f;
// Waits for the next box: the first two of a run, and every later one (seconds, upper bound excluded).
constexpr int kFirstWaitMin = 120, kFirstWaitMax = 180, kLaterWaitMin = 30, kLaterWaitMax = 60, kFirstBoxes = 2;

// The placement of a prop's rewarded video.
const char* VideoEventType(GamePropType type) { return type == GamePropType::Number ? "propnumber" : "propdirection"; }

// The prop's name in the map events of its video.
const char* PropName(GamePropType type) { return type == GamePropType::Number ? "Number" : "Direction"; }

std::optional<GamePropType> PropOfVideo(const std::string& eventtype) {
    if (eventtype == "propnumber") return GamePropType::Number;
    if (eventtype == "propdirection") return GamePropType::Direction;
    return std::nullopt;
}

std::string Formatted(std::string pattern, const std::string& value) {
    if (const auto at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}

std::string Times(int count) { return "×" + std::to_string(count); }

void Analytics(const std::string& eventId) {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->CustomEvent(eventId);
}

void AnalyticsMap(const std::string& eventId, const std::string& key) {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->CustomEventMap(eventId, key, "1");
}

void PlaySound(const std::string& name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayerSound(name, 1, 1);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
void SetShown(T* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The item at a position of a notification as the type it must have; a missing item is null, an item of another
// type is null and logged.
template <typename T>
const T* ItemAt(const MessageContent& content, std::size_t at, std::uint32_t msgID) {
    if (content.size() <= at) return nullptr;
    const T* item = std::any_cast<T>(&content[at]);
    if (!item) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%X", msgID);
        engine::Debug::LogError(std::string("EndlessGameUI: notification ") + id + " item " + std::to_string(at) +
                                " has an unexpected type, ignored");
    }
    return item;
}

// The reward row of UI_PROP_ADD, carried as the row itself or as a pointer to a table row.
const PropScoreData* RewardOf(const MessageContent& content) {
    if (content.empty()) return nullptr;
    if (const auto* row = std::any_cast<PropScoreData>(&content[0])) return row;
    if (const auto* row = std::any_cast<const PropScoreData*>(&content[0])) return *row;
    return ItemAt<PropScoreData>(content, 0, MessageID::UI_PROP_ADD);
}

}  // namespace

// ---- names ----

std::string EndlessGameUI::ComboName(int count) {
    static const std::array<const char*, 7> names = {"nice", "cool", "great", "wonderful", "perfect", "excellent", "genius"};
    if (count < 2) return {};
    return names[static_cast<std::size_t>(std::min(count, 8) - 2)];
}

std::string EndlessGameUI::ScoreBucket(int score) {
    struct Band {
        int above;
        const char* name;
    };
    static const std::array<Band, 11> bands = {{{500000, "Game_Score_500001plus"},
                                                {400000, "Game_Score_400001_500000"},
                                                {300000, "Game_Score_300001_400000"},
                                                {200000, "Game_Score_200001_300000"},
                                                {100000, "Game_Score_100001_200000"},
                                                {50000, "Game_Score_50001_100000"},
                                                {20000, "Game_Score_20001_50000"},
                                                {10000, "Game_Score_10001_20000"},
                                                {5000, "Game_Score_5001_10000"},
                                                {2000, "Game_Score_2001_5000"},
                                                {1000, "Game_Score_1001_2000"}}};
    for (const Band& band : bands)
        if (score > band.above) return band.name;
    return "Game_Score_0_1000";
}

// ---- life of the screen ----

void EndlessGameUI::OnInitialize(engine::GameObject* uiRoot) {
    EndlessGameUIBase::OnInitialize(uiRoot);
    GameUIAnim = uiRoot ? uiRoot->GetComponent<engine::Animator>() : nullptr;
    AnimPropNumber = Btn_PropNumber ? Btn_PropNumber->gameObject()->GetComponent<engine::Animator>() : nullptr;
    AnimPropDirection = Btn_PropDirection ? Btn_PropDirection->gameObject()->GetComponent<engine::Animator>() : nullptr;
    if (GameTreeManager* trees = GameTreeManager::Instance()) trees->UpdateTreeNum = [this](int tree) { UpdateTreeNum(tree); };
    if (GameADManager* ads = GameADManager::instance()) {
        mVideoDone = ads->eventAwardVideoCallBack.Add([this](const std::string& eventtype) { OnAwardVideoCallBack(eventtype); });
        mVideoFailed = ads->eventAwardVideoFailed.Add([this](const std::string& eventtype) { OnAwardVideoFailed(eventtype); });
    }
    BindingBtnEvent();
}

void EndlessGameUI::BindingBtnEvent() {
    const auto on = [](engine::Button* button, std::function<void()> action) {
        if (button) button->AddListener(std::move(action));
    };
    on(Btn_Setting, [] { UIManager::Instance()->ShowGameUI("GameSettingUI"); });
    on(Btn_Share, [this] { Share(); });
    on(Btn_Rate, [] { UIManager::Instance()->ShowGameUI("RateUI"); });
    on(Btn_PropNumber, [this] { ChooseProp(GamePropType::Number, AnimPropNumber); });
    on(Btn_PropDirection, [this] { ChooseProp(GamePropType::Direction, AnimPropDirection); });
    on(Btn_CloseUseProp, [this] { SetUsePropUIState(false, GamePropType::Count); });
    on(Btn_PropDoubleScore, [this] { BtnEvntWatchAD(); });
}

void EndlessGameUI::OnShow(const MessageContent&) {
    if (PlayerData* profile = PlayerData::Instance())
        mScoreChanged = profile->eventUpdateScore.Add([this](int score) { OnUpdateCurScore(score); });
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) {
        SetShown(Btn_Share, sdk->ShowState("share"));
        SetShown(Btn_Rate, sdk->ShowMarket());
    }
    OnGameStart();
}

void EndlessGameUI::OnClose() { mScoreChanged.Reset(); }

void EndlessGameUI::OnDestory() {
    if (GameTreeManager::HasInstance()) GameTreeManager::Instance()->UpdateTreeNum = nullptr;
    mVideoDone.Reset();
    mVideoFailed.Reset();
    IsUsingProp = false;
}

std::optional<std::vector<std::uint32_t>> EndlessGameUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GAME_INIT_GENERATE_BLOCK, MessageID::GAME_COMPOSE_BLOCKWIN,
                                      MessageID::GAME_OVER,                MessageID::UI_MERGE_COMPOSE,
                                      MessageID::UI_NEWRECORD,             MessageID::UI_MERGE_COMPOSE_COUNT,
                                      MessageID::UI_GAME_PLAYGAMESTART,    MessageID::UI_GAME_ADDSCORE,
                                      MessageID::UI_GAME_SENDSCORE,        MessageID::UI_PROP_USE,
                                      MessageID::UI_PROP_ADD};
}

void EndlessGameUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    switch (msgID) {
        case MessageID::GAME_INIT_GENERATE_BLOCK: _newRecord = false; break;
        case MessageID::GAME_OVER: OnGameOver(); break;
        case MessageID::UI_MERGE_COMPOSE:
            if (const int* count = ItemAt<int>(content, 0, msgID)) OnPlayComboSound(*count);
            break;
        case MessageID::UI_NEWRECORD: OnPlayNewRecord(); break;
        case MessageID::UI_MERGE_COMPOSE_COUNT: OnPlayAmazing(); break;
        case MessageID::UI_GAME_PLAYGAMESTART: OnGameStart(); break;
        case MessageID::UI_GAME_ADDSCORE:
            if (content.size() < 2) break;
            if (LevelTile* const* target = ItemAt<LevelTile*>(content, 0, msgID))
                if (const int* score = ItemAt<int>(content, 1, msgID)) OnScoreAdd(*target, *score);
            break;
        case MessageID::UI_GAME_SENDSCORE: SendScoreEvent(); break;
        case MessageID::UI_PROP_USE:
            if (const int* index = ItemAt<int>(content, 0, msgID)) ConfirmUseProp(*index);
            break;
        case MessageID::UI_PROP_ADD:
            if (const PropScoreData* reward = RewardOf(content)) AddProp(*reward);
            break;
        default: break;
    }
}

// ---- game start and game over ----

void EndlessGameUI::OnGameStart() {
    if (GameUIAnim && GameUIAnim->currentState() != "Game_idle") GameUIAnim->Play("GameStart");
    if (GameDrawManager* board = GameDrawManager::Instance()) board->DoBlockIn();
    GameTreeManager* trees = GameTreeManager::Instance();
    if (trees) {
        trees->DoGameStart();
        trees->SetNewRecordState(false);
    }
    if (PlayerData* profile = PlayerData::Instance()) OnUpdateCurScore(profile->mScore());
    UpdateTreeNum(trees ? trees->GetTreeNum() : 0);
    ResetUI();
}

void EndlessGameUI::ResetUI() {
    OnUpdateTutorials();
    SetShown(Gobj_NewRecord, false);
    SetUsePropUIState(false, GamePropType::Count);
    UpdateProp();
    ForgetVideoRequests();
    openBoxNeedTime = -1;
    openBoxTime = static_cast<float>(engine::Time::time());
    ExitTreasureBox();
}

void EndlessGameUI::OnUpdateTutorials() {
    const bool tutorial = PlayerData::Instance() && PlayerData::Instance()->mIsNewTutorials();
    SetShown(Btn_PropNumber, !tutorial);
    SetShown(Btn_PropDirection, !tutorial);
}

void EndlessGameUI::OnGameOver() {
    ExitTreasureBox();
    ForgetVideoRequests();
    if (GameUIAnim) GameUIAnim->Play("GameOver");
    if (GameDrawManager* board = GameDrawManager::Instance()) board->DoBlockOut();
    if (GameTreeManager* trees = GameTreeManager::Instance()) {
        trees->DoGameOver();
        trees->SetNewRecordState(_newRecord);
    }
    if (_newRecord) {
        SetShown(Gobj_NewRecord, true);
        PlaySound("newrecord");
    }
    SetUsePropUIState(false, GamePropType::Count);
}

void EndlessGameUI::UpdateTreeNum(int tree) { SetText(Txt_TreeNum, std::to_string(tree)); }

// ---- score ----

void EndlessGameUI::OnUpdateCurScore(int curscore) {
    if (curscore != 0) {
        LastChangeScore = curscore - _curScore;
        _curScore = curscore;
    } else {
        _curScore = 0;
        LastChangeScore = 0;
        UpdateScore();
    }
    if (LastChangeScore != 0) ShowScoreNumAnim(kScoreDelay);
    LastChangeScore = 0;
}

void EndlessGameUI::ShowScoreNumAnim(float delay) {
    if (!Txt_CurScore) return;
    engine::GameObject* text = Txt_CurScore->gameObject();
    TweenNumber* counter = text->GetComponent<TweenNumber>();
    if (!counter) counter = text->AddComponent<TweenNumber>();
    counter->TweenTo(_curScore - LastChangeScore, _curScore, kScoreSeconds, delay, [this] { UpdateScore(); });
    SetText(Txt_TempCurScore, std::to_string(_curScore));
}

void EndlessGameUI::UpdateScore() {
    if (_recordScore < 0) {
        _recordScore = PlayerData::Instance() ? PlayerData::Instance()->GetEndlessGameRecord() : 0;
        SetText(Txt_RecordScore, std::to_string(_recordScore));
    }
    if (_recordScore < _curScore) {
        _recordScore = _curScore;
        _newRecord = true;
        SetText(Txt_RecordScore, std::to_string(_recordScore));
    }
    SetText(Txt_CurScore, std::to_string(_curScore));
    CheckWatchAd();
}

void EndlessGameUI::OnScoreAdd(LevelTile* target, int score) {
    if (score <= 0 || !target) return;
    engine::GameObject* item = GamePools::Instance()->Spawn(GameData::Instance()->ScoreItem, Tran_UIRoot());
    if (!item) return;
    item->SetPosition(target->gameObject()->position());
    item->SetLocalScale(1.0f);
    item->SetActive(true);
    if (ScoreItem* floating = item->GetComponent<ScoreItem>()) floating->SetValue(score);
}

void EndlessGameUI::SendScoreEvent() { Analytics(ScoreBucket(_curScore)); }

// ---- praise pop-ups ----

void EndlessGameUI::OnPlayComboSound(int count) {
    const std::string name = ComboName(count);
    if (!name.empty()) StartCoroutine(PlayComboSound(name, count, 0, true));
}

void EndlessGameUI::OnPlayAmazing() { StartCoroutine(PlayComboSound("amazing", 0, 0, true)); }

void EndlessGameUI::OnPlayNewRecord() {
    StartCoroutine(PlayComboSound("newrecord", 0, 0, true));
    engine::GameObject* effect = GamePools::Instance()->Spawn(GameData::Instance()->EffNerRecord, Tran_UIRoot());
    if (!effect) return;
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalScale(1.0f);
    effect->SetActive(true);
}

engine::Coroutine EndlessGameUI::PlayComboSound(std::string name, int count, float delay, bool playSound) {
    if (name.empty()) co_return;
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    else co_await engine::NextFrame();
    if (!_comboItem) {
        engine::GameObject* made = GamePools::Instance()->Spawn(GameData::Instance()->ComboItem, Tran_UIRoot());
        if (!made) co_return;
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale(1.0f);
        made->SetLocalRotation(0);
        _comboItem.Reset(made->GetComponent<ComboItem>());
        if (!_comboItem) {
            engine::Debug::LogError("ComboItem template has no ComboItem");
            co_return;
        }
    }
    engine::GameObject* popup = _comboItem->gameObject();
    popup->SetAsLastSibling();
    popup->SetActive(true);
    if (playSound) PlaySound(name);
    _comboItem->InitComboItem();
    _comboItem->SetScore(name, static_cast<std::uint8_t>(std::clamp(count, 0, 255)));
}

// ---- props ----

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
    return !drag || (!drag->IsAnimation && !drag->levelTileMove);
}

void EndlessGameUI::AddProp(const PropScoreData& reward) {
    const bool known = reward.PropType == GamePropType::Number || reward.PropType == GamePropType::Direction;
    if (!known || reward.Num <= 0) {
        engine::Debug::LogError("prop reward " + std::to_string(reward.ID) + " grants nothing: type " +
                                std::to_string(reward.pType) + ", Num " + std::to_string(reward.Num));
        return;
    }
    if (GameProp* props = Props()) props->AddProp(reward.PropType, reward.Num);
    UpdateProp();
    PlaySound("ClassicWinGameSound");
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
    const bool disabled = num <= 0 && (adNum <= 0 || !RewardedVideosOn());
    engine::Text* value = number ? Txt_NumberValue : Txt_DirectionValue;
    engine::GameObject* videoMark = number ? Gobj_NumberAD : Gobj_DirectionAD;
    SetText(value, Times(num));
    SetShown(number ? Gobj_PropNumber_bg : Gobj_PropDirection_bg, !disabled);
    SetShown(number ? Gobj_PropNumber_NumberDisable : Gobj_PropDirection_DirectionDisable, disabled);
    SetShown(value, num > 0);
    SetShown(videoMark, num <= 0);
    if (!disabled && num <= 0) Analytics(Formatted("Game_Video_{0}_Show", VideoEventType(type)));
}

void EndlessGameUI::ChooseProp(GamePropType type, engine::Animator* shake) {
    // A prop acts on the board as it stands: while anything on it moves, the press is ignored.
    if (!BoardTakesProp()) return;
    GameProp* props = Props();
    if (props && (props->CanUseProp(type) || props->CanUseAdProp(type))) SetUsePropUIState(true, type);
    else if (shake) shake->Play("PropNumber_shake");
}

void EndlessGameUI::SetUsePropUIState(bool state, GamePropType type) {
    GameDrawManager* board = GameDrawManager::Instance();
    if (!mCenterSize && Gobj_CenterSize && board) {
        if (LevelTile* centre = board->GetCenterPos()) {
            mCenterSize = Gobj_CenterSize;
            const engine::Vec2 cell = centre->gameObject()->size();
            const float cells = static_cast<float>(GameData::Instance()->MaskSize);
            mCenterSize->SetPosition(centre->gameObject()->position());
            mCenterSize->SetSize({cell.x * cells, cell.y * cells});
            if (Gobj_hollow) Gobj_hollow->SetLocalScale({cell.x * cells, cell.y * cells, 0});
        }
    }
    ChoosePropType = type;
    SetShown(Gobj_UsePropHollow, state);
    const EAppLanguage language = PlayerData::Instance() ? PlayerData::Instance()->CurrentLanguage() : EAppLanguage::Chinese;
    if (type == GamePropType::Number) SetText(Txt_UseTip, CommonFunction::GetConstString(kTipNumber, language));
    else if (type == GamePropType::Direction) SetText(Txt_UseTip, CommonFunction::GetConstString(kTipDirection, language));
    else SetText(Txt_UseTip, "");
    IsUsingProp = state;
    if (state && board) board->CloseHint();
}

void EndlessGameUI::ConfirmUseProp(int index) {
    // A tap that arrives while the board is busy is ignored; the choice stays open for the next one.
    if (!IsUsingProp || !BoardTakesProp()) return;
    GameProp* props = Props();
    const GamePropType type = ChoosePropType;
    if (!props || (type != GamePropType::Number && type != GamePropType::Direction)) return;
    if (props->CanUseProp(type)) {
        UpdateProp(type, props->UseProp(type));
        GameLogic::Instance()->OnUseProp(type, index);
        SetUsePropUIState(false, GamePropType::Count);
        return;
    }
    if (!props->CanUseAdProp(type) || mAdLock) return;
    mPropTargetIndex = index;
    GameADManager* ads = GameADManager::instance();
    if (!ads || !ads->HasAwardVideoAD(VideoEventType(type))) {
        HintManager::Instance()->ShowHint(kVideoNotReady);
        SetUsePropUIState(false, GamePropType::Count);
        return;
    }
    const int watched = GameData::Instance()->PropAdNum - props->GetADPropNum(type);
    mAdLock = true;
    mPropVideo = type;
    ads->PlayAwardVideo(VideoEventType(type));
    AnalyticsMap("GameVideo", std::string(PropName(type)) + "_Clicked_" + std::to_string(watched));
}

void EndlessGameUI::UseAdProp(GamePropType type) {
    GameProp* props = Props();
    if (!props) return;
    props->UseAdProp(type);
    UpdateProp(type, props->GetPropNum(type));
    GameLogic::Instance()->OnUseProp(type, mPropTargetIndex);
    SetUsePropUIState(false, GamePropType::Count);
}

// ---- videos ----

void EndlessGameUI::OnAwardVideoCallBack(const std::string& eventtype) {
    if (const std::optional<GamePropType> type = PropOfVideo(eventtype)) {
        // Only the video this HUD waits for counts, and only while the board still takes the prop.
        if (mPropVideo != type) return;
        mPropVideo.reset();
        mAdLock = false;
        if (!BoardTakesProp()) {
            engine::Debug::Log("prop video " + eventtype + " came back while the board was busy; the use stays unspent");
            return;
        }
        GameProp* props = Props();
        const int watched = GameData::Instance()->PropAdNum - (props ? props->GetADPropNum(*type) : 0);
        AnalyticsMap("GameVideo", std::string(PropName(*type)) + "_Finished_" + std::to_string(watched));
        UseAdProp(*type);
        Analytics(Formatted("Game_Video_{0}_Success", eventtype));
    } else if (eventtype == kBoxVideo) {
        if (!mBoxVideo) return;
        mBoxVideo = false;
        Analytics(Formatted("Game_Video_{0}_Success", eventtype));
        WatchAdBack();
    }
}

void EndlessGameUI::OnAwardVideoFailed(const std::string& eventtype) {
    if (const std::optional<GamePropType> type = PropOfVideo(eventtype)) {
        if (mPropVideo != type) return;
        mPropVideo.reset();
        GameProp* props = Props();
        const int watched = GameData::Instance()->PropAdNum - (props ? props->GetADPropNum(*type) : 0);
        AnalyticsMap("GameVideo", std::string(PropName(*type)) + "_Close_" + std::to_string(watched));
        mAdLock = false;
        Analytics(Formatted("Game_Video_{0}_Cancel", eventtype));
    } else if (eventtype == kBoxVideo) {
        if (!mBoxVideo) return;
        mBoxVideo = false;
        Analytics(Formatted("Game_Video_{0}_Cancel", eventtype));
        ExitTreasureBox();
    }
}

void EndlessGameUI::ForgetVideoRequests() {
    mPropVideo.reset();
    mAdLock = false;
    mBoxVideo = false;
}

// ---- double-score box ----

bool EndlessGameUI::BoxVideoReady() {
    GameADManager* ads = GameADManager::instance();
    return RewardedVideosOn() && ads->HasAwardVideoAD(kBoxVideo);
}

void EndlessGameUI::CheckWatchAd() {
    GameLogic* rules = GameLogic::Instance();
    PlayerData* profile = PlayerData::Instance();
    if (!rules || !profile || rules->mGameState() != GamePlayState::Playing || profile->mIsNewTutorials()) return;
    if (!Btn_PropDoubleScore || Btn_PropDoubleScore->gameObject()->activeSelf()) return;
    if (!profile->isBoxWatchAd() && !BoxVideoReady()) return;
    if (openBoxNeedTime <= 0) UpdateWatchAdNeedTime();
    if (_corBoxCountDown) return;
    if (engine::Time::time() >= openBoxTime + openBoxNeedTime) EnterTreasureBox();
}

void EndlessGameUI::SetWatchedAdCount(int count) {
    _watchedAdCount = count;
    if (PlayerData* profile = PlayerData::Instance()) profile->SetBoxCount(count);
    UpdateWatchAdNeedTime();
}

void EndlessGameUI::UpdateWatchAdNeedTime() {
    openBoxNeedTime = static_cast<float>(_watchedAdCount < kFirstBoxes ? GameRandom::ViewRange(kFirstWaitMin, kFirstWaitMax)
                                                                       : GameRandom::ViewRange(kLaterWaitMin, kLaterWaitMax));
    StopCoroutine(mBoxWait);
    mBoxWait = StartCoroutine(BoxWait(openBoxNeedTime));
}

engine::Coroutine EndlessGameUI::BoxWait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    mBoxWait = {};
    CheckWatchAd();
}

void EndlessGameUI::EnterTreasureBox() {
    const bool free = PlayerData::Instance() && PlayerData::Instance()->isBoxWatchAd();
    if (!free) Analytics(Formatted("Game_Video_{0}_Show", kBoxVideo));
    SetShown(Btn_PropDoubleScore, true);
    SetShown(Gobj_PropDoubleScore_DoubleScoreAD, !free);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, false);
    const EAppLanguage language = PlayerData::Instance() ? PlayerData::Instance()->CurrentLanguage() : EAppLanguage::Chinese;
    SetText(Txt_PropDoubleScore_CountDown, CommonFunction::GetConstString(kBoxCaption, language));
    isCanWatchAd = true;
}

void EndlessGameUI::BtnEvntWatchAD() {
    if (_corBoxCountDown || !isCanWatchAd || mBoxVideo) return;
    if (PlayerData::Instance() && PlayerData::Instance()->isBoxWatchAd()) {
        SetWatchedAdCount(_watchedAdCount + 1);
        WatchAdBack();
        return;
    }
    if (!BoxVideoReady()) {
        const EAppLanguage language = PlayerData::Instance() ? PlayerData::Instance()->CurrentLanguage() : EAppLanguage::Chinese;
        HintManager::Instance()->ShowHint(CommonFunction::GetConstString(kBoxNotReady, language));
        ExitTreasureBox();
        return;
    }
    SetWatchedAdCount(_watchedAdCount + 1);
    Analytics(Formatted("Game_Video_{0}_Clicked", kBoxVideo));
    mBoxVideo = true;
    GameADManager::instance()->PlayAwardVideo(kBoxVideo);
}

void EndlessGameUI::WatchAdBack() {
    openBoxTime = static_cast<float>(engine::Time::time());
    isCanWatchAd = false;
    if (PlayerData* profile = PlayerData::Instance(); profile && profile->isBoxWatchAd()) {
        profile->SetisBoxWatchAd(0);
        profile->SaveBoxWatchAd();
    }
    if (GameDrawManager* board = GameDrawManager::Instance()) board->SetScoreDouble(true);
    _corBoxCountDown = StartCoroutine(BoxAddCountDown());
}

engine::Coroutine EndlessGameUI::BoxAddCountDown() {
    _curBoxAddTime = BoxAddTime;
    SetShown(Gobj_PropDoubleScore_DoubleScoreAD, false);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, true);
    for (;;) {
        if (_curBoxAddTime <= 0) {
            // This sequence is ending on its own: it is no longer the running count-down to stop.
            _corBoxCountDown = {};
            ExitTreasureBox();
            co_return;
        }
        --_curBoxAddTime;
        char label[16];
        std::snprintf(label, sizeof label, "%02d:%02d", _curBoxAddTime / 60, _curBoxAddTime % 60);
        SetText(Txt_PropDoubleScore_CountDown, label);
        co_await engine::WaitForSeconds(1);
    }
}

void EndlessGameUI::ExitTreasureBox() {
    if (GameDrawManager* board = GameDrawManager::Instance()) board->SetScoreDouble(false);
    // An old count-down must not cut a later double-score period short or run on into the next game.
    if (_corBoxCountDown) StopCoroutine(_corBoxCountDown);
    _corBoxCountDown = {};
    SetShown(Btn_PropDoubleScore, false);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, false);
    isCanWatchAd = false;
}

// ---- share ----

void EndlessGameUI::Share() {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->Share(Formatted(kShareText, engine::Application::productName));
}
