#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIBase.h"

// Turns a screen name into a new screen object. Each area of the game registers its screens once
// (see ui/ScreenAreas.h); any other name gives null.
class UIManager_GetUIClass {
public:
    using Maker = std::function<std::unique_ptr<UIBase>()>;

    // Adds (or replaces) the maker of a screen class under its name.
    static void Register(const std::string& name, Maker maker);
    // Registers screen class T under T::NAME.
    template <typename T>
    static void Register() {
        Register(T::NAME, [] { return std::make_unique<T>(); });
    }
    // Whether a screen class is registered under the name.
    static bool Has(const std::string& name);
    // The names of every registered screen class, in name order.
    static std::vector<std::string> Names();

    // A new screen object of the named class, or null for a name outside the table.
    std::unique_ptr<UIBase> GetUIClass(const std::string& name) const;

private:
    static std::map<std::string, Maker>& Table();
};
