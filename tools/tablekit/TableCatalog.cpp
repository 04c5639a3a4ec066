/*
 * Ties each table class name to a function that compiles a parsed source and serialises the result
 * to file bytes. The entries are template instances held as plain function pointers, so the list
 * is built at compile time.
 */
#include "tools/tablekit/TableCatalog.h"

#include <array>

#include "tools/tablekit/TableCompiler.h"
#include "tools/tablekit/TableWriter.h"

namespace {

template <typename T, bool WithRegions>
std::vector<std::uint8_t> CompileTable(const TsvTable& source) {
    return TableWriter::Write(TableCompiler::Compile<T>(source), WithRegions);
}

template <typename T, bool WithRegions>
constexpr TableCatalog::Table Entry() {
    return {T::kTypeName, WithRegions, &CompileTable<T, WithRegions>};
}

constexpr std::array kTables{
    Entry<ConstStringDataConfig, false>(),   Entry<NumberLevelDataConfig, true>(), Entry<ShapeDataConfig, true>(),
    Entry<GamePlayCountDataConfig, true>(), Entry<TreeDataConfig, false>(),       Entry<PlanetSizeDataConfig, false>(),
    Entry<PropScoreDataConfig, false>(),    Entry<PlayerRateDataConfig, true>(),  Entry<TestConfigDataConfig, false>(),
};

}  // namespace

std::span<const TableCatalog::Table> TableCatalog::Tables() { return kTables; }

// The match is exact, and the pointer aims into the static list, so callers may keep it without
// owning it.
const TableCatalog::Table* TableCatalog::Find(std::string_view name) {
    for (const Table& table : kTables)
        if (table.name == name) return &table;
    return nullptr;
}
