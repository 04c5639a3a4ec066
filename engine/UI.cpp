// Drawn elements, screen layers, pointer dispatch, colliders and the UI camera.
#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// Accepts "#RRGGBB", "#RRGGBBAA" (the # may be left out) or an array of three or four numbers.
// Whatever else comes in, null included, is logged and gives back the fallback, so callers pass
// the colour they already have.
Color ColorFromJson(const nlohmann::json& value, Color fallback) {
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    if (value.is_string()) {
        std::string hex = value.get<std::string>();
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        // Length and digits are checked before std::stoul, which throws on text without digits and
        // quietly stops at the first bad character.
        if ((hex.size() == 6 || hex.size() == 8) && std::all_of(hex.begin(), hex.end(), isHex)) {
            const unsigned long bits = std::stoul(hex, nullptr, 16);
            if (hex.size() == 6) return Color::FromHex(static_cast<unsigned>(bits));
            // The low byte is the alpha, the rest the colour: "#FF800080" gives 0xFF8000 with
            // alpha 128 / 255, about 0.5.
            return Color::FromHex(static_cast<unsigned>(bits >> 8), (bits & 0xFF) / 255.0f);
        }
    } else if (value.is_array() && value.size() >= 3 &&
               std::all_of(value.begin(), value.begin() + std::min<std::size_t>(value.size(), 4), [](const auto& c) { return c.is_number(); })) {
        // Array components are taken as they are, without dividing by 255; a missing fourth one
        // means opaque.
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f};
    }
    // A damaged template keeps its element's own colour rather than ending the game.
    Debug::LogError("colour " + value.dump().substr(0, 40) + " is not \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]; the default is kept");
    return fallback;
}

// Point inside the object's rectangle (centred, scaled, rotated), with an optional size override.
bool RectContains(const GameObject& object, Vec2 world, Vec2 size, Vec2 offset) {
    // One side at zero or below discards the whole override, not just that side.
    if (size.x <= 0 || size.y <= 0) size = object.size();
    // Moving the point into local space turns the test against a rotated rectangle into two
    // comparisons with half extents. With size 100 x 40 and no offset, local (50, -20) is still
    // inside, as edges count, and (51, 0) is not.
    const Vec3 local = object.InverseTransformPoint({world.x, world.y, 0});
    return std::abs(local.x - offset.x) <= size.x * 0.5f && std::abs(local.y - offset.y) <= size.y * 0.5f;
}

// One active object with the state it inherits. The pointer is a plain one, so a list of these
// must be used up before the scene changes; each query here builds its own.
struct OrderedEntry {
    GameObject* object;
    int order;
    float alpha;
    bool blocks;
};

// Walks the scene in draw order: each object with the sorting order and group alpha in force.
void CollectOrdered(std::vector<OrderedEntry>& out) {
    // Passed by value down the walk, so what an object changes reaches its own subtree but not its
    // siblings.
    struct Frame {
        int order;
        float alpha;
        bool blocks;
    };
    std::vector<Frame> stack;
    std::function<void(GameObject&, Frame)> walk = [&](GameObject& object, Frame frame) {
        // Returning here drops the children too, so an inactive parent hides its whole subtree.
        if (object.destroyed() || !object.activeSelf()) return;
        // A canvas on a root object sets the order by itself; a nested one keeps the inherited
        // order unless overrideSorting is set.
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled())
            if (canvas->overrideSorting || !object.parent()) frame.order = canvas->sortingOrder;
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and once a group stops
            // blocking, no group below it can turn blocking on again.
            frame.alpha *= group->alpha;
            frame.blocks = frame.blocks && group->blocksRaycasts;
        }
        // The parent goes in before its children, which puts children on top of it and later
        // siblings on top of earlier ones.
        out.push_back({&object, frame.order, frame.alpha, frame.blocks});
        for (int i = 0; i < object.childCount(); ++i) walk(*object.GetChild(i), frame);
    };
    for (const auto& root : Scene::Current().roots()) walk(*root, {0, 1, true});
    // The sort has to be stable: objects of equal order keep their place from the walk. Orders 0,
    // 5, 0 become 0, 0, 5 with the two zeros still in hierarchy order.
    std::stable_sort(out.begin(), out.end(), [](const OrderedEntry& a, const OrderedEntry& b) { return a.order < b.order; });
}

}  // namespace

// ---- Graphic, Image, Text, Canvas, CanvasGroup ----

