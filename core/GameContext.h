#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/World.h"

// The game's own per-run state, one per engine world: the managers, the component singletons' places,
// the board's events and counters, the screens' flags. Each layer keeps its part as a type of its own,
// made on first use in the world in charge; the parts go with the world, after its objects, so a new
// engine starts a fresh game and two engines run two games side by side.
class GameContext final : public engine::WorldState {
public:
    GameContext() = default;
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context of the world in charge.
    static GameContext& Current();

    // This world's part of type T, default-made on first use.
    template <typename T>
    T& Part() {
        return Part<T>([] { return std::make_shared<T>(); });
    }
    // The same, made by make (a std::shared_ptr<T>) on first use: for types whose constructor is private.
    template <typename T, typename Make>
    T& Part(Make make) {
        std::shared_ptr<void>& part = Slot(SlotOf<T>());
        if (!part) part = make();
        return *static_cast<T*>(part.get());
    }

private:
    // Every part type has one slot index for the process, given on its first use.
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    std::shared_ptr<void>& Slot(std::size_t index);

    std::vector<std::shared_ptr<void>> mParts;
};
