/*
 * Turns toast notifications into lines on screen and recycles the lines. ShowHint parses the text,
 * sends away the line on show, takes a line from GetItem, fills it and puts it at the front of
 * _hintItems. A line that has finished leaving comes back through RecoveryItem and waits in
 * _recoveryItems. Both queues hold handles, which are checked because a line may be destroyed
 * meanwhile.
 */
#include "ui/HintUI/HintUI.h"

#include <algorithm>

#include "core/CommonFunction.h"
#include "core/MessageID.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/HintUI/HintData.h"

namespace {

std::vector<HintItem*> Live(const std::deque<engine::Handle<HintItem>>& items) {
    std::vector<HintItem*> live;
    for (const auto& item : items)
        if (item) live.push_back(item.get());
    return live;
}

// The one text of a toast notification, if it holds exactly one.
std::optional<std::string> OnlyText(const MessageContent& content) {
    if (content.size() != 1) return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&content[0])) return *text;
    // A null pointer is refused here, since a std::string cannot be built from one.
    if (const auto* text = std::any_cast<const char*>(&content[0]); text && *text) return std::string(*text);
    return std::nullopt;
}

}  // namespace

void HintUI::OnInitialize(engine::GameObject* uiRoot) {
    HintUIBase::OnInitialize(uiRoot);
    _itemTemplate = engine::Resources::Load<engine::Template>(kItemTemplate);
    if (!_itemTemplate) engine::Debug::LogError(std::string(kItemTemplate) + " asset == null pls check the path");
}

std::optional<std::vector<std::uint32_t>> HintUI::NotificationRegister() {
    return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_HINT};
}

void HintUI::NotificationHandle(std::uint32_t msgID, const MessageContent& content) {
    if (msgID != MessageID::UI_GAME_SHOW_HINT) return;
    if (auto text = OnlyText(content)) ShowHint(*text);
}

void HintUI::ShowHint(const std::string& info) {
    const HintData data = HintData::Parse(info);
    // Dead handles go first, so the line taken from the back below can be used without a check.
    std::erase_if(_hintItems, [](const engine::Handle<HintItem>& item) { return !item; });
    while (_hintItems.size() >= MAX_HINT_COUNT) {
        HintItem* leaving = _hintItems.back().get();
        _hintItems.pop_back();
        // The line is recycled only after its leaving animation, so a toast that follows at once
        // needs another line.
        leaving->EndAnimation([this](HintItem* item) { RecoveryItem(item); });
    }
    HintItem* item = GetItem();
    if (!item) return;
    item->gameObject()->SetLocalScale(1);
    item->SetInfo(data.info, data.iconName, data.info2, [this](HintItem* line) { RecoveryItem(line); });
    item->gameObject()->SetActive(true);
    _hintItems.emplace_front(item);
    SortPosition();
}

// Takes the line that has waited longest, skipping destroyed ones, and makes it the last sibling;
// with none left it creates one from the template.
HintItem* HintUI::GetItem() {
    while (!_recoveryItems.empty()) {
        HintItem* reused = _recoveryItems.front().get();
        _recoveryItems.pop_front();
        if (!reused) continue;
        reused->gameObject()->SetAsLastSibling();
        return reused;
    }
    return CommonFunction::InstantiateObject<HintItem>(_itemTemplate, Gobj_Content);
}

// A line whose time ran out is still listed as on show, while one sent away by ShowHint was
// already removed; the erase covers both.
void HintUI::RecoveryItem(HintItem* item) {
    std::erase_if(_hintItems, [item](const engine::Handle<HintItem>& line) { return line.get() == item; });
    _recoveryItems.emplace_back(item);
}

// Walks from the oldest line to the newest. A single line that is not leaving starts with c = 0,
// which drops to -1, and so sits at y = -70.
void HintUI::SortPosition() {
    int c = static_cast<int>(_hintItems.size()) - 1;
    for (auto it = _hintItems.rbegin(); it != _hintItems.rend(); ++it) {
        HintItem* line = it->get();
        if (!line) continue;
        if (!line->isEnd) --c;
        line->gameObject()->SetLocalPosition({0, c * kLinePitch, 0});
    }
}

std::vector<HintItem*> HintUI::hintItems() const { return Live(_hintItems); }

std::vector<HintItem*> HintUI::recoveryItems() const { return Live(_recoveryItems); }
