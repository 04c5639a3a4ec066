#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Resources.h"

namespace {

// A small resource tree: a file found by its bare name, one only by an extension, one in a nested
// folder, and a folder named as a file with an extension would be.
class ResourceFilesTest : public testing::Test {
protected:
    void SetUp() override {
        m_Root = std::filesystem::temp_directory_path() / ("orvane-resource-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Config");
        std::filesystem::create_directories(m_Root / "Prefabs" / "UI" / "Panel.bytes");
        std::filesystem::create_directories(m_Root / "Image" / "Deep");
        for (const char* file : {"Config/Table", "Prefabs/UI/Hud.json", "Prefabs/UI/Panel.json", "Image/Deep/block_3.png"})
            std::ofstream(m_Root / file) << "x";
        m_Previous = engine::ResourceFiles::Root();
    }
    void TearDown() override {
        engine::ResourceFiles::SetRoot(m_Previous);
        std::filesystem::remove_all(m_Root);
    }

    std::filesystem::path m_Root;
    std::filesystem::path m_Previous;
};

TEST_F(ResourceFilesTest, AFixedRootFindsWhatTheFileSystemFinds) {
    const std::vector<std::string> json = {"", ".bytes", ".json", ".txt"};
    const std::vector<std::string> picture = {".png", ""};
    const struct {
        std::string path;
        std::vector<std::string> extensions;
    } cases[] = {
        {"Config/Table", json},            // the bare name
        {"Prefabs/UI/Hud", json},          // the third extension
        {"Prefabs/UI/Panel", json},        // a folder "Panel.bytes" is passed over for "Panel.json"
        {"Image/Deep/block_3", picture},   // a nested folder
        {"Image/./Deep/block_3", picture}, // a path not in its plainest form
        {"Image/block_3", picture},        // missing
        {"Prefabs/UI", json},              // a folder, not a file
        {"../Config/Table", json},         // outside the root
    };
    for (const auto& test : cases) {
        engine::ResourceFiles::SetRoot(m_Root);
        const auto asked = engine::ResourceFiles::Find(test.path, test.extensions);
        engine::ResourceFiles::SetFixedRoot(m_Root);
        const auto listed = engine::ResourceFiles::Find(test.path, test.extensions);
        EXPECT_EQ(listed.has_value(), asked.has_value()) << test.path;
        if (listed && asked) {
            EXPECT_TRUE(std::filesystem::equivalent(*listed, *asked)) << test.path;
        }
    }
    engine::ResourceFiles::SetFixedRoot(m_Root);
    EXPECT_EQ(engine::ResourceFiles::ReadText("Prefabs/UI/Hud"), "x");
}

TEST_F(ResourceFilesTest, SettingARootAgainAsksTheFileSystem) {
    engine::ResourceFiles::SetFixedRoot(m_Root);
    std::ofstream(m_Root / "Config" / "Later") << "y";
    EXPECT_FALSE(engine::ResourceFiles::Find("Config/Later", {""}));
    engine::ResourceFiles::SetRoot(m_Root);
    EXPECT_TRUE(engine::ResourceFiles::Find("Config/Later", {""}));
}

}  // namespace
