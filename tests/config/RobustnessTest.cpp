// Damaged table files: every prefix of a real file and random byte flips give a clear error, never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include <unistd.h>

#include "config/ConfigLoadTool.h"
#include "config/ConfigManager.h"
#include "config/TestConfigDataConfig.h"
#include "tests/config/LogCapture.h"
#include "tests/config/TestFiles.h"

namespace {

// Loads the bytes as the table their file name says; a table the bytes do not hold must fail as FormatError.
void LoadAsNamedTable(const std::string& name, std::span<const std::uint8_t> bytes) {
    // The table type is a template argument, so a run-time name has to be matched branch by
    // branch. The loaded table is dropped, since callers care just whether loading throws. A new
    // table file needs a branch here, or its name ends in FAIL.
    if (name == "ConstStringDataConfig") ConfigLoadTool::Deserialize<ConstStringDataConfig>(bytes);
    else if (name == "NumberLevelDataConfig") ConfigLoadTool::Deserialize<NumberLevelDataConfig>(bytes);
    else if (name == "ShapeDataConfig") ConfigLoadTool::Deserialize<ShapeDataConfig>(bytes);
    else if (name == "GamePlayCountDataConfig") ConfigLoadTool::Deserialize<GamePlayCountDataConfig>(bytes);
    else if (name == "TreeDataConfig") ConfigLoadTool::Deserialize<TreeDataConfig>(bytes);
    else if (name == "PlanetSizeDataConfig") ConfigLoadTool::Deserialize<PlanetSizeDataConfig>(bytes);
    else if (name == "PropScoreDataConfig") ConfigLoadTool::Deserialize<PropScoreDataConfig>(bytes);
    else if (name == "PlayerRateDataConfig") ConfigLoadTool::Deserialize<PlayerRateDataConfig>(bytes);
    else if (name == "TestConfigDataConfig") ConfigLoadTool::Deserialize<TestConfigDataConfig>(bytes);
    else FAIL() << "no table class " << name;
}

// The two reference files come first, then the compiled tables in whatever order the directory
// gives them.
std::vector<std::filesystem::path> AllTableFiles() {
    std::vector<std::filesystem::path> files{ReferenceFile("NumberLevelDataConfig"), ReferenceFile("PropScoreDataConfig")};
    // An empty name makes CompiledTable give the folder itself. Table files have no extension, so
    // anything with one is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(CompiledTable("")))
        if (entry.path().extension().empty()) files.push_back(entry.path());
    return files;
}

TEST(Robustness, EveryPrefixOfEveryTableFileIsRefusedWithAnOffset) {
    const auto files = AllTableFiles();
    // Two reference files and at least eight compiled ones; without this check an empty folder
    // would leave little to test and still pass.
    ASSERT_GE(files.size(), 10u);
    for (const auto& file : files) {
        const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
        const std::string name = file.filename().string();
        // The whole file must load first, otherwise the refusals of its prefixes would prove
        // nothing.
        ASSERT_NO_THROW(LoadAsNamedTable(name, bytes)) << file;
        // Runs from 0 to size - 1, so a file of 100 bytes gives 100 prefixes, the empty one
        // included. The full length is left out because it has to load.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            const std::span<const std::uint8_t> prefix(bytes.data(), length);
            // ADD_FAILURE is reached when nothing was thrown. An exception of another type is not
            // caught here and fails the test through the framework.
            try {
                LoadAsNamedTable(name, prefix);
                ADD_FAILURE() << name << " accepted its prefix of " << length << " bytes";
            } catch (const nrbf::FormatError& error) {
                // The offset may equal the length, which is where a reader stands when it runs out
                // of input.
                ASSERT_LE(error.Offset(), length) << name << ": " << error.what();
            }
        }
    }
}

