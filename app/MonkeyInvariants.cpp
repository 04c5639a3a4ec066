/*
 * Compares several views of one running board: the block records held by the cells, the scene
 * graphics over them, and the saved text in the preference store and in its database file. The
 * link and drop checks read the records through the cell list of GameDrawManager, while the cover
 * check sends a ray at each cell's position. The three board readers return texts in cell order,
 * so any two of them can go to BoardDifference. The functions keep no state of their own and
 * report through their return values.
 */
#include "app/MonkeyInvariants.h"

#include <sqlite3.h>

#include "app/BoardViewCheck.h"
#include "board/FingerItem.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/KeyValueStore.h"
#include "platform/DesktopJavaBridge.h"
#include "platform/InterstitialStandIn.h"
#include "platform/RewardVideoStandIn.h"
#include "rules/Grid.h"
#include "ui/UIManager.h"

namespace monkeycheck {
namespace {

constexpr int kCells = 25;

// Gives 0 for no bit or for several bits at once, which LinkFaults uses to recognise a direction
// value that is not a single link.
int OppositeBit(int bit) {
    switch (bit) {
        case 1: return 2;
        case 2: return 1;
        case 4: return 8;
        case 8: return 4;
    }
    return 0;
}

BlockDir DirOfBit(int bit) {
    switch (bit) {
        case 1: return BlockDir::Front;
        case 2: return BlockDir::Back;
        case 4: return BlockDir::Left;
        default: return BlockDir::Right;
    }
}

// The start of the board's cell keys ("Map_EndlessGame_index"), the cell's number follows.
std::string CellKeyPrefix() {
    // If the format holds no "{0}", find gives npos and substr returns the whole format.
    const std::string& format = GameDrawManager::key_mapdata;
    return format.substr(0, format.find("{0}"));
}

const std::vector<LevelTile*>& Cells() { return GameDrawManager::Instance()->mapList; }

// The object that a press on the graphic reaches: the graphic's own, or the first parent that takes presses.
const engine::GameObject* PressTarget(const engine::Graphic* hit) {
    for (const engine::GameObject* object = hit->gameObject(); object; object = object->parent())
        for (const auto& component : object->components())
            if (dynamic_cast<engine::IPointerDownHandler*>(component.get()) ||
                dynamic_cast<engine::IPointerClickHandler*>(component.get()))
                return object;
    return nullptr;
}

// Screens that show over the board without taking it: the HUD around it, the toasts and the tutorial under it.
bool LeavesTheBoard(const std::string& screen) {
    return screen == "EndlessGameUI" || screen == "HintUI" || screen == "TutorialsUI";
}

}  // namespace

// Takes the whole direction value as one bit, so a value such as 3 has no opposite, gets partner
// -1 and is reported. The partner must hold exactly the opposite bit and no other. A cell without
// a block or without a link is skipped.
std::vector<std::string> LinkFaults() {
    std::vector<std::string> faults;
    const auto& cells = Cells();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const BlockInfo* info = cells[i]->info();
        if (!info || info->mDir == 0) continue;
        const int bit = info->mDir;
        const int partner = OppositeBit(bit) ? Grid::FindDirIndex(i, DirOfBit(bit)) : -1;
        const BlockInfo* other = partner >= 0 ? cells[partner]->info() : nullptr;
        if (!other || other->mDir != OppositeBit(bit))
            faults.push_back("link bits " + std::to_string(bit) + " of cell " + std::to_string(i) + " have no partner");
    }
    return faults;
}

// Tests each set bit by itself, unlike LinkFaults, and stops at the first one without a matching
// partner. A piece with no link bits passes once its block is found on the target.
std::string DropFault(int target) {
    const auto& cells = Cells();
    const BlockInfo* info = target >= 0 && target < static_cast<int>(cells.size()) ? cells[target]->info() : nullptr;
    if (!info) return "the piece dropped on cell " + std::to_string(target) + " is not on it";
    for (const int bit : {1, 2, 4, 8}) {
        if ((info->mDir & bit) == 0) continue;
        const int partner = Grid::FindDirIndex(target, DirOfBit(bit));
        const BlockInfo* other = partner >= 0 ? cells[partner]->info() : nullptr;
        if (!other || other->mDir != OppositeBit(bit))
            return "the piece dropped on cell " + std::to_string(target) + " landed without its partner";
    }
    return {};
}

