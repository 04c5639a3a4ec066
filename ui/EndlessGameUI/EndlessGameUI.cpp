// The HUD: its life as a screen, the notifications it follows, the start and end of a game, the score and the praise.
#include "ui/EndlessGameUI/EndlessGameUI.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdio>
#include <optional>

#include "rules/BoardAim.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "config/PropScoreData.h"
#include "core/GamePools.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "ui/ComboItem.h"
#include "ui/EndlessGameUI/HudCalls.h"
#include "ui/GameLanguage.h"
#include "ui/ScoreItem.h"
#include "ui/TutorialsUI/TutorialsData.h"
#include "ui/TweenNumber.h"
#include "ui/UIManager.h"
#include "ui/Widgets/UIButton.h"

namespace {

// The text the HUD's share button shares; {0} = the game's name.
constexpr std::uint32_t kShareText = 207;
// Seconds before the score text starts counting up, and seconds the count takes.
constexpr float kScoreDelay = 0.2f, kScoreSeconds = 0.1f;

// The item at a position of a notification as the type it must have; a missing item is null, an item of another
// type is null and logged.
template <typename T>
const T* ItemAt(const MessageContent& content, std::size_t at, std::uint32_t msgID) {
    if (content.size() <= at) return nullptr;
    // any_cast wants the exact stored type and converts nothing: an unsigned or a long sent where
    // an int is expected ends in the log, not in a wrong number.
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
    // The pointer inside may itself be null, so the caller has to test the result.
    if (const auto* row = std::any_cast<const PropScoreData*>(&content[0])) return *row;
    // Reached when neither form matched, so this call can only log the unexpected type and return
    // null.
    return ItemAt<PropScoreData>(content, 0, MessageID::UI_PROP_ADD);
}

}  // namespace

// The aiming state lives in BoardAim, not in the HUD. Both accessors return references, so an
// assignment through them changes what other users of BoardAim see.
bool& EndlessGameUI::IsUsingProp() { return BoardAim::Current().isUsingProp; }
GamePropType& EndlessGameUI::ChoosePropType() { return BoardAim::Current().choosePropType; }

// ---- names ----

std::string EndlessGameUI::ComboName(int count) {
    static const std::array<const char*, 7> names = {"nice", "cool", "great", "wonderful", "perfect", "excellent", "genius"};
    if (count < 2) return {};
    // A count of 2 gives index 0, "nice"; 8 gives index 6, "genius", and longer chains stay there.
    // Counts below 2 have returned an empty name above, which callers take as no praise.
    return names[static_cast<std::size_t>(std::min(count, 8) - 2)];
}

std::string EndlessGameUI::ScoreBucket(int score) {
    struct Band {
        int above;
        const char* name;
    };
    // Must stay in descending order, because the first band the score exceeds wins. The bounds are
    // exclusive: 1001 falls in 1001_2000, while exactly 1000 passes the whole list and gets the
    // lowest name.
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
    // Runs first because the lines below dereference the prop buttons that belong to the base.
    EndlessGameUIBase::OnInitialize(uiRoot);
    // Stays null without a root or an Animator; the start and end of a game then skip their
    // animations.
    GameUIAnim = uiRoot ? uiRoot->GetComponent<engine::Animator>() : nullptr;
    AnimPropNumber = Btn_PropNumber->gameObject()->GetComponent<engine::Animator>();
    AnimPropDirection = Btn_PropDirection->gameObject()->GetComponent<engine::Animator>();
    // The callback captures this HUD, so OnDestory has to clear it before the HUD goes away.
    if (GameTreeManager* trees = GameTreeManager::Instance()) trees->UpdateTreeNum = [this](int tree) { UpdateTreeNum(tree); };
    BindingBtnEvent();
}

