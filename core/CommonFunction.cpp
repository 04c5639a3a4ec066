/*
 * Board, text and table helpers that keep no state of their own; the table lookups read the shared
 * ConfigManager instance. A draw for new blocks or a shape joins two tables: the play count
 * selects a row, and the ids in that row limit the bands in which the score is looked up. The
 * range search needs its boundary list in ascending order.
 */
#include "core/CommonFunction.h"

#include "config/ConfigManager.h"
#include "config/ConfigParse.h"
#include "engine/Log.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"

bool CommonFunction::IsValidTileEntity(TileDef tileEntity, int width, int height) {
    return tileEntity.x >= 0 && tileEntity.x < width && tileEntity.y >= 0 && tileEntity.y < height;
}

int CommonFunction::FindDirIndex(int index, BlockDir dir) { return Grid::FindDirIndex(index, dir); }

std::optional<std::vector<std::uint32_t>> CommonFunction::GetListByStr(const std::string& value) {
    if (value.empty()) return std::nullopt;
    std::vector<std::uint32_t> numbers;
    std::size_t start = 0;
    // The loop ends only after a piece with no ":" behind it, so "5:" yields "5" and then an empty
    // piece. A text without one valid number gives an empty list, not nullopt.
    for (;;) {
        const std::size_t end = value.find(':', start);
        const std::string_view piece = std::string_view(value).substr(start, end == std::string::npos ? end : end - start);
        if (const auto number = ConfigParse::ParseUint(piece))
            numbers.push_back(*number);
        else
            engine::Debug::LogError("GetListByStr ==err value =" + value);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return numbers;
}

int CommonFunction::BinarySearch(const std::vector<std::uint32_t>& list, std::uint32_t value) {
    return BinarySearch(list, 0, static_cast<int>(list.size()) - 1, value);
}

int CommonFunction::BinarySearch(const std::vector<std::uint32_t>& list, int low, int high, std::uint32_t value) {
    if (list.empty()) {
        engine::Debug::LogError("binarySearch arr.Count == 0 ");
        return -1;
    }
    const int count = static_cast<int>(list.size());
    if (low < 0 || high >= count) return -1;
    // On a miss the loop ends with high just below low, at the largest smaller boundary. In {0,
    // 100, 101, 200}, 150 moves low to 2 and 3, then high to 2, so 2 is returned; 250 pushes low
    // to 4 and gives -1.
    while (low <= high) {
        const int mid = (low + high) / 2;
        if (list[mid] > value)
            high = mid - 1;
        else if (list[mid] < value)
            low = mid + 1;
        else
            return mid;
    }
    if (low > count - 1 || high < 0) return -1;
    return high;
}

std::string CommonFunction::GetConstString(std::uint32_t id, EAppLanguage language) {
    const ConstStringData* text = ConfigManager::Instance()->ConstStringData.GetData(id);
    if (text == nullptr) return {};
    return language == EAppLanguage::Chinese ? text->CN : text->EN;
}

std::string CommonFunction::GetSpriteNameByType(std::string_view name, EAppLanguage language) {
    std::string sprite(name);
    if (language == EAppLanguage::Chinese) sprite += "_CN";
    return sprite;
}

std::optional<std::vector<BlockInfo>> CommonFunction::GetBlockInfoByScore(int score, int count, int gamePlayCount) {
    const ConfigManager& tables = *ConfigManager::Instance();
    // The count includes the current game, so the lookup uses the games started before it: the
    // first game, count 1, looks up 0.
    const GamePlayCountData* row = tables.PlayerCountData.GetDataByCount(gamePlayCount - 1);
    if (row == nullptr) return std::nullopt;
    return tables.NumberLevelData.GetBlockInfoByPlayCont(score, count, row->NumberIDs.value_or(std::vector<std::uint32_t>()));
}

ShapeType CommonFunction::GetShapeByScore(int score, std::span<const ShapeType> noShapeType, int gamePlayCount) {
    const ConfigManager& tables = *ConfigManager::Instance();
    const GamePlayCountData* row = tables.PlayerCountData.GetDataByCount(gamePlayCount - 1);
    if (row == nullptr) return ShapeType::One;
    // An absent id list is passed on as an empty one, which names no band.
    return tables.ShapeData.GetShapeByCount(score, row->ShapeIDs.value_or(std::vector<std::uint32_t>()), noShapeType);
}
