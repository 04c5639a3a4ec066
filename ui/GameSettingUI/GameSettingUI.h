#pragma once
#include "engine/Coroutine.h"
#include "ui/GameSettingUI/GameSettingUIBase.h"

// The settings dialog: the sound switch, restart, the SDK's user centre, the language and continue; while
// it is open a native advertisement may fill its frame.
class GameSettingUI : public GameSettingUIBase {
public:
    static constexpr const char* NAME = "GameSettingUI";

    // A native advertisement was shown by this opening.
    bool nativeState = false;

    void OnInitialize(engine::GameObject* uiRoot) override;
    void DoShowAnimation() override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnChangeLanguage(EAppLanguage language) override;

    // Whether a restart may act now: the board takes input, or the game is over and nothing moves.
    static bool CanRestart();

private:
    void BindingBtnEvent();
    void Close();
    void OnBtnVoice();
    void OnBtnRestart();
    // Shows the icon of the music switch as it stands.
    void UpdateSoundState();
    // Marks the language in force in the language row.
    void UpdateLanguageRow();
    // Pops the dialog in; at its rest size, fills the frame with a native advertisement if one is ready.
    engine::Coroutine PopInThenNative();
    void ShowNative();

    engine::CoroutineHandle _nativeWait;
};
