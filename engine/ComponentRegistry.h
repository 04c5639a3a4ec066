#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

// Component types that templates may name, each with a factory.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <typename T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    // A new component of that type, or null when the name is unknown.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool Has(const std::string& typeName);
    // Registers the engine's own components under their class names ("Image", "Text", "Canvas", ...).
    static void RegisterEngineTypes();

private:
    static std::unordered_map<std::string, Factory>& Factories();
};

}  // namespace engine
