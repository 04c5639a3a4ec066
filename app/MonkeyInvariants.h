#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// What the monkey holds the game to whenever it is settled; each check gives one line per fault found,
// none when all is well.
namespace monkeycheck {

// Every link bit has its partner on the neighbouring cell, with the opposite bit.
std::vector<std::string> LinkFaults();
// A dropped piece at the moment it lands: its block stands on the target cell, with its partner when it has one.
std::string DropFault(int target);
// The drawn board against the rules' records, cell by cell, and nothing left under the finger.
std::vector<std::string> ViewFaults();
// What lies over the board's cells where a finger would press them: empty when every cell is reachable,
// otherwise the first thing in the way, by its path in the scene.
std::string BoardCover();
// Whether a screen of the game (a dialog, the game-over screen, a video) is showing and may keep the
// board from the player.
bool ScreenHolds();
// The board as the save writes it: one text per cell, in cell order.
std::vector<std::string> BoardText();
// The board as the store holds it, in the same form.
std::vector<std::string> StoredBoard();
// The board as the store's file holds it, read apart from the game's own connection: what a kill now would
// leave. Nothing when the file cannot be read.
std::optional<std::vector<std::string>> CommittedBoard(const std::filesystem::path& file);
// The first cells where two boards in save form differ, as one line (empty when they agree).
std::string BoardDifference(const std::vector<std::string>& want, const std::vector<std::string>& got);
// The path of a scene object from its root, for messages.
std::string PathOf(const engine::GameObject* object);

}  // namespace monkeycheck
