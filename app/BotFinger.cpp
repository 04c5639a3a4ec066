/*
 * Turns an aim at an object or a board cell into scripted pointer events, then runs engine frames
 * so the game can react before the caller goes on. Press does not consult Cover and dereferences
 * its target, so callers ask Cover first; it answers a null target with a reason. Drag gathers the
 * drop cells through the subscription made in the constructor.
 */
#include "app/BotFinger.h"

#include "app/BoardDriver.h"
#include "board/GameBlockOperation.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// Frames the drop of a released piece may take to fly to its cell.
constexpr int kDropFrames = 4000;

// Disabled components do not count, so an object whose handlers are all switched off lets Cover
// climb on to its parent.
bool TakesPointer(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        const engine::Component* c = component.get();
        if (!c->isActiveAndEnabled()) continue;
        if (dynamic_cast<const engine::IPointerDownHandler*>(c) || dynamic_cast<const engine::IPointerUpHandler*>(c) ||
            dynamic_cast<const engine::IPointerClickHandler*>(c))
            return true;
    }
    return false;
}

}  // namespace

// mDrops is declared before mDropped, so the list exists before the handler can run and outlives
// the subscription.
BotFinger::BotFinger(engine::Engine& engine, engine::HeadlessBackend& backend)
    : mEngine(engine),
      mBackend(backend),
      mDropped(GameBlockOperation::eventOperationMoveEnd().Add([this](int index) { mDrops.push_back(index); })) {}

std::string BotFinger::Cover(engine::GameObject* target) {
    if (!target) return "it does not exist";
    if (!target->activeInHierarchy()) return "it is hidden";
    const engine::Vec3 at = target->position();
    const engine::Graphic* hit = engine::EventSystem::Instance().Raycast({at.x, at.y});
    if (!hit) return "nothing takes a touch there";
    engine::GameObject* reached = hit->gameObject();
    while (reached && !TakesPointer(*reached)) reached = reached->parent();
    if (reached == target) return {};
    return "a touch there reaches " + (reached ? reached->name() : "nothing") + " (the top element is " + hit->gameObject()->name() + ")";
}

void BotFinger::Press(engine::GameObject* target) { PressAt(target->position()); }

void BotFinger::Tap(int cell) { PressAt(BoardDriver::CellPosition(cell)); }

std::vector<int> BotFinger::Drag(int from, int to) {
    const engine::Vec3 start = BoardDriver::CellPosition(from);
    const engine::Vec3 end = BoardDriver::ReleasePoint(from, to);
    mDrops.clear();
    BoardDriver::Stroke(mBackend, start, end);
    Frames(4);
    GameBlockOperation* drag = GameBlockOperation::Instance();
    // Ends on the first frame with levelTileMove down; past the limit it gives up and returns
    // whatever drops were heard, perhaps none.
    for (int i = 0; i < kDropFrames && drag->levelTileMove; ++i) mEngine.Frame();
    return mDrops;
}

void BotFinger::PressAt(engine::Vec3 at) {
    mBackend.PointerDown(at.x, at.y, BoardDriver::kFinger);
    mBackend.PointerUp(at.x, at.y, BoardDriver::kFinger);
    Frames(2);
}

void BotFinger::Frames(int count) {
    for (int i = 0; i < count; ++i) mEngine.Frame();
}
