/*
 * Fills the contact dialog from CustomerService, stacks the rows that have something to show and
 * wires the buttons. The contacts are loaded in OnInitialize before the texts and the layout that
 * read them, and the tap handlers use the same stored copy later.
 */
#include "ui/AboutUsUI/AboutUsUI.h"

#include "engine/GameObject.h"
#include "platform/InlandSdkTools.h"
#include "ui/GameLanguage.h"
#include "ui/HintManager.h"
#include "ui/UIManager.h"

namespace {

// Constant strings of the copy hints; {0} is the copied contact.
constexpr std::uint32_t kTextQQCopied = 12;
constexpr std::uint32_t kTextEmailCopied = 13;

}  // namespace

void AboutUsUI::OnInitialize(engine::GameObject* uiRoot) {
    AboutUsUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    mContacts = CustomerService::Load();
    SetText(Utxt_btn_qq_text_qq, mContacts.qq);
    SetText(Utxt_btn_email_text_email, mContacts.email);
    SetText(Utxt_btn_phone_text_phone, mContacts.phone);
    LayOutRows();
    auto close = [] { UIManager::Instance()->CloseGameUI(NAME); };
    Listen(Btn_btn_close, close);
    Listen(Btn_btn_BGClose, close);
    Listen(Btn_btn_qq, [this] { OnBtnQQ(); });
    Listen(Btn_btn_email, [this] { OnBtnEmail(); });
    Listen(Btn_btn_phone, [this] { InlandSdkTools::instance()->CallPhone(mContacts.phone); });
}

void AboutUsUI::LayOutRows() {
    // Same order as rows below, since one index reads both. The QQ row also needs the SDK's
    // "qqgroup" state.
    const bool shown[] = {InlandSdkTools::instance()->ShowState("qqgroup") && !mContacts.qq.empty(), !mContacts.email.empty(),
                          !mContacts.phone.empty()};
    engine::GameObject* rows[] = {Gobj_item_qq, Gobj_item_email, Gobj_item_phone};
    if (!rows[0] || !rows[1] || !rows[2]) return;
    // The template's rows give the top place and the step between places.
    const engine::Vec3 top = rows[0]->localPosition();
    // Taken before a row moves. With the first two rows at y 100 and 40 the step is -60, so with
    // QQ hidden the email goes to 100 and the phone to 40.
    const float step = rows[1]->localPosition().y - top.y;
    int place = 0;
    for (int i = 0; i < 3; ++i) {
        rows[i]->SetActive(shown[i]);
        if (shown[i]) rows[i]->SetLocalPosition({top.x, top.y + step * place++, top.z});
    }
}

void AboutUsUI::OnBtnQQ() {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    // Copying is the fallback for when skipQQChat returns false, and the hint appears only if the
    // copy succeeds.
    if (sdk->skipQQChat(mContacts.qq)) return;
    if (sdk->CopyContent(mContacts.qq)) HintManager::Instance()->ShowHint(GameLanguage::Text(kTextQQCopied, mContacts.qq));
}

void AboutUsUI::OnBtnEmail() {
    if (InlandSdkTools::instance()->CopyContent(mContacts.email))
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextEmailCopied, mContacts.email));
}
