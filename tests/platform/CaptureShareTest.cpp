// A capture answers every caller once, a frame after it read the screen; a share saves the picture where the
// desktop keeps pictures, copies the text and says where the picture went.
#include <fstream>

#include "platform/NativeShare.h"
#include "platform/ScreenShotTool.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/LogLines.h"

namespace {

// Width and height from a PNG file's header; 0 x 0 when it is none.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    // The 24 bytes cover the 8-byte signature, the length and type of the first chunk (4 bytes
    // each), then width at offset 16 and height at 20. A shorter file makes the read fail and
    // gives 0 x 0.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 2 give 258 on any
    // machine.
    auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    return {be32(16), be32(20)};
}

// Width and height differ so that swapping them would be noticed in the saved file; the buffer
// holds three bytes for each of the six pixels.
std::shared_ptr<const ScreenPicture> SmallPicture() {
    auto picture = std::make_shared<ScreenPicture>();
    picture->width = 3;
    picture->height = 2;
    picture->rgb.assign(3 * 2 * 3, 200);
    return picture;
}

}  // namespace

TEST_F(DesktopTest, TwoCapturesInOneFrameEachAnswerOnceAFrameAfterTheRead) {
    ScreenShotTool* tool = ScreenShotTool::Instance();
    std::vector<std::pair<int, std::uint64_t>> answers;
    // Each answer keeps the picture's width, or -1 for no picture, with the frame number at which
    // it came.
    tool->TakeScreenShot([&](std::shared_ptr<const ScreenPicture> pic) { answers.push_back({pic ? pic->width : -1, engine::Time::frameCount()}); });
    tool->TakeScreenShot([&](std::shared_ptr<const ScreenPicture> pic) { answers.push_back({pic ? pic->width : -1, engine::Time::frameCount()}); });
    const std::uint64_t asked = engine::Time::frameCount();
    EXPECT_TRUE(answers.empty());
    Run(1);
    EXPECT_TRUE(answers.empty()) << "the picture is read at the end of the frame and handed over a frame later";
    EXPECT_EQ(pictures().reads, 1) << "one read serves both";
    Run(3);
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& [width, frame] : answers) {
        EXPECT_EQ(width, 4);
        // Asked at frame n, both answers carry n + 2: one frame goes by for the read and the next
        // delivers the picture.
        EXPECT_EQ(frame, asked + 2);
    }
    // The tool is idle again but keeps the last picture and the path, which can still be read
    // after the callbacks.
    EXPECT_EQ(tool->State, EScreenShotState::None);
    EXPECT_EQ(tool->ScreenShotPic->height, 2);
    EXPECT_EQ(tool->TexPath, (folder / "screenShot.png").string());

    pictures().hasFrame = false;
    int empty = 0;
    // A null picture adds 1 and a real one 100, so a total of 1 proves a single call without a
    // picture.
    tool->TakeScreenShot([&](std::shared_ptr<const ScreenPicture> pic) { empty += pic ? 100 : 1; });
    Run(4);
    EXPECT_EQ(empty, 1) << "headless: called back once, with no picture";
}

TEST_F(DesktopTest, AShareSavesThePngInThePicturesFolderCopiesTheTextAndSaysWhere) {
    const auto pictures_dir = folder / "Pictures";
    // The folder is made before it is named in the environment; the user-dirs test below shows
    // that a configured folder that is missing is passed over.
    std::filesystem::create_directories(pictures_dir);
    ScopedEnv xdg("XDG_PICTURES_DIR", pictures_dir.c_str());
    ScreenRecorder screens;
    LogLines quiet;
    std::vector<bool> answers;
    // The return value says at once that the share was accepted, while the callback waits for the
    // next frame.
    EXPECT_TRUE(NativeShare::Share(SmallPicture(), "I scored 4096", [&](bool shared) { answers.push_back(shared); }));
    EXPECT_TRUE(NativeShare::Share(SmallPicture(), "again", [&](bool shared) { answers.push_back(shared); }));
    EXPECT_TRUE(answers.empty()) << "the answer comes on the next frame";
    Run(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(pictures_dir)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 2u) << "a second share in the same second gets its own name";
    // Directory order is unspecified, so the checks apply to both files and do not depend on which
    // was saved first.
    for (const auto& file : files) {
        EXPECT_EQ(PngSize(file), (std::pair<int, int>{3, 2}));
        EXPECT_TRUE(file.filename().string().starts_with("orvane-match-"));
    }
    // Each share replaces the clipboard text, so only the second one remains, whereas each leaves
    // its own hint.
    EXPECT_EQ(pictures().clipboard, "again");
    ASSERT_EQ(screens.hints.size(), 2u);
    EXPECT_NE(screens.hints[0].find(".png"), std::string::npos);

    EXPECT_FALSE(NativeShare::Share(nullptr, "nothing", [&](bool shared) { answers.push_back(shared); }));
    Run(1);
    // The two earlier answers were true, so a false at the back can only come from this call: a
    // refused share still calls back.
    EXPECT_EQ(answers.back(), false);
    EXPECT_EQ(quiet.lines.back(), "NativeShare: no picture to share");
}

TEST_F(DesktopTest, ThePicturesFolderComesFromUserDirsElseTheDataFolder) {
    const auto home = folder / "home";
    std::filesystem::create_directories(home / ".config");
    std::filesystem::create_directories(home / "Bilder");
    // Both variables are removed so that the lookup has to reach .config/user-dirs.dirs under
    // HOME, whatever the machine running the test has set.
    ScopedEnv noXdg("XDG_PICTURES_DIR", nullptr);
    ScopedEnv noConfig("XDG_CONFIG_HOME", nullptr);
    ScopedEnv homeVar("HOME", home.c_str());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // NextFile reads it. The comment and the desktop entry check that other lines are skipped.
    std::ofstream(home / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                   << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(NativeShare::NextFile().parent_path(), home / "Bilder");
    // The home folder does exist, so it is turned down for being home and not for being missing.
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
    EXPECT_EQ(NativeShare::NextFile().parent_path(), folder) << "a pictures folder set to home means none";
    // The setting written next is the one that worked at first; only the removed folder makes the
    // result differ.
    std::filesystem::remove_all(home / "Bilder");
    std::ofstream(home / ".config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(NativeShare::NextFile().parent_path(), folder) << "a folder that does not exist";
}