// Damage may hit a byte whose new value is still valid, so a loaded table counts as a pass just
// like a FormatError. Any other exception escapes and fails the test.
TEST(Robustness, RandomByteFlipsGiveATableOrAFormatErrorAndNothingElse) {
    LogCapture quiet;
    // A fixed seed repeats the same number sequence on each run. Which file receives which numbers
    // still depends on the directory order.
    std::mt19937 random(20261222);
    for (const auto& file : AllTableFiles()) {
        const std::vector<std::uint8_t> original = ReadFileBytes(file);
        for (int trial = 0; trial < 3000; ++trial) {
            // Each trial starts from a fresh copy, so damage does not pile up over the 3000
            // trials.
            std::vector<std::uint8_t> bytes = original;
            const int flips = 1 + static_cast<int>(random() % 4);
            // The mask lies in 1 to 255 and never is 0, so each flip changes its byte: 0x41 with
            // mask 0x01 becomes 0x40. Two flips may still meet at one position and cancel out.
            for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            try {
                LoadAsNamedTable(file.filename().string(), bytes);
            } catch (const nrbf::FormatError& error) {
                ASSERT_LE(error.Offset(), bytes.size()) << error.what();
            }
        }
    }
}

// A resource folder with the compiled tables, one of them cut short.
class DamagedResources : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that share the temporary folder apart.
        m_Root = std::filesystem::temp_directory_path() / ("orvane-config-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Config");
        // Copies first, damages afterwards, so the build's own tables stay as they are.
        // Overwriting keeps a folder left by an earlier run from making the copy throw.
        for (const auto& entry : std::filesystem::directory_iterator(CompiledTable("")))
            std::filesystem::copy_file(entry.path(), m_Root / "Config" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        // One table is cut to its first 100 bytes and another removed, giving the two kinds of
        // failure the test tells apart.
        std::filesystem::resize_file(m_Root / "Config" / "ShapeDataConfig", 100);
        std::filesystem::remove(m_Root / "Config" / "TreeDataConfig");
        // Has to be read before the root is replaced, since TearDown puts this value back.
        m_Previous = engine::ResourceFiles::Root();
        engine::ResourceFiles::SetRoot(m_Root);
    }
    // ConfigManager is shared by the whole process, so the tables are loaded again at the end. The
    // root must be restored before that, as the damaged folder is gone by then.
    void TearDown() override {
        engine::ResourceFiles::SetRoot(m_Previous);
        std::filesystem::remove_all(m_Root);
        ConfigManager::Instance()->LoadConfig();
    }

    std::filesystem::path m_Root;
    std::filesystem::path m_Previous;
};

TEST_F(DamagedResources, AFailedTableIsLoggedWithItsNameAndOffsetAndTheOthersStillLoad) {
    engine::ResourceFiles::SetRoot(m_Root);
    LogCapture log;
    ConfigManager& tables = *ConfigManager::Instance();
    tables.LoadConfig();
    // An ASSERT, because the lines below index both entries. They also rely on the shape table
    // being loaded before the tree table.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("table ShapeDataConfig failed to load from Config/ShapeDataConfig"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("at byte offset "), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[1].find("table TreeDataConfig failed to load"), std::string::npos) << log.errors[1];
    EXPECT_NE(log.errors[1].find("missing"), std::string::npos) << log.errors[1];

    // A table that failed is left without rows, while an undamaged one is filled by the same
    // LoadConfig call.
    EXPECT_TRUE(tables.ShapeData.GetDataList().empty());
    EXPECT_TRUE(tables.TreeData.GetDataList().empty());
    EXPECT_FALSE(tables.NumberLevelData.GetDataList().empty());
    // Lookups on a table without rows answer their fallbacks.
    EXPECT_EQ(tables.ShapeData.GetShapeByScore(100, {}), ShapeType::One);
    EXPECT_EQ(tables.TreeData.GetTreeIdxByBlockType(BlcokType::Common), 0);
}

// A null stream is answered with an empty optional, not an exception, so callers have to test the
// result before using it.
TEST(Robustness, AStreamOverloadReadsToTheEndAndANullStreamGivesNothing) {
    EXPECT_FALSE(ConfigLoadTool::LoadConfig<PropScoreDataConfig>(nullptr).has_value());
    std::ifstream in(CompiledTable("PropScoreDataConfig"), std::ios::binary);
    const auto table = ConfigLoadTool::LoadConfig<PropScoreDataConfig>(&in);
    ASSERT_TRUE(table.has_value());
    EXPECT_FALSE(table->GetDataList().empty());
}

}  // namespace