bool Graphic::ContainsWorldPoint(Vec2 world) const {
    return gameObject() && RectContains(*gameObject(), world, {}, {});
}

void Graphic::Deserialize(const nlohmann::json& data) {
    if (data.contains("color")) color = ColorFromJson(data["color"], color);
    // Read after the colour, so a separate "alpha" wins over the one inside "#RRGGBBAA".
    if (data.contains("alpha")) color.a = data["alpha"].get<float>();
    raycastTarget = data.value("raycastTarget", raycastTarget);
}

void Image::SetNativeSize() {
    if (sprite && gameObject()) gameObject()->SetSize(sprite->size());
}

void Image::Deserialize(const nlohmann::json& data) {
    Graphic::Deserialize(data);
    if (data.contains("sprite") && data["sprite"].is_string()) sprite = Resources::Load<Sprite>(data["sprite"].get<std::string>());
    fillAmount = data.value("fillAmount", fillAmount);
    // Must follow the sprite load, since the size is taken from the sprite; without a sprite the
    // object keeps its size.
    if (data.value("nativeSize", false)) SetNativeSize();
}

std::shared_ptr<Font> Text::DefaultFont() {
    // Loaded on the first call and then shared and held until the process ends.
    static std::shared_ptr<Font> font = Resources::Load<Font>("Font/mljxx");
    return font;
}

void Text::Deserialize(const nlohmann::json& data) {
    Graphic::Deserialize(data);
    text = data.value("text", text);
    fontSize = data.value("fontSize", fontSize);
    if (data.contains("font") && data["font"].is_string()) font = Resources::Load<Font>(data["font"].get<std::string>());
    const std::string align = data.value("alignment", std::string());
    // An absent or unknown alignment matches none of these and leaves the current one.
    if (align == "left") alignment = TextAlign::Left;
    else if (align == "right") alignment = TextAlign::Right;
    else if (align == "center") alignment = TextAlign::Center;
    // The key's presence switches the outline on; if its colour can't be read, the current outline
    // colour stays.
    if (data.contains("outline")) {
        outline = true;
        outlineColor = ColorFromJson(data["outline"], outlineColor);
        outlineWidth = data.value("outlineWidth", outlineWidth);
    }
}

void Canvas::Deserialize(const nlohmann::json& data) {
    sortingOrder = data.value("sortingOrder", sortingOrder);
    overrideSorting = data.value("overrideSorting", overrideSorting);
}

void CanvasGroup::Deserialize(const nlohmann::json& data) {
    alpha = data.value("alpha", alpha);
    blocksRaycasts = data.value("blocksRaycasts", blocksRaycasts);
}

// ---- Button ----

void Button::Click() {
    // Runs over a copy, so a listener may change the button's list during the click without
    // upsetting the loop.
    auto listeners = mListeners;
    for (auto& listener : listeners) listener();
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) Click();
}

void Button::OnPointerDown(PointerEventData&) {
    // A second press before the release is ignored; otherwise the shrunken scale would be stored
    // as the rest scale.
    if (!interactable || mPressedDown) return;
    mPressedDown = true;
    mRestScale = gameObject()->localScale();
    Tween::Scale(gameObject(), mRestScale * 0.92f, 0.08f);
}

void Button::OnPointerUp(PointerEventData&) {
    // Checks the press and not interactable, so a button disabled while held down still grows back
    // to its rest scale.
    if (!mPressedDown) return;
    mPressedDown = false;
    Tween::Scale(gameObject(), mRestScale, 0.1f);
}

void Button::Deserialize(const nlohmann::json& data) { interactable = data.value("interactable", interactable); }

// ---- DrawList ----

void DrawList::Collect(std::vector<DrawItem>& out) {
    out.clear();
    std::vector<OrderedEntry> entries;
    CollectOrdered(entries);
    for (const OrderedEntry& entry : entries) {
        GameObject& object = *entry.object;
        const Vec3 scale = object.lossyScale();
        const Vec3 position = object.position();
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->enabled()) continue;
            DrawItem item;
            item.graphic = graphic;
            item.center = {position.x, position.y};
            // Absolute scales keep the size positive for mirrored objects: a width of 100 at scale
            // -0.5 gives 50.
            item.size = {object.size().x * std::abs(scale.x), object.size().y * std::abs(scale.y)};
            item.rotation = object.rotation();
            item.color = graphic->color;
            item.color.a *= entry.alpha;
            item.order = entry.order;
            // Tested after the group alpha is multiplied in, so a faded-out group produces no
            // items at all.
            if (item.color.a <= 0.001f) continue;
            if (auto* image = dynamic_cast<Image*>(graphic)) {
                item.kind = DrawItem::Kind::Image;
                item.sprite = image->sprite;
                item.fillAmount = image->fillAmount;
            } else if (auto* text = dynamic_cast<Text*>(graphic)) {
                if (text->text.empty()) continue;
                item.kind = DrawItem::Kind::Text;
                // Points at the component's own string, so the item is good only while that text
                // component lives.
                item.text = &text->text;
                item.font = text->font ? text->font : Text::DefaultFont();
                item.fontSize = text->fontSize;
                item.textScale = std::abs(scale.y);
                item.alignment = text->alignment;
                item.outline = text->outline;
                item.outlineColor = text->outlineColor;
                // The outline fades with both the group and the text: an opaque outline on
                // half-transparent text in a 0.5 group ends at 0.25.
                item.outlineColor.a *= entry.alpha * graphic->color.a;
                item.outlineWidth = text->outlineWidth;
            } else {
                // Other kinds of Graphic are not drawn, yet Raycast can still hit them.
                continue;
            }
            out.push_back(std::move(item));
        }
    }
}

// ---- EventSystem ----

EventSystem& EventSystem::Instance() {
    static EventSystem system;
    return system;
}

Graphic* EventSystem::Raycast(Vec2 world) const {
    std::vector<OrderedEntry> entries;
    CollectOrdered(entries);
    // Backwards through the draw order, so the topmost graphic answers first. Alpha plays no part:
    // a fully transparent graphic with raycastTarget set still takes the hit.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->blocks) continue;
        for (const auto& component : it->object->components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->ContainsWorldPoint(world))
                return graphic;
        }
    }
    return nullptr;
}

template <typename H>
H* EventSystem::FindHandler(GameObject* from) {
    // Climbs from the hit object to its parents and the nearest active handler wins, which is how
    // a press on a label reaches the button around it. A null start gives null.
    for (GameObject* object = from; object; object = object->parent())
        for (const auto& component : object->components())
            if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->isActiveAndEnabled())
                return handler;
    return nullptr;
}

namespace {
template <typename H>
GameObject* OwnerOf(H* handler) {
    // The handler interfaces are cast across to Component to find the object they sit on; a null
    // handler gives null.
    auto* component = dynamic_cast<Component*>(handler);
    return component ? component->gameObject() : nullptr;
}
}  // namespace

void EventSystem::PointerDown(Vec2 screen, int pointerId) {
    if (mPressed) return;  // one pointer at a time
    mPressed = true;
    // A fresh record also clears the dragging flag, which PointerUp leaves set after a drag.
    mData = {};
    mData.position = mData.pressPosition = screen;
    mData.worldPosition = Camera::ScreenToWorldPoint(screen);
    mData.pointerId = pointerId;
    Graphic* hit = Raycast(mData.worldPosition);
    mRaycastHit.Reset(hit ? hit->gameObject() : nullptr);
    mPressTarget.Reset();
    mDragTarget.Reset();
    if (!hit) return;
    // A down handler anywhere up the chain takes the press; a click handler is looked for only
    // when there is none.
    if (auto* down = FindHandler<IPointerDownHandler>(hit->gameObject())) {
        mPressTarget.Reset(OwnerOf(down));
        mData.pointerPress = mPressTarget.get();
        down->OnPointerDown(mData);
    } else if (auto* click = FindHandler<IPointerClickHandler>(hit->gameObject())) {
        mPressTarget.Reset(OwnerOf(click));
        mData.pointerPress = mPressTarget.get();
    }
    // Searched for separately from the press, so a parent can take the drag while a child inside
    // it holds the press.
    if (auto* drag = FindHandler<IDragHandler>(hit->gameObject())) mDragTarget.Reset(OwnerOf(drag));
}

