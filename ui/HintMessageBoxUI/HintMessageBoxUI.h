#pragma once
#include <functional>
#include <map>

#include "ui/HintManager.h"
#include "ui/HintMessageBoxUI/HintMessageBoxUIBase.h"

// The message box: a title, a text and either "sure" and "cancel" or a single "yes". A button closes the
// box and then runs its action, so an action may open the next box.
class HintMessageBoxUI : public HintMessageBoxUIBase {
public:
    static constexpr const char* NAME = "HintMessageBoxUI";

    std::function<void()> SureAction;
    std::function<void()> CancelAction;
    std::function<void()> YesAction;

    void OnInitialize(engine::GameObject* uiRoot) override;
    // Writes the texts of the box on show again in the new language.
    void OnChangeLanguage(EAppLanguage language) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    // Fills the box from the MessageInfo of a show-message-box notification.
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    // Shows the buttons of the box's type and the texts of its ids, and keeps its actions.
    void SetMessageBoxInfo(const MessageInfo& info);

private:
    void BindingBtnEvent();
    void Press(const std::function<void()>& action);
    void ShowTexts(EAppLanguage language);
    void FillText(engine::Text* text, std::uint32_t id, EAppLanguage language, bool wrap = false);

    // The ids of the texts on show.
    MessageInfo mTexts;
    // Each text's size in the template: a long text is set smaller (and the body wrapped) to fit.
    std::map<const engine::Text*, int> mTemplateSizes;
};
