/*
 * Keeps one program-wide table from screen name to maker function, which Register fills and
 * GetUIClass reads to build screens.
 */
#include "ui/UIManager_GetUIClass.h"

std::map<std::string, UIManager_GetUIClass::Maker>& UIManager_GetUIClass::Table() {
    // Constructed on the first call, so registering during static initialisation also finds a
    // ready table.
    static std::map<std::string, Maker> table;
    return table;
}

void UIManager_GetUIClass::Register(const std::string& name, Maker maker) { Table()[name] = std::move(maker); }

bool UIManager_GetUIClass::Has(const std::string& name) { return Table().count(name) > 0; }

std::vector<std::string> UIManager_GetUIClass::Names() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Table()) names.push_back(name);
    return names;
}

std::unique_ptr<UIBase> UIManager_GetUIClass::GetUIClass(const std::string& name) const {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second();
}
