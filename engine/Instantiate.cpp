/*
 * Creates scene objects from JSON templates, depth first, so that a tree appears whole or not at
 * all. Instantiate opens construction on the root through Build and closes it once the last child
 * is in place. A JSON type error anywhere below unwinds to Instantiate, which destroys the root
 * and returns null. An unknown component type is milder: it is logged and skipped.
 */
#include "engine/Instantiate.h"

#include "engine/Log.h"

namespace engine {
namespace {

// A single number fills all three axes, and a pair keeps the fallback's z: as a scale, 2 gives (2,
// 2, 2) and [2, 3] gives (2, 3, 1).
Vec3 ReadVec3(const nlohmann::json& value, Vec3 fallback) {
    if (value.is_number()) {
        const float s = value.get<float>();
        return {s, s, s};
    }
    if (!value.is_array() || value.size() < 2) return fallback;
    return {value[0].get<float>(), value[1].get<float>(), value.size() > 2 ? value[2].get<float>() : fallback.z};
}

// Builds one object and its children; the first object made is reported, so a failure can remove it.
GameObject* Build(const nlohmann::json& data, GameObject* parent, GameObject** first = nullptr) {
    GameObject* object = GameObject::Create(data.value("name", std::string("GameObject")), parent);
    if (first) {
        *first = object;
        // Begun for the root alone, before it has any component; the recursive calls pass no first
        // pointer.
        object->BeginConstruction();
    }
    if (data.contains("layer")) object->SetLayer(data["layer"].get<std::string>());
    if (data.contains("position")) object->SetLocalPosition(ReadVec3(data["position"], {}));
    object->SetLocalRotation(data.value("rotation", 0.0f));
    if (data.contains("scale")) object->SetLocalScale(ReadVec3(data["scale"], Vec3::One()));
    if (data.contains("size") && data["size"].is_array() && data["size"].size() == 2)
        object->SetSize({data["size"][0].get<float>(), data["size"][1].get<float>()});
    for (const auto& componentData : data.value("components", nlohmann::json::array())) {
        const std::string type = componentData.value("type", std::string());
        Component* component = object->AddComponentByName(type);
        if (!component) {
            Debug::LogError("template " + object->name() + ": unknown component type \"" + type + "\"");
            continue;
        }
        component->SetEnabled(componentData.value("enabled", true));
        // Runs before the children are built, so a component cannot look for them here.
        component->Deserialize(componentData);
    }
    for (const auto& child : data.value("children", nlohmann::json::array())) Build(child, object);
    // Switched off last, after the components and children have been added.
    if (!data.value("active", true)) object->SetActive(false);
    return object;
}

}  // namespace

GameObject* Instantiate(const nlohmann::json& data, GameObject* parent) {
    if (!data.is_object()) {
        Debug::LogError("template is not an object");
        return nullptr;
    }
    GameObject* root = nullptr;
    try {
        Build(data, parent, &root);
    } catch (const nlohmann::json::exception& e) {
        // Nothing of a template that fails half-way stays in the scene, and none of it wakes.
        GameObject::Destroy(root);
        Debug::LogError(std::string("template ") + data.value("name", std::string("?")) + ": " + e.what());
        return nullptr;
    }
    // Reached on success only, so the components of a failed template never get this far.
    root->EndConstruction();
    return root;
}

GameObject* Instantiate(const Template& source, GameObject* parent) { return Instantiate(source.data, parent); }

}  // namespace engine
