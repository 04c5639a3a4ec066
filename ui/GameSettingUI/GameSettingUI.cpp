#include "ui/GameSettingUI/GameSettingUI.h"

#include <cmath>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"
#include "rules/GameLogic.h"
#include "ui/GameLanguage.h"
#include "ui/HintManager.h"
#include "ui/NewGame.h"
#include "ui/UIManager.h"

namespace {

// Constant strings: restart refused during the tutorial, and while the board is busy.
constexpr std::uint32_t kTextRestartInTutorial = 14;
constexpr std::uint32_t kTextRestartBusy = 129;
// Ink of the chosen language on its marker, and of the other one on the track.
const engine::Color kChosenInk = engine::Color::White();
const engine::Color kOtherInk = engine::Color::FromHex(0x5A6478);

}  // namespace

void GameSettingUI::OnInitialize(engine::GameObject* uiRoot) {
    GameSettingUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    BindingBtnEvent();
    UpdateSoundState();
}

void GameSettingUI::BindingBtnEvent() {
    Listen(Btn_closeSetting, [this] { Close(); });
    Listen(Btn_close, [this] { Close(); });
    Listen(Btn_continue, [this] { Close(); });
    Listen(Btn_voice, [this] { OnBtnVoice(); });
    Listen(Btn_Restart, [this] { OnBtnRestart(); });
    Listen(Btn_AboutUs, [] { InlandSdkTools::instance()->showUserCenter(); });
    Listen(mBtnLanguageZh, [] { GameLanguage::Choose(EAppLanguage::Chinese); });
    Listen(mBtnLanguageEn, [] { GameLanguage::Choose(EAppLanguage::English); });
}

void GameSettingUI::DoShowAnimation() { _nativeWait = StartCoroutine(PopInThenNative()); }

void GameSettingUI::OnShow(const MessageContent&) {
    nativeState = false;
    SetShown(Gobj_adsize, false);
    UpdateSoundState();
    UpdateLanguageRow();
}

void GameSettingUI::OnClose() {
    StopCoroutine(_nativeWait);
    _nativeWait = {};
    if (nativeState) InlandSdkTools::instance()->HideNativeAd();
    nativeState = false;
    SetShown(Gobj_adsize, false);
}

void GameSettingUI::OnChangeLanguage(EAppLanguage) { UpdateLanguageRow(); }

void GameSettingUI::Close() { UIManager::Instance()->CloseGameUI(NAME); }

void GameSettingUI::OnBtnVoice() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->SetMusicMute(!sound->IsMute());
    UpdateSoundState();
    // Kept at once, so a switch made just before the process ends is not lost.
    if (PlayerData* profile = PlayerData::Instance()) profile->SaveData();
}

void GameSettingUI::UpdateSoundState() {
    const SoundManager* sound = SoundManager::Instance();
    const engine::Image* source = sound && sound->IsMute() ? Img_voice_voice_close : Img_voice_voice_open;
    Img_voice->sprite = source->sprite;
}

void GameSettingUI::UpdateLanguageRow() {
    const bool english = PlayerData::Instance() && PlayerData::Instance()->CurrentLanguage() == EAppLanguage::English;
    const engine::Button* chosen = english ? mBtnLanguageEn : mBtnLanguageZh;
    Gobj_Language_Pill->SetLocalPosition(chosen->gameObject()->localPosition());
    Txt_Language_zh_Text->color = english ? kOtherInk : kChosenInk;
    Txt_Language_en_Text->color = english ? kChosenInk : kOtherInk;
}

bool GameSettingUI::CanRestart() {
    const GameLogic* logic = GameLogic::Instance();
    const GameDrawManager* draw = GameDrawManager::Instance();
    if (!logic || !draw || !draw->CanInput()) return false;
    // A piece held or flying to its cells lands on the board it was lifted from: a new board under it would lose it.
    const GameBlockOperation* drag = GameBlockOperation::Instance();
    if (drag && (drag->IsAnimation || drag->levelTileMove)) return false;
    if (logic->isCanInput()) return true;
    return logic->mGameState() == GamePlayState::GameOver && logic->CheckGameOver();
}

void GameSettingUI::OnBtnRestart() {
    if (PlayerData::Instance()->mIsNewTutorials()) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextRestartInTutorial));
        Close();
        return;
    }
    // A restart in the middle of a move would break the sequence that is playing on the board.
    if (!CanRestart()) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextRestartBusy));
        return;
    }
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->LevelFinish("level_0");
    NewGame::Start(NAME);
    if (GameADManager* ads = GameADManager::instance()) ads->ShowInterstitialVideoAd("restart");
    sdk->CustomEventMap("Game", "Replay_Setting", "1");
}

engine::Coroutine GameSettingUI::PopInThenNative() {
    co_await PopIn(Gobj_Root);
    _nativeWait = {};
    if (UIManager::Instance()->IsTheUIShowing(NAME)) ShowNative();
}

void GameSettingUI::ShowNative() {
    const engine::Vec3 topleft = Gobj_topleft->position(), bottomright = Gobj_bottomright->position();
    // Window pixels, origin at the top left, as the SDK places its view.
    const engine::Vec2 a = engine::Camera::WorldToScreenPoint({topleft.x, topleft.y});
    const engine::Vec2 b = engine::Camera::WorldToScreenPoint({bottomright.x, bottomright.y});
    const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
    const int width = static_cast<int>(std::abs(b.x - a.x)), height = static_cast<int>(std::abs(b.y - a.y));
    InlandSdkTools* sdk = InlandSdkTools::instance();
    GameADManager* ads = GameADManager::instance();
    nativeState = ads && ads->IncludeAD() && sdk->isReadyNative();
    if (nativeState) sdk->LoadAndShowNative("setting", x, y, width, height);
    Gobj_adsize->SetActive(nativeState);
}
