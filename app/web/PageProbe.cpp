/*
 * Describes the running game as one JSON text: tutorial state, board, points to press, texts and
 * store state. PageProbe reads the game's singletons afresh on each call and turns cell positions
 * into page points through the camera, so a point holds only for the current layout. BoardShown
 * tells whether the full board is up, which is when its cells have points worth pressing.
 */
#include "app/web/PageProbe.h"

#include <cmath>
#include <optional>

#include "app/BotScreens.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/KeyValueStore.h"
#include "nlohmann/json.hpp"
#include "ui/TutorialsUI/TutorialsUI.h"

namespace {

// Empty without a board or for an index outside it, which PagePoint then turns into a JSON null.
std::optional<engine::Vec3> CellCentre(int index) {
    GameDrawManager* board = GameDrawManager::Instance();
    if (!board || index < 0 || index >= static_cast<int>(board->mapList.size())) return std::nullopt;
    return board->mapList[static_cast<std::size_t>(index)]->gameObject()->position();
}

nlohmann::json PagePoint(std::optional<engine::Vec3> at) {
    if (!at) return nullptr;
    const engine::Vec2 page = engine::Camera::WorldToScreenPoint({at->x, at->y});
    return {page.x, page.y};
}

nlohmann::json CellPoint(int index) { return PagePoint(CellCentre(index)); }

// Where a finger lets go to drop the block pressed on cell from on cell to: the lifted block over the
// target, and the finger off the pressed cell (a release there is no move).
nlohmann::json ReleasePoint(int from, int to) {
    // Cells 0 and 1 are looked up only to measure the cell width, as their distance in x.
    const auto start = CellCentre(from), target = CellCentre(to), next = CellCentre(1), first = CellCentre(0);
    if (!start || !target || !next || !first) return nullptr;
    // The board needs no null check here, since CellCentre(from) has just found a cell on it.
    const BlockInfo* pressed = GameDrawManager::Instance()->mapList[static_cast<std::size_t>(from)]->info();
    const engine::Vec3 lift = GameBlockOperation::Instance()->Lift(pressed && pressed->GetDirFlag(BlockDir::Back));
    const float cell = next->x - first->x;
    // The exact point is tried first, then 0.4 of a cell up and down, less than the half cell that
    // would take the block's centre off the target. With cells 100 wide, a lift of 80 and a target
    // 100 above the start, the finger is 20 from the start; the shift up makes it 60, past the
    // limit of 50.
    for (const float shift : {0.0f, 0.4f, -0.4f}) {
        const engine::Vec3 finger = *target - lift + engine::Vec3{0, shift * cell, 0};
        if (std::abs(finger.x - start->x) >= cell / 2 || std::abs(finger.y - start->y) >= cell / 2) return PagePoint(finger);
    }
    return PagePoint(*target - lift);
}

const char* StoreMode(engine::KeyValueStore::Mode mode) {
    switch (mode) {
        case engine::KeyValueStore::Mode::ReadWrite: return "read-write";
        case engine::KeyValueStore::Mode::ReadOnly: return "read-only";
        case engine::KeyValueStore::Mode::Locked: return "locked";
        default: return "closed";
    }
}

}  // namespace

std::string PageProbe(std::uint64_t drawnFrames) {
    nlohmann::json probe;
    PlayerData* player = PlayerData::Instance();
    probe["tutorial"] = player && player->mIsNewTutorials();
    probe["score"] = player ? player->mScore() : 0;
    // Stays null when no tutorial hand is showing, so the key is present either way.
    probe["hand"] = nullptr;
    if (const auto hand = botscreens::TutorialHand()) {
        probe["hand"] = hand->drag ? nlohmann::json{{"drag", true}, {"from", CellPoint(TutorialsUI::CurPutDownPoint())},
                                                    {"to", CellPoint(TutorialsUI::CurPutUpPoint())},
                                                    {"release", ReleasePoint(TutorialsUI::CurPutDownPoint(), TutorialsUI::CurPutUpPoint())}}
                                   : nlohmann::json{{"drag", false}, {"from", CellPoint(TutorialsUI::CurPutClickedPoint())}};
    }
    // Goes out under "board", in mapList order: a [type, level] pair for a block, null for an
    // empty cell. The "cells" key below holds the points.
    nlohmann::json cells = nlohmann::json::array();
    if (GameDrawManager* board = GameDrawManager::Instance()) {
        for (std::size_t i = 0; i < board->mapList.size(); ++i) {
            const BlockInfo* block = board->mapList[i]->info();
            cells.push_back(block ? nlohmann::json{static_cast<int>(block->mType), block->mLevel} : nlohmann::json(nullptr));
        }
    }
    probe["board"] = cells;
    // How far above the finger a lone block is held while dragged, in CSS pixels.
    if (GameBlockOperation* drag = GameBlockOperation::Instance()) {
        // World y grows upwards and page y downwards, hence the minus: a lift of (0, 1.5) at scale
        // 40 gives [0, -60].
        const engine::Vec3 lift = drag->Lift(false);
        const float scale = engine::Camera::scale();
        probe["lift"] = {lift.x * scale, -lift.y * scale};
    }
    probe["cells"] = nlohmann::json::array();
    // Gives 25 entries even without a board, as nulls.
    for (int i = 0; i < 25; ++i) probe["cells"].push_back(CellPoint(i));
    nlohmann::json texts = nlohmann::json::array();
    std::vector<engine::DrawItem> items;
    engine::DrawList::Collect(items);
    for (const engine::DrawItem& item : items)
        if (item.kind == engine::DrawItem::Kind::Text && item.text && !item.text->empty()) texts.push_back(*item.text);
    probe["texts"] = texts;
    probe["drawn"] = drawnFrames;
    const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
    probe["store"] = StoreMode(store.mode());
    probe["commits"] = store.commits();
    return probe.dump();
}

bool BoardShown() {
    GameDrawManager* board = GameDrawManager::Instance();
    // The size is checked before front(), which must not be called on an empty list.
    return board && board->mapList.size() == 25 && board->mapList.front()->gameObject()->activeInHierarchy();
}
