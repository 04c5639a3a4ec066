/*
 * Builds the table of board diagonals once, during static initialisation, and fills values into
 * text patterns.
 */
#include "rules/GlobalConst.h"

namespace {

std::vector<std::vector<int>> BuildScanMapIndex() {
    std::vector<std::vector<int>> diagonals(GlobalConst::MAP_WIDE + GlobalConst::MAP_HIGHT - 1);
    for (int index = 0; index < GlobalConst::MAP_WIDE * GlobalConst::MAP_HIGHT; ++index) {
        const int x = index % GlobalConst::MAP_WIDE;
        const int y = index / GlobalConst::MAP_WIDE;
        // Cell 7 has x = 2 and y = 1 and goes to diagonal 3; the rising loop keeps each list
        // ascending.
        diagonals[x + y].push_back(index);
    }
    return diagonals;
}

}  // namespace

const std::vector<std::vector<int>> GlobalConst::SCANMAPINDEX = BuildScanMapIndex();

std::string GlobalConst::FillIn(std::string pattern, const std::string& value) {
    if (const std::size_t at = pattern.find("{0}"); at != std::string::npos) pattern.replace(at, 3, value);
    return pattern;
}
