// Decoded pictures kept on disk for the next start: read back as kept, and only while their file is unchanged.
#include <chrono>
#include <fstream>
#include <functional>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/sdl/DecodedPictures.h"

namespace sdltest {
namespace {

using engine::DecodedPictures;

// Keeps a small surface through DecodedPictures and loads it back by the path of its source file.
// The fixture gives each test an empty temporary folder, a source file and a 3 x 2 surface, and
// removes them afterwards. Keep must come before Load, because Load answers for the source file as
// it was when kept. A changed source, a shortened kept file or an empty folder path must give a
// null surface.
class DecodedPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        mFolder = std::filesystem::temp_directory_path() / ("orvane-decoded-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder behind, with kept files in
        // it.
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        mFile = mFolder / "picture.png";
        std::ofstream(mFile) << "not really a PNG";
        mPixels = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        // The pitch counts bytes, so a quarter of it is the row step in 32-bit pixels. For i = 4
        // this writes column 1 of row 1 with 0x50A0F140.
        for (int i = 0; i < 6; ++i) static_cast<Uint32*>(mPixels->pixels)[i % 3 + (i / 3) * (mPixels->pitch / 4)] = 0x10203040u * (i + 1);
    }
    void TearDown() override {
        SDL_FreeSurface(mPixels);
        std::filesystem::remove_all(mFolder);
    }
    std::filesystem::path mFolder, mFile;
    SDL_Surface* mPixels = nullptr;
    const DecodedPictures::Notes mNotes{0.1f, 0.2f, 0.9f, 0.8f, 0, 0, 1, 1};
};

TEST_F(DecodedPicturesTest, KeptPixelsAndNotesAreReadBackAsTheyWere) {
    const DecodedPictures kept(mFolder / "kept");
    ASSERT_TRUE(kept.Keep(mFile, *mPixels, mNotes));
    DecodedPictures::Notes notes{};
    SDL_Surface* read = kept.Load(mFile, notes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->w, 3);
    EXPECT_EQ(read->h, 2);
    // Each surface is walked by its own pitch, since their rows may be padded differently.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(static_cast<Uint32*>(read->pixels)[x + y * (read->pitch / 4)],
                      static_cast<Uint32*>(mPixels->pixels)[x + y * (mPixels->pitch / 4)]);
    EXPECT_EQ(notes, mNotes);
    SDL_FreeSurface(read);
}

TEST_F(DecodedPicturesTest, NothingIsReadForAChangedFileABrokenKeptFileOrNoFolder) {
    const DecodedPictures kept(mFolder / "kept");
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the file was written again", [&] { std::filesystem::last_write_time(mFile, std::filesystem::last_write_time(mFile) + std::chrono::seconds(5)); }},
        {"the file grew", [&] { std::ofstream(mFile, std::ios::app) << "!"; }},
        {"the kept file lost its end", [&] {
             for (const auto& entry : std::filesystem::directory_iterator(mFolder / "kept")) std::filesystem::resize_file(entry.path(), std::filesystem::file_size(entry.path()) - 4);
         }},
    };
    for (const auto& test : cases) {
        // Opening without append truncates, so the "!" of an earlier case is gone before the
        // picture is kept again.
        std::ofstream(mFile) << "not really a PNG";
        ASSERT_TRUE(kept.Keep(mFile, *mPixels, mNotes)) << test.name;
        test.change();
        DecodedPictures::Notes notes{};
        EXPECT_EQ(kept.Load(mFile, notes), nullptr) << test.name;
    }
    DecodedPictures::Notes notes{};
    // The braces matter: with parentheses this line would declare a function.
    const DecodedPictures none{std::filesystem::path()};
    EXPECT_FALSE(none.Keep(mFile, *mPixels, mNotes));
    EXPECT_EQ(none.Load(mFile, notes), nullptr);
}

}  // namespace
}  // namespace sdltest
