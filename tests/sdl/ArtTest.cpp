// The painted pictures the game loads by name: present, at their sizes, and telling levels apart.
#include "SdlTestSupport.h"

namespace sdltest {
namespace {

Picture Load(const std::string& name) {
    return Picture::Load(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / (name + ".png"));
}

TEST(ArtTest, EveryPictureIsPaintedAtItsSize) {
    struct Expected {
        std::string name;
        int width, height;
    };
    std::vector<Expected> expected = {
        {"bomb_cir", 180, 180},      {"bomb_ultimate", 180, 180},   {"bomb_ver", 180, 180},
        {"bomb_hor", 180, 180},      {"link_right", 80, 40},        {"link_down", 40, 80},
        {"link_frame_right", 96, 56}, {"link_frame_down", 56, 96},  {"link_break", 120, 120},
        {"cell_bg", 200, 200},       {"cell_highlight", 200, 200},  {"board_bg", 520, 520},
        {"bg", 270, 480},            {"trail", 256, 64},            {"fx_merge", 300, 300},
        {"fx_blast_circle", 600, 600}, {"fx_blast_line", 1080, 200}, {"fx_star", 64, 64},
        {"white", 8, 8},             {"finger", 128, 128},          {"planet", 800, 800},
        {"button_round", 160, 160},  {"button_wide", 400, 140},     {"panel", 600, 400},
        {"prop_number", 160, 160},   {"prop_direction", 160, 160},
    };
    for (int level = 1; level <= 15; ++level) expected.push_back({"number_" + std::to_string(level), 180, 180});
    // A tree for every template index the tree table names.
    for (int index = 0; index < 12; ++index) expected.push_back({"tree_" + std::to_string(index), 96, 128});
    for (const Expected& e : expected) {
        const Picture picture = Load(e.name);
        ASSERT_FALSE(picture.empty()) << e.name << " was not painted";
        EXPECT_EQ(picture.width, e.width) << e.name;
        EXPECT_EQ(picture.height, e.height) << e.name;
    }
}

TEST(ArtTest, BlockFacesAreOpaqueWithClearCornersAndDistinctColours) {
    std::vector<Rgb> faces;
    for (int level = 1; level <= 15; ++level) {
        const Picture block = Load("number_" + std::to_string(level));
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block.AlphaAt(90, 40), 255) << level;
        EXPECT_EQ(block.AlphaAt(1, 1), 0) << level;
        // Above the number: the face's own colour.
        faces.push_back(block.Mean(60, 30, 60, 14));
    }
    // The four common levels are far apart; every level differs from every other.
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b)
            EXPECT_GT(Distance(faces[a], faces[b]), a < 4 && b < 4 ? 60 : 12) << "levels " << a + 1 << " and " << b + 1;
}

}  // namespace
}  // namespace sdltest
