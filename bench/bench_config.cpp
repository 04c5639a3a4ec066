// Loading the eight tables: from the resource files as start-up does, and from bytes already in memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "config/ConfigLoadTool.h"
#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// Each pass calls LoadConfig on the one shared ConfigManager, so later passes run on a manager
// that has already loaded its tables. The resource root is set once, outside the timed loop.
void BM_LoadAllTablesFromResources(benchmark::State& state) {
    engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
    for (auto _ : state) {
        ConfigManager::Instance()->LoadConfig();
        // Reading a size from the loaded data keeps the result in use, so the compiler cannot
        // treat it as unneeded.
        benchmark::DoNotOptimize(ConfigManager::Instance()->ConstStringData.GetDataList().size());
    }
}
BENCHMARK(BM_LoadAllTablesFromResources)->Unit(benchmark::kMicrosecond);

// Builds the path from the resource folder directly, so it does not depend on SetRoot having run.
// A file that cannot be opened gives an empty vector and no error.
std::vector<std::uint8_t> TableBytes(std::string_view table) {
    std::ifstream in(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Config" / table, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_DeserializeAllTablesFromMemory(benchmark::State& state) {
    // The files are read before the loop, which leaves disk access out of the measured time.
    const auto texts = TableBytes(ConstStringDataConfig::kTypeName);
    const auto levels = TableBytes(NumberLevelDataConfig::kTypeName);
    const auto shapes = TableBytes(ShapeDataConfig::kTypeName);
    const auto counts = TableBytes(GamePlayCountDataConfig::kTypeName);
    const auto trees = TableBytes(TreeDataConfig::kTypeName);
    const auto planet = TableBytes(PlanetSizeDataConfig::kTypeName);
    const auto props = TableBytes(PropScoreDataConfig::kTypeName);
    const auto rates = TableBytes(PlayerRateDataConfig::kTypeName);
    for (auto _ : state) {
        // Each decoded table is a temporary that nothing else uses; DoNotOptimize stops the
        // compiler from dropping the work.
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<ConstStringDataConfig>(texts));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<NumberLevelDataConfig>(levels));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<ShapeDataConfig>(shapes));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<GamePlayCountDataConfig>(counts));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<TreeDataConfig>(trees));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<PlanetSizeDataConfig>(planet));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<PropScoreDataConfig>(props));
        benchmark::DoNotOptimize(ConfigLoadTool::Deserialize<PlayerRateDataConfig>(rates));
    }
    const std::size_t total = texts.size() + levels.size() + shapes.size() + counts.size() + trees.size() + planet.size() +
                              props.size() + rates.size();
    // The benchmark library expects the bytes of the whole run, not of one pass: 3 passes over
    // 1000 bytes report 3000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
BENCHMARK(BM_DeserializeAllTablesFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace
