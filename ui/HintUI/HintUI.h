#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Handle.h"
#include "ui/HintUI/HintItem.h"
#include "ui/HintUI/HintUIBase.h"

// One short toast line at a time over everything: a new toast sends the one on screen away at once. Lines
// that have left are kept and reused in the order they left. The screen stays open for the whole run.
class HintUI : public HintUIBase {
public:
    static constexpr const char* NAME = "HintUI";
    static constexpr std::size_t MAX_HINT_COUNT = 1;
    static constexpr float MAX_HINTITEM_HEIGHT = 80;
    // Distance between lines.
    static constexpr float kLinePitch = 70;
    // The line template (the engine copies templates, not scene objects).
    static constexpr const char* kItemTemplate = "Prefabs/UI/HintItem";

    void OnInitialize(engine::GameObject* uiRoot) override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    // A notification holding exactly one text shows it as a toast; anything else is ignored.
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;

    // Shows a toast string ("text" or "text#icon#text2").
    void ShowHint(const std::string& info);

    // The lines on screen, newest first.
    std::vector<HintItem*> hintItems() const;
    // The lines that have left, in the order they will be reused.
    std::vector<HintItem*> recoveryItems() const;

private:
    HintItem* GetItem();
    void RecoveryItem(HintItem* item);
    void SortPosition();

    std::deque<engine::Handle<HintItem>> _hintItems;
    std::deque<engine::Handle<HintItem>> _recoveryItems;
    std::shared_ptr<engine::Template> _itemTemplate;
};
