/*
 * Puts a tree on the planet's rim from a diameter and an angle; SetValue stores the angle that
 * later UpdateRadius calls read.
 */
#include "progression/TreeItem.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void TreeItem::SetValue(int index, float radius, float angle) {
    treeIndex = index;
    curAngle = angle == 0 ? 0.01f : angle;
    UpdateRadius(radius, 0);
}

void TreeItem::UpdateRadius(float radius, float time) {
    engine::GameObject* tree = gameObject();
    // A glide left from an earlier call would keep pulling the tree towards its old point.
    engine::Tween::Kill(tree);
    const engine::Vec3 surface = GetPointByAngle(radius * 0.5f, curAngle);
    if (time > 0) engine::Tween::MoveLocal(tree, surface, time);
    else tree->SetLocalPosition(surface);
    tree->SetLocalScale(1.0f);
    tree->SetLocalRotation(-curAngle);
}

engine::Vec3 TreeItem::GetPointByAngle(float radius, float angle) {
    const float a = angle * kDegToRad;
    return {std::sin(a) * radius, std::cos(a) * radius, 0};
}