void EventSystem::PointerMove(Vec2 screen, int pointerId) {
    if (!mPressed || pointerId != mData.pointerId) return;
    // Worked out before position is overwritten, as it is the step since the last event.
    mData.delta = screen - mData.position;
    mData.position = screen;
    mData.worldPosition = Camera::ScreenToWorldPoint(screen);
    GameObject* dragObject = mDragTarget.get();
    if (!dragObject) return;
    if (!mData.dragging) {
        // Measured from the press point, not the last move: from (100, 100) to (103, 104) counts
        // as 5. Once dragging has begun, moving back closer does not end it.
        if ((screen - mData.pressPosition).Length() < dragThreshold) return;
        mData.dragging = true;
        if (auto* begin = FindHandler<IBeginDragHandler>(dragObject)) begin->OnBeginDrag(mData);
    }
    // The target is read again because OnBeginDrag may have led to Reset, which clears it.
    if (auto* drag = FindHandler<IDragHandler>(mDragTarget.get())) drag->OnDrag(mData);
}

void EventSystem::PointerUp(Vec2 screen, int pointerId) {
    if (!mPressed || pointerId != mData.pointerId) return;
    mPressed = false;
    mData.delta = screen - mData.position;
    mData.position = screen;
    mData.worldPosition = Camera::ScreenToWorldPoint(screen);
    if (GameObject* pressObject = mPressTarget.get())
        if (auto* up = FindHandler<IPointerUpHandler>(pressObject)) up->OnPointerUp(mData);
    // A click needs the release over the element that took the press.
    if (GameObject* pressObject = mPressTarget.get()) {
        // Cast again after OnPointerUp, so the click is judged by the scene as that handler left
        // it.
        Graphic* hit = Raycast(mData.worldPosition);
        auto* click = hit ? FindHandler<IPointerClickHandler>(hit->gameObject()) : nullptr;
        // A gesture that became a drag does not click, even when released over the element it
        // started on.
        if (click && OwnerOf(click) == pressObject && !mData.dragging) click->OnPointerClick(mData);
    }
    if (mData.dragging)
        if (GameObject* dragObject = mDragTarget.get())
            if (auto* end = FindHandler<IEndDragHandler>(dragObject)) end->OnEndDrag(mData);
    mPressTarget.Reset();
    mDragTarget.Reset();
}

// Drops the gesture without telling its handlers; a later PointerUp for it returns early because
// mPressed is false.
void EventSystem::Reset() {
    mPressed = false;
    mData = {};
    mPressTarget.Reset();
    mDragTarget.Reset();
}

// ---- Physics2D ----

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    return gameObject() && RectContains(*gameObject(), world, size, offset);
}

void BoxCollider2D::Deserialize(const nlohmann::json& data) {
    if (data.contains("size")) size = {data["size"][0].get<float>(), data["size"][1].get<float>()};
    if (data.contains("offset")) offset = {data["offset"][0].get<float>(), data["offset"][1].get<float>()};
}

// Returns hits topmost first, in the reverse of the draw order. Canvas groups that don't block
// raycasts have no effect here.
std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world, const std::string& layer) {
    std::vector<OrderedEntry> entries;
    CollectOrdered(entries);
    std::vector<BoxCollider2D*> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->object->layer() != layer) continue;
        for (const auto& component : it->object->components())
            if (auto* collider = dynamic_cast<BoxCollider2D*>(component.get());
                collider && collider->enabled() && collider->OverlapPoint(world))
                hits.push_back(collider);
    }
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, const std::string& layer) {
    auto hits = OverlapPointAll(world, layer);
    return hits.empty() ? nullptr : hits.front();
}

// ---- Camera ----

void Camera::SetWindowSize(int width, int height) {
    // At least 1 x 1, since a window of zero size would give a scale of 0, by which
    // ScreenToWorldPoint divides.
    sWindow = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// The smaller ratio makes the whole canvas fit; the other direction gets equal bars on both sides
// from viewport().
float Camera::scale() { return std::min(sWindow.x / kCanvasWidth, sWindow.y / kCanvasHeight); }

Camera::Viewport Camera::viewport() {
    const float s = scale();
    const float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(sWindow.x - w) * 0.5f, (sWindow.y - h) * 0.5f, w, h};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) {
    const Viewport v = viewport();
    const float s = scale();
    // World coordinates have their origin at the canvas centre with y up, while screen y runs
    // down. The viewport's top left corner maps to (-kCanvasWidth / 2, kCanvasHeight / 2); points
    // in the bars land outside the canvas and are not clamped.
    return {(screen.x - v.x) / s - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (screen.y - v.y) / s};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) {
    const Viewport v = viewport();
    const float s = scale();
    // The exact inverse of ScreenToWorldPoint; change both together.
    return {v.x + (world.x + kCanvasWidth * 0.5f) * s, v.y + (kCanvasHeight * 0.5f - world.y) * s};
}

}  // namespace engine
