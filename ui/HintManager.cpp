/*
 * Turns each request for a toast or message box into two steps: open the screen by name, then send
 * the contents as a notification that the screen's own handler reads. No pointer to either screen
 * is kept here.
 */
#include "ui/HintManager.h"

#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "ui/UIManager.h"

void HintManager::ShowHint(const std::string& info) {
    // Shown, or brought in front of a message box opened since: a toast is never hidden behind one.
    UIManager::Instance()->ShowGameUI("HintUI");
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_SHOW_HINT, {info});
}

void HintManager::ShowMessageBox(const MessageInfo& info) {
    UIManager* screens = UIManager::Instance();
    // A box already showing is not opened again; the notification below replaces its contents.
    if (!screens->IsTheUIShowing("HintMessageBoxUI")) screens->ShowGameUI("HintMessageBoxUI");
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_SHOW_MESSAGEBOX, {info});
}

void HintManager::ShowMessageBox(MessageBoxType type, std::uint32_t title, std::uint32_t info,
                                 std::function<void()> sureAction, std::function<void()> cancelAction,
                                 std::uint32_t sureTxt, std::uint32_t cancelTxt) {
    ShowMessageBox(MessageInfo{title, info, sureTxt, cancelTxt, type, std::move(sureAction), std::move(cancelAction)});
}

void HintManager::ResetTheGame(std::function<void()> callBack) {
    // Works on a copy, so the callback does not stay behind in the shared ResetGameInfo.
    MessageInfo question = ResetGameInfo;
    question.SureAction = std::move(callBack);
    ShowMessageBox(question);
}
