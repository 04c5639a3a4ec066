// The helpers of CommonFunction that build scene objects; the rest live with the tables.
#include "core/CommonFunction.h"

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
