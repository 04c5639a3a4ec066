// The board view's save: one text per cell and the revive flag, and the repairs made when reading them back.
#include <array>

#include "board/BoardMessages.h"
#include "board/GameDrawManager.h"
#include "config/ConfigParse.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"
#include "progression/GameTreeManager.h"

namespace {

// The number in the key is the position in the list handed to SaveMapData, and GetMapData returns
// the same number as the block's index, so the order of the cells must not change between saving
// and loading.
std::string CellKey(int index) { return GlobalConst::FillIn(GameDrawManager::key_mapdata, index); }

// Works as a range check, so the kinds must stay contiguous between these two; a kind added after
// UltimateBomb would be saved but dropped on loading.
bool KnownKind(int kind) { return kind >= static_cast<int>(BlcokType::Common) && kind <= static_cast<int>(BlcokType::UltimateBomb); }

// A level the record can hold; a Common block shows a number, so it needs one of at least 1.
bool PossibleLevel(int level, int kind) {
    // 255 is the most the record's 8-bit level holds: without the bound a saved 256 would be cast
    // to level 0.
    return level >= 0 && level <= 255 && (kind != static_cast<int>(BlcokType::Common) || level >= 1);
}

// The one saved cell text as a record, or nothing (logged) when it cannot stand on the board.
std::optional<BlockInfo> ReadCell(int index, const std::string& text) {
    std::vector<std::int32_t> numbers;
    try {
        numbers = ConfigParse::ToIntList(text, ',');
    } catch (const ConfigParseError&) {
        engine::Debug::LogError("saved cell " + std::to_string(index) + " dropped, not numbers: \"" + text + "\"");
        return std::nullopt;
    }
    // A cell without numbers was empty when saved, which is no damage, so it is not logged.
    if (numbers.empty()) return std::nullopt;
    if (numbers.size() != 3) {
        engine::Debug::LogError("saved cell " + std::to_string(index) + " dropped, not level,kind,links: \"" + text + "\"");
        return std::nullopt;
    }
    const int level = numbers[0], kind = numbers[1];
    if (!KnownKind(kind) || !PossibleLevel(level, kind)) {
        engine::Debug::LogError("saved cell " + std::to_string(index) + " dropped, impossible level or kind: \"" + text + "\"");
        return std::nullopt;
    }
    BlockInfo record;
    record.mLevel = static_cast<std::uint8_t>(level);
    record.mType = static_cast<BlcokType>(kind);
    // The link bits are taken as read; whether a partner answers them can be judged only when all
    // cells are read, which GetMapData does.
    record.SetDir(numbers[2]);
    return record;
}

}  // namespace

void GameDrawManager::SaveMapData() {
    engine::Debug::Log("保存数据");
    SaveMapData(mapList);
    SaveRevive();
}

void GameDrawManager::SaveMapData(const std::vector<LevelTile*>& alltile) {
    const std::vector<std::string> texts = AllBlockInfoToString(alltile);
    // Empty cells are written too, as empty texts, so a block saved earlier in a cell does not
    // come back after the cell was emptied.
    for (std::size_t n = 0; n < texts.size(); ++n) engine::PlayerPrefs::SetString(CellKey(static_cast<int>(n)), texts[n]);
}

std::vector<std::string> GameDrawManager::AllBlockInfoToString(const std::vector<LevelTile*>& alltile) const {
    MapsInfo cells{};
    // All records are gathered before the first text is made, because a link is checked against a
    // partner that may come later in the list.
    for (std::size_t i = 0; i < alltile.size() && i < cells.size(); ++i) cells[i] = alltile[i]->info();
    std::vector<std::string> texts;
    texts.reserve(alltile.size());
    for (std::size_t i = 0; i < alltile.size(); ++i) {
        const BlockInfo* record = alltile[i]->info();
        // A sequence may stop half-way through breaking a pair (the break-link sweep unlinks one block a step):
        // a link is written only while both blocks hold it, so the saved board never needs a repair.
        const bool linked = record && record->mDir != 0 && i < cells.size() && Grid::LinkStands(cells, static_cast<int>(i));
        // Level 3, kind value 1 and link bits 2 give "3,1,2", or "3,1,0" when the partner no
        // longer holds the link.
        texts.push_back(record ? std::to_string(record->mLevel) + "," + std::to_string(static_cast<int>(record->mType)) + "," +
                                     std::to_string(linked ? record->mDir : 0)
                               : std::string());
    }
    return texts;
}

std::vector<std::shared_ptr<BlockInfo>> GameDrawManager::AllBlockInfo(const std::vector<LevelTile*>& alltile) const {
    std::vector<std::shared_ptr<BlockInfo>> records;
    records.reserve(alltile.size());
    // The records are shared, not copied, so a later change to a block shows in this list; empty
    // cells keep their place as null.
    for (const LevelTile* cell : alltile) records.push_back(cell->sharedInfo());
    return records;
}

void GameDrawManager::SaveRevive() { engine::PlayerPrefs::SetInt(key_mapdataRevive, canRevive ? 1 : 0); }

// A store without the entry reads as 1, so a revive is available until a 0 has been saved.
bool GameDrawManager::GetRevive() const { return engine::PlayerPrefs::GetInt(key_mapdataRevive, 1) == 1; }

std::vector<GenerateData> GameDrawManager::GetMapData(int count) const {
    std::array<std::optional<BlockInfo>, 25> cells;
    // A count of 30 reads 25 cells and a negative count reads none.
    const int read = std::clamp(count, 0, static_cast<int>(cells.size()));
    for (int i = 0; i < read; ++i) cells[i] = ReadCell(i, engine::PlayerPrefs::GetString(CellKey(i), ""));
    MapsInfo saved{};
    // These pointers lead into cells, so a repair made there is seen through saved as well.
    for (int i = 0; i < read; ++i) saved[i] = cells[i] ? &*cells[i] : nullptr;
    std::array<bool, 25> broken{};
    // Every link is judged before any is cleared, so the outcome does not depend on the order in
    // which cells are repaired.
    for (int i = 0; i < read; ++i) broken[i] = cells[i] && cells[i]->mDir != 0 && !Grid::LinkStands(saved, i);
    std::vector<GenerateData> result;
    for (int i = 0; i < read; ++i) {
        if (!cells[i]) continue;
        if (broken[i]) {
            engine::Debug::LogError("saved cell " + std::to_string(i) + " unlinked, link bits " + std::to_string(cells[i]->mDir) +
                                    " have no partner");
            // Only the link is given up; the block keeps its level and kind and stays on the
            // board.
            cells[i]->SetDir(0);
        }
        GenerateData block;
        block.index = i;
        block.mBlcokInfo = *cells[i];
        result.push_back(block);
    }
    return result;
}

void GameDrawManager::OnResumeInitBlock(const MessageContent& content) {
    const OnAnimationScope counted;
    // Content without a board places no blocks, but the flags are still reset and the finish event
    // still goes out.
    if (const auto* board = ContentAt<std::vector<GenerateData>>(content, 0)) GenerageBlockTile(*board);
    canRevive = GetRevive();
    TipNewRecord = true;
    scoredouble = 1;
    if (GameTreeManager* trees = GameTreeManager::Instance()) trees->ResumeInitTree(-1);
    // Raised last, so listeners find the blocks placed and canRevive already read back.
    eventResumeInitBlockFinish().Invoke();
}
