/*
 * Fills the message box and runs its buttons. A show notification hands a MessageInfo to
 * SetMessageBoxInfo, which chooses the visible buttons, keeps the text ids in mTexts and stores
 * the callbacks in the three action members. ShowTexts turns those ids into strings both for a new
 * box and after a change of language. A button ends in Press, which closes the screen and then
 * runs the action.
 */
#include "ui/HintMessageBoxUI/HintMessageBoxUI.h"

#include "core/CommonFunction.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Text.h"
#include "ui/UIManager.h"
#include "ui/Widgets/TextFit.h"
#include "ui/Widgets/UIButton.h"

namespace {

EAppLanguage Language() {
    PlayerData* profile = PlayerData::Instance();
    return profile ? profile->CurrentLanguage() : EAppLanguage::Chinese;
}

}  // namespace

void HintMessageBoxUI::OnInitialize(engine::GameObject* uiRoot) {
    HintMessageBoxUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    // Recorded before a text is filled, because fitting may shrink fontSize; the five texts are
    // dereferenced here and must be bound by now.
    for (const engine::Text* text : {Txt_Info, Txt_Title, Txt_Sure_SureTxt, Txt_Cancel_CancelTxt, Txt_Yes_YesTxt})
        mTemplateSizes[text] = text->fontSize;
    BindingBtnEvent();
}

void HintMessageBoxUI::OnChangeLanguage(EAppLanguage language) { ShowTexts(language); }

// Fits from the template size, not the current one, so a short text after a long one returns to
// full size.
void HintMessageBoxUI::FillText(engine::Text* text, std::uint32_t id, EAppLanguage language, bool wrap) {
    TextFit::Fill(*text, CommonFunction::GetConstString(id, language), mTemplateSizes[text], wrap);
}

void HintMessageBoxUI::ShowTexts(EAppLanguage language) {
    FillText(Txt_Yes_YesTxt, mTexts.SureTxt, language);
    FillText(Txt_Sure_SureTxt, mTexts.SureTxt, language);
    FillText(Txt_Cancel_CancelTxt, mTexts.CancelTxt, language);
    FillText(Txt_Info, mTexts.Info, language, true);
    FillText(Txt_Title, mTexts.Title, language);
}

// The handlers read the action members at press time, so binding once serves later boxes too.
void HintMessageBoxUI::BindingBtnEvent() {
    Listen(Btn_Sure, [this] { Press(SureAction); });
    Listen(Btn_Cancel, [this] { Press(CancelAction); });
    Listen(Btn_Yes, [this] { Press(YesAction); });
}

// action refers to a member that a box opened by the action would overwrite while it runs, hence
// the copy.
void HintMessageBoxUI::Press(const std::function<void()>& action) {
    // A box already on its way out takes no second press.
    UIManager* screens = UIManager::Instance();
    if (!screens->IsTheUIShowing(NAME)) return;
    // Closed first: an action that opens another box must find this one closed, not be closed with it.
    std::function<void()> run = action;
    screens->CloseGameUI(NAME);
    if (run) run();
}

std::optional<std::vector<std::uint32_t>> HintMessageBoxUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_MESSAGEBOX};
}

void HintMessageBoxUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID != MessageID::UI_GAME_SHOW_MESSAGEBOX || content.empty()) return;
    if (const auto* info = std::any_cast<MessageInfo>(&content[0])) SetMessageBoxInfo(*info);
}

// None gets the same two buttons as YesAndNo. The single yes button shares the sure button's
// action and label.
void HintMessageBoxUI::SetMessageBoxInfo(const MessageInfo& info) {
    switch (info.Type) {
        case MessageBoxType::None:
        case MessageBoxType::YesAndNo:
            SetShown(Btn_Sure, true);
            SetShown(Btn_Cancel, true);
            SetShown(Btn_Yes, false);
            break;
        case MessageBoxType::Yes:
            SetShown(Btn_Sure, false);
            SetShown(Btn_Cancel, false);
            SetShown(Btn_Yes, true);
            break;
    }
    mTexts = {info.Title, info.Info, info.SureTxt, info.CancelTxt, info.Type, nullptr, nullptr};
    ShowTexts(Language());
    YesAction = info.SureAction;
    SureAction = info.SureAction;
    CancelAction = info.CancelAction;
}
