/*
 * Maps type names to factories, so that components can be made from names found in data. Register
 * and RegisterEngineTypes fill one shared table; Create and Has look names up in it.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Physics2D.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

namespace engine {

std::unordered_map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    // Built on first use, so code that registers during static initialisation finds a constructed
    // table.
    static std::unordered_map<std::string, Factory> factories;
    return factories;
}

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    // A repeated name replaces the earlier factory.
    Factories()[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    // Uses find, since operator[] would add an empty factory for an unknown name and make Has
    // report it.
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) > 0; }

void ComponentRegistry::RegisterEngineTypes() {
    Register<Image>("Image");
    Register<Text>("Text");
    Register<Canvas>("Canvas");
    Register<CanvasGroup>("CanvasGroup");
    Register<Button>("Button");
    Register<BoxCollider2D>("BoxCollider2D");
    Register<ScrollRect>("ScrollRect");
    Register<Animator>("Animator");
    Register<AudioSource>("AudioSource");
    Register<AudioListener>("AudioListener");
}

}  // namespace engine
