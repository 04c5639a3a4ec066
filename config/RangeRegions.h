#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/CommonFunction.h"

// The boundary list of a range table: min and max of each searched row, in row order, as unsigned numbers.
// It is built on the first lookup and kept while the lookups search the same selection of rows.
class RangeRegions {
public:
    // The index, within `rows`, of the row whose range holds the value (a value in a gap between two rows
    // selects the lower one), or -1 when the value lies below or above every boundary. `bounds` gives a
    // row's (min, max); `selection` names the rows searched, so another selection rebuilds the list.
    template <typename Row, typename Bounds>
    int RowOf(const std::vector<const Row*>& rows, const std::vector<std::uint32_t>& selection, std::uint32_t value,
              Bounds bounds) {
        if (!mBuilt || m_Selection != selection) {
            m_Regions.clear();
            for (const Row* row : rows) {
                const auto [low, high] = bounds(*row);
                m_Regions.push_back(static_cast<std::uint32_t>(low));
                m_Regions.push_back(static_cast<std::uint32_t>(high));
            }
            m_Selection = selection;
            mBuilt = true;
        }
        const int position = CommonFunction::BinarySearch(m_Regions, value);
        return position < 0 ? -1 : position / 2;
    }

    // The boundary list of the last lookup.
    const std::vector<std::uint32_t>& Regions() const { return m_Regions; }

private:
    std::vector<std::uint32_t> m_Regions;
    std::vector<std::uint32_t> m_Selection;
    bool mBuilt = false;
};
