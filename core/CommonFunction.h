#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/EAppLanguage.h"
#include "core/EventTrigger.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "rules/BlockInfo.h"
#include "rules/BlockTypes.h"
#include "rules/TileDef.h"

// Static helpers shared across the game: board neighbours, table list parsing and range search, display
// texts, and the table joins of the generator.
class CommonFunction {
public:
    // Whether the cell lies within a board of that size.
    static bool IsValidTileEntity(TileDef tileEntity, int width, int height);
    // The neighbour of a cell of the 5 x 5 board in that direction, or -1 off the board (Grid::FindDirIndex).
    static int FindDirIndex(int index, BlockDir dir);

    // The ":"-separated unsigned numbers of a text; nothing for an empty text. A piece that is no number is
    // skipped and logged.
    static std::optional<std::vector<std::uint32_t>> GetListByStr(const std::string& value);
    // The range search over a boundary list: the position of the value, or of the largest boundary below
    // it; -1 when it lies below or above every boundary. An empty list is logged and gives -1.
    static int BinarySearch(const std::vector<std::uint32_t>& list, std::uint32_t value);
    // The same search within positions [low, high] of the list.
    static int BinarySearch(const std::vector<std::uint32_t>& list, int low, int high, std::uint32_t value);

    // The display text of an id: Chinese for Chinese, English otherwise; empty (and logged) for an unknown id.
    static std::string GetConstString(std::uint32_t id, EAppLanguage language);
    // The image name of that language: name + "_CN" for Chinese.
    static std::string GetSpriteNameByType(std::string_view name, EAppLanguage language);

    // The levels of `count` new blocks for the score, from the level bands that the play-count table
    // chooses for `gamePlayCount`, the profile's count of games started (the current one included); nothing
    // when the play-count table is empty. The profile lives above the tables, so its caller passes the count.
    static std::optional<std::vector<BlockInfo>> GetBlockInfoByScore(int score, int count, int gamePlayCount);
    // The shape of the next piece for the score, from the shape bands chosen the same way, leaving out the
    // excluded shapes; One when the play-count table is empty.
    static ShapeType GetShapeByScore(int score, std::span<const ShapeType> noShapeType, int gamePlayCount);

    // Helpers that need the scene engine (templates, triggers, the store page) follow here; the game library
    // defines them.

    // A fresh (not pooled) copy of a template under parent, placed at its origin with no rotation and
    // scale 1; returns the copy's T, adding one when it has none. Null for a missing template.
    template <typename T>
    static T* InstantiateObject(const std::shared_ptr<engine::Template>& source, engine::GameObject* parent) {
        if (!source) return nullptr;
        engine::GameObject* copy = engine::Instantiate(*source);
        if (!copy) return nullptr;
        if (parent) copy->SetParent(parent);
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalRotation(0);
        copy->SetLocalScale(1);
        if (T* found = copy->GetComponent<T>()) return found;
        return copy->AddComponent<T>();
    }
    // A copy of a template, or null for a missing one; under a parent it takes the parent's layer and sits
    // at the parent's origin with no rotation, keeping the template's own scale.
    static engine::GameObject* InstantiateGameObject(const std::shared_ptr<engine::Template>& source,
                                                     engine::GameObject* parent);
    // Calls action when the pointer event of that kind reaches obj: adds an entry to the object's event
    // trigger, adding the trigger first when it has none.
    static void AddTriggersListener(engine::GameObject* obj, EventTriggerType eventID, EventTrigger::Callback action);
    // Opens the store app's page of a package through the current activity, or, when that fails, names
    // the store's web page of it.
    static void OpenAPPinMarket(const std::string& appid);
};