void EndlessGameUI::BindingBtnEvent() {
    Listen(Btn_Setting, [] { UIManager::Instance()->ShowGameUI("GameSettingUI"); });
    Listen(Btn_Share, [this] { Share(); });
    Listen(Btn_Rate, [] { UIManager::Instance()->ShowGameUI("RateUI"); });
    Listen(Btn_PropNumber, [this] { ChooseProp(GamePropType::Number, AnimPropNumber); });
    Listen(Btn_PropDirection, [this] { ChooseProp(GamePropType::Direction, AnimPropDirection); });
    // GamePropType::Count stands for "no prop" here and in the other calls that leave the prop
    // mode.
    Listen(Btn_CloseUseProp, [this] { SetUsePropUIState(false, GamePropType::Count); });
    Listen(Btn_PropDoubleScore, [this] { BtnEvntWatchAD(); });
}

void EndlessGameUI::OnShow(const MessageContent&) {
    if (PlayerData* profile = PlayerData::Instance())
        ListenWhileShown(profile->eventUpdateScore, [this](int score) { OnUpdateCurScore(score); });
    ListenWhileShown(TutorialsData::eventUpdateTutorials(), [this] { OnUpdateTutorials(); });
    // Without an SDK instance both buttons keep the visibility they already have.
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) {
        SetShown(Btn_Share, sdk->ShowState("share"));
        SetShown(Btn_Rate, sdk->ShowMarket());
    }
    // Comes before the game-over check below, since OnGameStart resets the HUD and would wipe out
    // what OnGameOver shows.
    OnGameStart();
    // A resumed board without a move ended the game before this HUD listened for it.
    if (GameLogic::HasInstance() && GameLogic::Instance()->mGameState() == GamePlayState::GameOver) OnGameOver();
}

void EndlessGameUI::OnDestory() {
    if (GameTreeManager::HasInstance()) GameTreeManager::Instance()->UpdateTreeNum = nullptr;
    mVideos.Forget();
    // The flag sits in BoardAim and outlives the HUD, so a prop still being aimed must be switched
    // off here.
    IsUsingProp() = false;
}

// An id handled in NotificationHandle belongs in this list as well; the two have to be changed
// together.
std::optional<std::vector<std::uint32_t>> EndlessGameUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::GAME_INIT_GENERATE_BLOCK, MessageID::GAME_COMPOSE_BLOCKWIN,
                                      MessageID::GAME_OVER,                MessageID::UI_MERGE_COMPOSE,
                                      MessageID::UI_NEWRECORD,             MessageID::UI_MERGE_COMPOSE_COUNT,
                                      MessageID::UI_GAME_PLAYGAMESTART,    MessageID::UI_GAME_ADDSCORE,
                                      MessageID::UI_GAME_SENDSCORE,        MessageID::UI_PROP_USE,
                                      MessageID::UI_PROP_ADD};
}

// Payload items are read by position and checked for type. A message whose needed item is missing
// or of the wrong type is dropped, and the HUD carries on.
void EndlessGameUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    switch (msgID) {
        // A fresh board is where the record flag is cleared. OnGameOver reads it but leaves it
        // set.
        case MessageID::GAME_INIT_GENERATE_BLOCK: _newRecord = false; break;
        case MessageID::GAME_OVER: OnGameOver(); break;
        case MessageID::UI_MERGE_COMPOSE:
            if (const int* count = ItemAt<int>(content, 0, msgID)) OnPlayComboSound(*count);
            break;
        case MessageID::UI_NEWRECORD: OnPlayNewRecord(); break;
        case MessageID::UI_MERGE_COMPOSE_COUNT: OnPlayAmazing(); break;
        case MessageID::UI_GAME_PLAYGAMESTART: OnGameStart(); break;
        case MessageID::UI_GAME_ADDSCORE:
            // Needs both the tile and the points; a shorter message is ignored without a log
            // entry.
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

void EndlessGameUI::OnChangeLanguage(EAppLanguage language) {
    // The tip depends on the mode as well as the language, so the chosen prop is passed only while
    // one is in use.
    WriteUseTip(IsUsingProp() ? ChoosePropType() : GamePropType::Count, language);
    WriteBoxCaption(language);
}

// ---- game start and game over ----

void EndlessGameUI::OnGameStart() {
    // The intro is skipped when the animator already rests in "Game_idle".
    if (GameUIAnim && GameUIAnim->currentState() != "Game_idle") GameUIAnim->Play("GameStart");
    if (GameDrawManager* board = GameDrawManager::Instance()) board->DoBlockIn();
    GameTreeManager* trees = GameTreeManager::Instance();
    if (trees) {
        trees->DoGameStart();
        // Undoes the record state that OnGameOver may have given the trees in the last game.
        trees->SetNewRecordState(false);
    }
    // Pushes the profile's score through the normal update, so a resumed game shows its points and
    // a score of 0 resets the counter.
    if (PlayerData* profile = PlayerData::Instance()) OnUpdateCurScore(profile->mScore());
    UpdateTreeNum(trees ? trees->GetTreeNum() : 0);
    ResetUI();
}

void EndlessGameUI::ResetUI() {
    OnUpdateTutorials();
    SetShown(Gobj_NewRecord, false);
    SetUsePropUIState(false, GamePropType::Count);
    UpdateProp();
    // Done on each game start, so that requests made in the last game are dropped along with its
    // lock.
    ForgetVideoRequests();
    // A new game waits for its box afresh: the last game's wait must not end in it.
    StopCoroutine(mBoxWait);
    mBoxWait = {};
    openBoxNeedTime = -1;
    openBoxTime = static_cast<float>(engine::Time::time());
    ExitTreasureBox();
}

void EndlessGameUI::OnUpdateTutorials() {
    // Without a profile this counts as no tutorial, and both prop buttons are shown.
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
        // Passes on the flag UpdateScore raised during the game; false matters too, as it clears
        // an earlier state.
        trees->SetNewRecordState(_newRecord);
    }
    if (_newRecord) {
        SetShown(Gobj_NewRecord, true);
        hud::PlaySound("newrecord");
    }
    // A game can end while a prop is being aimed, so the prop mode is closed here as well.
    SetUsePropUIState(false, GamePropType::Count);
}

