/*
 * Builds the triangles for a picture that may be only partly shown. PopulateMesh clamps the fill
 * amount, adds nothing for an empty one, leaves a full one to the base class and turns the rest
 * into a cropped bar or a fan about the centre. Positions have y up from the centre, while picture
 * coordinates have y down from the top left.
 */
#include "engine/Image.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

constexpr float kTurn = 6.28318530718f;

// The picture point under a rectangle point (centre origin, y up).
Vec2 UvOf(Vec2 position, Vec2 size) {
    // In a 100 by 100 rectangle the corner (50, 50) gives (1, 0). A side of no length gives the
    // middle rather than dividing by zero.
    return {size.x > 0 ? Clamp01(position.x / size.x + 0.5f) : 0.5f, size.y > 0 ? Clamp01(0.5f - position.y / size.y) : 0.5f};
}

// Where a ray from the centre, at an angle measured from straight up, leaves the rectangle.
Vec2 EdgePoint(float angle, Vec2 half, bool clockwise) {
    const float dx = std::sin(angle) * (clockwise ? 1.0f : -1.0f), dy = std::cos(angle);
    // The nearer edge stops the ray; a direction almost parallel to an edge skips it, which avoids
    // dividing by nearly zero.
    float reach = 1e30f;
    if (std::abs(dx) > 1e-6f) reach = std::min(reach, half.x / std::abs(dx));
    if (std::abs(dy) > 1e-6f) reach = std::min(reach, half.y / std::abs(dy));
    return {dx * reach, dy * reach};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite && gameObject()) gameObject()->SetSize(sprite->size());
}

void Image::PopulateMesh(Mesh& mesh, Vec2 size) const {
    const float fill = Clamp01(fillAmount);
    if (fill <= 0 || size.x <= 0 || size.y <= 0) return;
    if (fill >= 1) Graphic::PopulateMesh(mesh, size);
    else if (fillMethod == FillMethod::Radial360) PopulateRadial(mesh, size, fill);
    else PopulateHorizontal(mesh, size, fill);
}

void Image::PopulateHorizontal(Mesh& mesh, Vec2 size, float fill) const {
    // The picture is cropped, not squeezed: at width 200 and fill 0.25, x runs from -100 to -50
    // and u from 0 to 0.25.
    const float left = -size.x * 0.5f, right = left + size.x * fill;
    const float top = size.y * 0.5f, bottom = -top;
    const int topLeft = mesh.Add({left, top}, color, {0, 0});
    const int topRight = mesh.Add({right, top}, color, {fill, 0});
    const int bottomRight = mesh.Add({right, bottom}, color, {fill, 1});
    const int bottomLeft = mesh.Add({left, bottom}, color, {0, 1});
    mesh.AddTriangle(topLeft, topRight, bottomRight);
    mesh.AddTriangle(topLeft, bottomRight, bottomLeft);
}

void Image::PopulateRadial(Mesh& mesh, Vec2 size, float fill) const {
    const Vec2 half = size * 0.5f;
    const float end = fill * kTurn;
    // The sweep runs from the top edge past each corner it reaches to its end, as a fan about the centre.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles = {0};
    // Without a point at each corner a triangle would cut it off. A square at fill 0.5 gets the
    // angles 0, 45, 135 and 180 degrees, so three triangles. The strict test keeps an end that
    // falls on a corner from being added twice.
    for (float at : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner})
        if (at < end) angles.push_back(at);
    angles.push_back(end);
    const int centre = mesh.Add({0, 0}, color, {0.5f, 0.5f});
    int previous = -1;
    for (float angle : angles) {
        const Vec2 point = EdgePoint(angle, half, fillClockwise);
        const int index = mesh.Add(point, color, UvOf(point, size));
        if (previous >= 0) mesh.AddTriangle(centre, previous, index);
        previous = index;
    }
}

void Image::Deserialize(const nlohmann::json& data) {
    Graphic::Deserialize(data);
    if (data.contains("sprite") && data["sprite"].is_string()) sprite = Resources::LoadNamed<Sprite>(data["sprite"].get<std::string>());
    fillAmount = data.value("fillAmount", fillAmount);
    const std::string method = data.value("fillMethod", std::string());
    if (method == "radial360") fillMethod = FillMethod::Radial360;
    else if (method == "horizontal") fillMethod = FillMethod::Horizontal;
    fillClockwise = data.value("fillClockwise", fillClockwise);
    // Comes last because it reads the sprite loaded above.
    if (data.value("nativeSize", false)) SetNativeSize();
}

}  // namespace engine
