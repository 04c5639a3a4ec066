// The helpers of CommonFunction that build scene objects; the rest live with the tables.
#include "core/CommonFunction.h"

#include "engine/Application.h"
#include "engine/Log.h"

engine::GameObject* CommonFunction::InstantiateGameObject(const std::shared_ptr<engine::Template>& source,
                                                          engine::GameObject* parent) {
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*source, parent);
    if (!copy || !parent) return copy;
    copy->SetLayer(parent->layer());
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalRotation(0);
    return copy;
}

void CommonFunction::AddTriggersListener(engine::GameObject* obj, EventTriggerType eventID, EventTrigger::Callback action) {
    if (!obj || !action) return;
    EventTrigger* trigger = obj->GetComponent<EventTrigger>();
    if (!trigger) trigger = obj->AddComponent<EventTrigger>();
    trigger->triggers.push_back({eventID, {std::move(action)}});
}

void CommonFunction::OpenAPPinMarket(const std::string& appid) {
    // A bridge that cannot start the intent answers "false"; without a bridge there is no activity at all.
    if (engine::JavaBridge* bridge = engine::Application::javaBridge();
        bridge && bridge->Call("startActivity", {"android.intent.action.VIEW", "market://details?id=" + appid}) != "false")
        return;
    engine::Debug::Log("OpenAPPinMarket: no store app; its web page is https://market.android.com/details?id=" + appid);
}