void EndlessGameUI::UpdateTreeNum(int tree) { SetText(Txt_TreeNum, std::to_string(tree)); }

// ---- score ----

void EndlessGameUI::OnUpdateCurScore(int curscore) {
    if (curscore != 0) {
        // The difference must be taken before _curScore is overwritten: going from 120 to 150
        // stores 30, and ShowScoreNumAnim works its start value of 120 back out of it. Receiving
        // 150 again gives 0 and no animation.
        LastChangeScore = curscore - _curScore;
        _curScore = curscore;
    } else {
        // Zero means a reset: the text is written at once, without counting down from the old
        // score.
        _curScore = 0;
        LastChangeScore = 0;
        UpdateScore();
    }
    if (LastChangeScore != 0) ShowScoreNumAnim(kScoreDelay);
    // Cleared only after ShowScoreNumAnim has read it.
    LastChangeScore = 0;
}

void EndlessGameUI::ShowScoreNumAnim(float delay) {
    engine::GameObject* text = Txt_CurScore->gameObject();
    // The counter is added on first use and then reused, so one component drives the text however
    // quickly scores follow each other.
    TweenNumber* counter = text->GetComponent<TweenNumber>();
    if (!counter) counter = text->AddComponent<TweenNumber>();
    // UpdateScore is handed over as a callback, so the record and the treasure-box check wait for
    // the counter to call it. Txt_TempCurScore gets the final score straight away.
    counter->TweenTo(_curScore - LastChangeScore, _curScore, kScoreSeconds, delay, [this] { UpdateScore(); });
    SetText(Txt_TempCurScore, std::to_string(_curScore));
}

void EndlessGameUI::UpdateScore() {
    // A negative _recordScore means the record has not been read yet. It is fetched once and from
    // then on raised here without asking the profile again.
    if (_recordScore < 0) {
        _recordScore = PlayerData::Instance() ? PlayerData::Instance()->GetEndlessGameRecord() : 0;
        SetText(Txt_RecordScore, std::to_string(_recordScore));
    }
    // Equalling the record does not count as a new one. With a record of 500, a score of 520 moves
    // the shown record to 520 and sets _newRecord, which stays set through later updates. Nothing
    // is saved to the profile here.
    if (_recordScore < _curScore) {
        _recordScore = _curScore;
        _newRecord = true;
        SetText(Txt_RecordScore, std::to_string(_recordScore));
    }
    SetText(Txt_CurScore, std::to_string(_curScore));
    CheckWatchAd();
}

