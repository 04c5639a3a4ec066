#pragma once
#include "ui/AboutUsUI/AboutUsUIBase.h"
#include "ui/AboutUsUI/CustomerService.h"

// The customer-service contacts: a tap opens the chat or the phone, or copies the contact with a hint.
class AboutUsUI : public AboutUsUIBase {
public:
    static constexpr const char* NAME = "AboutUsUI";

    void OnInitialize(engine::GameObject* uiRoot) override;

private:
    void OnBtnQQ();
    void OnBtnEmail();
    // Shows the rows that have a contact, stacked from the top without gaps.
    void LayOutRows();

    CustomerService mContacts;
};
