/*
 * Moves a content object under its view in answer to drags, then lets it coast or spring back. No
 * offset is stored as the truth: each query measures the content's transform against the view, and
 * each move ends in PlaceAt, which writes that transform and tells the listeners. While a drag
 * lasts, OnDrag places the content and Update only samples its speed. After the release Update
 * hands that speed to Settle, one axis at a time, and asks for further frames until the content
 * rests.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "nlohmann/json.hpp"

namespace engine {
namespace {

// How far a content pulled `overshoot` past an end is drawn: less and less as the pull grows.
float RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears one view size but does not grow past it. With a view of 500, a pull of 100
    // gives 1 - 1 / 1.11, about 0.099, so the content is drawn some 49.5 past the end.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped step towards the target, taking about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float step = (speed + omega * change) * deltaTime;
    // The speed is the caller's own variable: it must survive between frames, or each step would
    // begin from standstill.
    speed = (speed - omega * step) * decay;
    return target + (change + step) * decay;
}

// Offsets closer than this to where they settle are there.
constexpr float kRest = 0.01f;
// Coasting slower than this (units per second) stops.
constexpr float kStopSpeed = 1;

}  // namespace

// Returns false and leaves the geometry untouched when the view or the content is gone; the
// callers then report zeros or do nothing.
bool ScrollRect::Measure(Geometry& geometry) const {
    GameObject* view = gameObject();
    GameObject* moved = content.get();
    if (!view || !moved) return false;
    const Vec3 viewScale = view->lossyScale(), contentScale = moved->lossyScale();
    auto ratio = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    geometry.view = view->size();
    // Brings the content's size into view units: 200 wide at scale 2 under a view at scale 1
    // counts as 400. A view scaled to zero gives 0 instead of a division by zero.
    geometry.content = {moved->size().x * ratio(contentScale.x, viewScale.x), moved->size().y * ratio(contentScale.y, viewScale.y)};
    const Vec3 centre = view->InverseTransformPoint(moved->position());
    geometry.contentCentre = {centre.x, centre.y};
    return true;
}

Vec2 ScrollRect::contentOffset() const {
    Geometry g;
    if (!Measure(g)) return {};
    // With a view 100 wide and a content 300 wide, a centre at x 100 gives (300 - 100) / 2 - 100 =
    // 0, the start, and a centre at 0 gives 100. The signs are swapped for y because local y grows
    // upwards while the offset grows as the content rises.
    return {(g.content.x - g.view.x) * 0.5f - g.contentCentre.x, g.contentCentre.y - (g.view.y - g.content.y) * 0.5f};
}

Vec2 ScrollRect::scrollRange() const {
    Geometry g;
    if (!Measure(g)) return {};
    // Never negative, so it can serve as the upper bound of the clamps below.
    return {std::max(0.0f, g.content.x - g.view.x), std::max(0.0f, g.content.y - g.view.y)};
}

void ScrollRect::PlaceAt(Vec2 offset) {
    Geometry g;
    if (!Measure(g)) return;
    const Vec2 before = contentOffset();
    GameObject* moved = content.get();
    // The formula of contentOffset solved for the centre; change both together. The depth is
    // carried over unchanged.
    const Vec3 centre{(g.content.x - g.view.x) * 0.5f - offset.x, (g.view.y - g.content.y) * 0.5f + offset.y,
                      gameObject()->InverseTransformPoint(moved->position()).z};
    moved->SetPosition(gameObject()->TransformPoint(centre));
    // Differences this small are rounding from the trip through the transforms, not a move worth
    // reporting.
    if (std::abs(before.x - offset.x) < 1e-4f && std::abs(before.y - offset.y) < 1e-4f) return;
    const Vec2 position = normalizedPosition();
    // Iterates over a copy, because a listener may add another one and so reallocate the member
    // vector.
    auto listeners = mListeners;
    for (auto& listener : listeners) listener(position);
}

void ScrollRect::SetContentOffset(Vec2 offset) {
    const Vec2 range = scrollRange();
    mVelocity = {};
    PlaceAt({std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)});
}

Vec2 ScrollRect::normalizedPosition() const {
    const Vec2 range = scrollRange(), offset = contentOffset();
    // An axis with nothing to scroll reads as its start: 0 for x, 1 for y. With a range of 200, a
    // y offset of 50 gives 1 - 0.25 = 0.75.
    return {range.x > 0 ? offset.x / range.x : 0.0f, range.y > 0 ? 1 - offset.y / range.y : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    const Vec2 range = scrollRange();
    SetContentOffset({Clamp01(position.x) * range.x, (1 - Clamp01(position.y)) * range.y});
}

Vec2 ScrollRect::ViewPoint(Vec2 world) const {
    const Vec3 local = gameObject()->InverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    mDragging = true;
    mVelocity = {};
    mPointerStart = ViewPoint(e.worldPosition);
    mOffsetStart = contentOffset();
    // Without this the first Update of the drag would measure a speed from wherever an earlier
    // drag ended.
    mPreviousOffset = mOffsetStart;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!mDragging || !content) return;
    // Measured from where the drag began, not from the last event, so clamping and damping do not
    // add up: bringing the finger back brings the content back.
    const Vec2 moved = ViewPoint(e.worldPosition) - mPointerStart;
    const Vec2 range = scrollRange(), view = gameObject()->size();
    Vec2 offset = contentOffset();
    // The content follows the finger: a move to the left scrolls right, a move up scrolls down.
    const float wanted[2] = {mOffsetStart.x - moved.x, mOffsetStart.y + moved.y};
    const bool free[2] = {horizontal, vertical};
    const float ranges[2] = {range.x, range.y}, views[2] = {view.x, view.y};
    float* axes[2] = {&offset.x, &offset.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (!free[axis]) continue;
        // Splits the wanted offset into the part within the range and the pull past it. A range of
        // 200 and a wanted 300 in a view of 500 give 200 plus the damped 100, about 249.5.
        const float inside = std::clamp(wanted[axis], 0.0f, ranges[axis]);
        *axes[axis] = movementType == MovementType::Clamped ? inside : inside + RubberBand(wanted[axis] - inside, views[axis]);
    }
    PlaceAt(offset);
}

// The velocity is left as it stands: the next Update starts coasting from it.
void ScrollRect::OnEndDrag(PointerEventData&) { mDragging = false; }

void ScrollRect::Awake() {
    // A content already assigned in code wins over the path from the data.
    if (!content && !mContentPath.empty()) content.Reset(gameObject()->FindChild(mContentPath));
}

// Returns the next offset of one axis and updates its speed. Being outside the range is dealt with
// first, so an elastic view springs back even with inertia off.
float ScrollRect::Settle(float offset, float range, float& speed, float deltaTime) const {
    const float inside = std::clamp(offset, 0.0f, range);
    if (offset != inside) {
        if (movementType == MovementType::Clamped) {
            speed = 0;
            return inside;
        }
        const float next = SmoothDamp(offset, inside, speed, elasticity, deltaTime);
        // Damping only creeps towards the end, so the last bit is snapped; otherwise Update would
        // go on asking for frames.
        if (std::abs(next - inside) >= kRest) return next;
        speed = 0;
        return inside;
    }
    if (!inertia) {
        speed = 0;
        return offset;
    }
    // A power of the frame time makes the slowdown independent of the frame rate: at 0.135, a
    // speed of 1000 is 135 after one second, however many frames that took.
    speed *= std::pow(decelerationRate, deltaTime);
    if (std::abs(speed) < kStopSpeed) speed = 0;
    const float next = offset + speed * deltaTime;
    // Coasting into an end: a clamped view stops there, an elastic one runs on and springs back.
    if (movementType == MovementType::Clamped && next != std::clamp(next, 0.0f, range)) {
        speed = 0;
        return std::clamp(next, 0.0f, range);
    }
    return next;
}

void ScrollRect::Update() {
    if (!content) return;
    // Unscaled, so scrolling still works while the game's time scale is 0.
    const float deltaTime = Time::unscaledDeltaTime();
    const Vec2 offset = contentOffset();
    if (mDragging) {
        // The speed a release leaves behind, smoothed over the last frames of the drag.
        if (deltaTime > 0) {
            const Vec2 speed = (offset - mPreviousOffset) * (1 / deltaTime);
            // A frame of 0.02 s takes in a fifth of the new speed, one of 0.1 s or more all of it.
            // Holding the finger still before letting go therefore drains the speed.
            const float blend = std::min(1.0f, deltaTime * 10);
            mVelocity = mVelocity + (speed - mVelocity) * blend;
        }
        mPreviousOffset = offset;
        return;
    }
    const Vec2 range = scrollRange();
    Vec2 next = offset;
    if (horizontal) next.x = Settle(offset.x, range.x, mVelocity.x, deltaTime);
    else mVelocity.x = 0;
    if (vertical) next.y = Settle(offset.y, range.y, mVelocity.y, deltaTime);
    else mVelocity.y = 0;
    if (next != offset) PlaceAt(next);
    // A content still on its way needs the frames that carry it there.
    if (next != offset || mVelocity != Vec2{}) Scene::Current().RequestFrames(1);
}

void ScrollRect::Deserialize(const nlohmann::json& data) {
    mContentPath = data.value("content", mContentPath);
    horizontal = data.value("horizontal", horizontal);
    vertical = data.value("vertical", vertical);
    // A missing or unknown name leaves the movement type as it was.
    const std::string movement = data.value("movementType", std::string());
    if (movement == "clamped") movementType = MovementType::Clamped;
    else if (movement == "elastic") movementType = MovementType::Elastic;
    elasticity = data.value("elasticity", elasticity);
    inertia = data.value("inertia", inertia);
    decelerationRate = data.value("decelerationRate", decelerationRate);
    clipContent = data.value("clipContent", clipContent);
}

}  // namespace engine