void EndlessGameUI::OnScoreAdd(LevelTile* target, int score) {
    // Zero or negative points, or a missing tile, show no floating number.
    if (score <= 0 || !target) return;
    engine::GameObject* item = GamePools::Instance()->Spawn(GameData::Instance()->ScoreItem, Tran_UIRoot());
    if (!item) return;
    item->SetPosition(target->gameObject()->position());
    // Scale and active state are set at each spawn, because a pooled object can still carry them
    // from its last use.
    item->SetLocalScale(1.0f);
    item->SetActive(true);
    if (ScoreItem* floating = item->GetComponent<ScoreItem>()) floating->SetValue(score);
}

void EndlessGameUI::SendScoreEvent() { hud::Analytics(ScoreBucket(_curScore)); }

// ---- praise pop-ups ----

void EndlessGameUI::OnPlayComboSound(int count) {
    const std::string name = ComboName(count);
    // Chains below 2 have no name and start no coroutine.
    if (!name.empty()) StartCoroutine(PlayComboSound(name, count, 0, true));
}

// Has no chain length to show, so it passes 0, which keeps the count text away.
void EndlessGameUI::OnPlayAmazing() { StartCoroutine(PlayComboSound("amazing", 0, 0, true)); }

void EndlessGameUI::OnPlayNewRecord() {
    // The pop-up is started before the effect is spawned, so a failed spawn does not cost the
    // praise.
    StartCoroutine(PlayComboSound("newrecord", 0, 0, true));
    engine::GameObject* effect = GamePools::Instance()->Spawn(GameData::Instance()->EffNerRecord, Tran_UIRoot());
    if (!effect) return;
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalScale(1.0f);
    effect->SetActive(true);
}

// Takes the name by value: the coroutine goes on after its caller has returned, when a reference
// to the caller's string would dangle.
engine::Coroutine EndlessGameUI::PlayComboSound(std::string name, int count, float delay, bool playSound) {
    if (name.empty()) co_return;
    // Even without a delay it waits for the next frame, so the pop-up is never built inside the
    // notification that asked for it.
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    else co_await engine::NextFrame();
    // One pop-up is made on first need and kept for later praises. If it cannot be made, the
    // coroutine ends before the sound, so no sound plays without its picture.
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
    // Moved to the end of its siblings so that it is drawn over them.
    popup->SetAsLastSibling();
    popup->SetActive(true);
    if (playSound) hud::PlaySound(name);
    // InitComboItem has to come before SetScore: it stops a pop-up still running and puts the
    // picture back to its start, from where SetScore plays the new one.
    _comboItem->InitComboItem();
    // SetScore takes an 8-bit count, so a chain of 300 is held at 255 instead of wrapping round to
    // 44.
    _comboItem->SetScore(name, static_cast<std::uint8_t>(std::clamp(count, 0, 255)));
}

// ---- videos ----

std::optional<GamePropType> EndlessGameUI::PropOfVideo(const std::string& eventtype) {
    if (eventtype == "propnumber") return GamePropType::Number;
    if (eventtype == "propdirection") return GamePropType::Direction;
    // An empty result means the video is not for a prop, which lets OnVideoAnswer try the box
    // next.
    return std::nullopt;
}

void EndlessGameUI::OnVideoAnswer(const std::string& eventtype, bool watched) {
    // Sends each answer to the watched or failed handler of its reward. A name that is neither a
    // prop video nor kBoxVideo is ignored.
    if (const std::optional<GamePropType> type = PropOfVideo(eventtype)) watched ? PropVideoWatched(*type) : PropVideoFailed(*type);
    else if (eventtype == kBoxVideo) watched ? BoxVideoWatched() : BoxVideoFailed();
}

// Drops the requests and releases mAdLock together, at both the start and the end of a game;
// OnDestory forgets the requests alone.
void EndlessGameUI::ForgetVideoRequests() {
    mVideos.Forget();
    mAdLock = false;
}

// ---- share ----

void EndlessGameUI::Share() {
    // The product name fills the {0} of the share text; without an SDK instance the tap does
    // nothing.
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->Share(GameLanguage::Text(kShareText, engine::Application::productName));
}