std::vector<std::string> ViewFaults() {
    std::vector<std::string> faults = boardcheck::ViewFaults();
    const GameBlockOperation* drag = GameBlockOperation::Instance();
    if (drag->FingerItem && !drag->FingerItem->curBlockTile.empty()) faults.push_back("copies left under the finger");
    return faults;
}

// A cell counts as reachable only when the press resolves to that cell's own object, so a
// neighbour catching it is a fault too. If the graphic hit has no press handler up its parents,
// the graphic's own path is reported.
std::string BoardCover() {
    const auto& cells = Cells();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const engine::Vec3 at = cells[i]->gameObject()->position();
        const engine::Graphic* hit = engine::EventSystem::Instance().Raycast({at.x, at.y});
        const engine::GameObject* target = hit ? PressTarget(hit) : nullptr;
        if (target == cells[i]->gameObject()) continue;
        const std::string what = !hit ? "nothing takes a press" : PathOf(target ? target : hit->gameObject());
        return "cell " + std::to_string(i) + " (" + what + ")";
    }
    return {};
}

bool ScreenHolds() {
    // The last three names are filtered out by LeavesTheBoard, so they never make this return
    // true.
    for (const char* screen : {"GameOverUI", "GameSettingUI", "GetPropUI", "HintMessageBoxUI", "RateUI", "AboutUsUI",
                               "AgeTipUI", "EndlessGameUI", "HintUI", "TutorialsUI"})
        if (!LeavesTheBoard(screen) && UIManager::Instance()->IsTheUIShowing(screen)) return true;
    // The cast gives null for any other kind of bridge, and the ad checks are then skipped.
    if (auto* bridge = dynamic_cast<DesktopJavaBridge*>(engine::Application::javaBridge())) {
        const DesktopAdStage& stage = bridge->stage();
        if (stage.video() && stage.video()->gameObject()->activeInHierarchy()) return true;
        if (stage.interstitial() && stage.interstitial()->gameObject()->activeInHierarchy()) return true;
    }
    return false;
}

std::vector<std::string> BoardText() { return GameDrawManager::Instance()->AllBlockInfoToString(Cells()); }

std::vector<std::string> StoredBoard() {
    std::vector<std::string> stored;
    for (int i = 0; i < kCells; ++i) stored.push_back(engine::PlayerPrefs::GetString(CellKeyPrefix() + std::to_string(i)));
    return stored;
}

std::optional<std::vector<std::string>> CommittedBoard(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Opening read-only without the create flag makes a missing file an error instead of leaving a
    // new empty database behind.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, so it is closed here too;
        // closing null does nothing.
        sqlite3_close(db);
        return std::nullopt;
    }
    // Cells with no row in the table keep an empty text.
    std::vector<std::string> board(kCells);
    const std::string prefix = CellKeyPrefix();
    sqlite3_stmt* select = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE kind = 2", -1, &select, nullptr) == SQLITE_OK;
    while (ok) {
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_DONE) break;
        // Anything but a row or the end, such as a locked database, discards the whole result, so
        // a half-read board is never returned.
        if (rc != SQLITE_ROW) {
            ok = false;
            break;
        }
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // SQLite owns this text only until the next step, so it is copied into the board within
        // the same pass.
        const unsigned char* value = sqlite3_column_text(select, 1);
        for (int i = 0; i < kCells; ++i)
            if (key == prefix + std::to_string(i)) board[i] = value ? reinterpret_cast<const char*>(value) : "";
    }
    // The statement must go before the connection, since sqlite3_close refuses while one is still
    // open. Finalizing null after a failed prepare is harmless.
    sqlite3_finalize(select);
    sqlite3_close(db);
    if (!ok) return std::nullopt;
    return board;
}

std::string BoardDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    std::string difference;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        // A board that is too short shows "-" for its absent cells: {"a", "b"} against {"a"} gives
        // "cell 1 'b' became '-'".
        const std::string a = i < want.size() ? want[i] : "-", b = i < got.size() ? got[i] : "-";
        if (a == b) continue;
        // Four differences are written out; a fifth only adds the dots and ends the search.
        if (++shown > 4) return difference + " ...";
        difference += (difference.empty() ? "" : ", ") + ("cell " + std::to_string(i) + " '" + a + "' became '" + b + "'");
    }
    return difference;
}

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    // Each parent's name goes in front, so the root ends up first; a null object gives an empty
    // path.
    for (; object; object = object->parent()) path = "/" + object->name() + path;
    return path;
}

}  // namespace monkeycheck
