// How the window's frames are drawn: chosen from the machine before any renderer is made, and an OpenGL that
// turns out to render on the CPU noted, so that the next start does not load it.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/sdl/RenderChoice.h"

namespace sdltest {
namespace {

using engine::RenderChoice;
using Asked = RenderChoice::Asked;
using Way = RenderChoice::Way;

// The rows fix an order of precedence. What is asked for outright wins over the machine; then the
// player's choice of SDL's driver, even when OpenGL is told to use the CPU; then that setting or
// the note, either of which rules out a probe. Only after these do the devices count, and one
// driver that is not virtual is enough to probe.
TEST(RenderChoiceTest, OpenGlIsAskedOnlyWhereAGpuMayRender) {
    const struct {
        const char* name;
        Asked asked;
        RenderChoice::Machine machine;
        Way way;
    } cases[] = {
        {"no render device", Asked::Automatic, {}, Way::Software},
        {"a GPU's render device", Asked::Automatic, {false, false, {"i915"}}, Way::Probe},
        {"only a virtual device", Asked::Automatic, {false, false, {"vgem", "vkms"}}, Way::Software},
        {"a virtual device beside a GPU", Asked::Automatic, {false, false, {"vkms", "amdgpu"}}, Way::Probe},
        {"a device of a driver not known", Asked::Automatic, {false, false, {"unknown"}}, Way::Probe},
        {"the proprietary driver, no render node", Asked::Automatic, {false, false, {}, true}, Way::Probe},
        {"a GPU's device on which OpenGL rendered on the CPU lately", Asked::Automatic, {false, false, {"i915"}, false, true},
         Way::Software},
        {"OpenGL told to render on the CPU", Asked::Automatic, {true, false, {"i915"}}, Way::Software},
        {"SDL's driver chosen by the player", Asked::Automatic, {true, true, {}}, Way::Accelerated},
        {"software asked for", Asked::Software, {false, true, {"i915"}}, Way::Software},
        {"acceleration asked for", Asked::Accelerated, {true, false, {}}, Way::Accelerated},
    };
    for (const auto& test : cases) EXPECT_EQ(RenderChoice::For(test.asked, test.machine), test.way) << test.name;
}

TEST(RenderChoiceTest, TheNoteHoldsForTheSameDevicesForAWeek) {
    namespace fs = std::filesystem;
    // The process id keeps test runs side by side off each other's note. Nothing here makes the
    // folder, so the test relies on Note to do it.
    const fs::path note = fs::temp_directory_path() / ("orvane-drawing-note-" + std::to_string(::getpid())) / "drawing";
    const RenderChoice::Machine here = RenderChoice::ThisMachine();
    // The rows share one file and run in order: the note on other devices is written straight into
    // the folder that the row before it left behind.
    const struct {
        const char* name;
        std::function<void()> write;
        bool noted;
    } cases[] = {
        {"no note", [&] { fs::remove(note); }, false},
        {"noted on these devices", [&] { RenderChoice::Note(note, here, true); }, true},
        {"noted on other devices", [&] { std::ofstream(note) << "nvidia amdgpu\n"; }, false},
        {"noted too long ago", [&] {
             // The note is written properly first and then only its file time is moved back, an
             // hour past the limit, so age is the one thing that can make it invalid.
             RenderChoice::Note(note, here, true);
             fs::last_write_time(note, fs::file_time_type::clock::now() - RenderChoice::kNoteLife - std::chrono::hours(1));
         }, false},
        {"forgotten: OpenGL rendered on a GPU", [&] {
             // A note has to exist before the second call, or the row would pass with nothing
             // taken back.
             RenderChoice::Note(note, here, true);
             RenderChoice::Note(note, here, false);
         }, false},
    };
    for (const auto& test : cases) {
        test.write();
        EXPECT_EQ(RenderChoice::ThisMachine(note).cpuGlNoted, test.noted) << test.name;
    }
    fs::remove_all(note.parent_path());
}

class RenderProbeTest : public SdlTest {};

TEST_F(RenderProbeTest, AProbedOpenGlThatRendersOnTheCpuEndsInSoftwareDrawingAndIsNoted) {
    const std::filesystem::path note = mFolder / "drawing";
    engine::SdlBackend::Options options{270, 480, "test", false, false};
    options.hidden = true;
    // A made-up machine with a GPU's device leads the automatic choice to probe, whatever hardware
    // the test really runs on.
    options.machine = RenderChoice::Machine{false, false, {"i915"}};
    options.drawingNote = note;
    mBackend = std::make_unique<engine::SdlBackend>(options);
    ASSERT_TRUE(mBackend->ok()) << mBackend->error();
    mLoop = std::make_unique<engine::Engine>(*mBackend);
    // Only a display whose OpenGL renders on the CPU can show the fallback. On a GPU the probe
    // rightly keeps OpenGL, and the rest does not apply.
    if (!mBackend->drawsInSoftware()) GTEST_SKIP() << "this display's OpenGL draws on a GPU";
    // The note is there once the back end is made, before any frame is presented.
    EXPECT_TRUE(std::filesystem::exists(note));
    AddRect(Layer("UIRoot"), {0, 0}, {400, 400}, {1, 0, 0, 1});
    const Picture frame = Render();
    ASSERT_FALSE(frame.empty());
    // The middle of the 270 x 480 window, well inside the rectangle, so the colour must be exact.
    EXPECT_EQ(frame.At(135, 240), (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace sdltest
