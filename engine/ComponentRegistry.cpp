#include "engine/ComponentRegistry.h"

namespace engine {

std::unordered_map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    static std::unordered_map<std::string, Factory> factories;
    return factories;
}

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

}  // namespace engine
