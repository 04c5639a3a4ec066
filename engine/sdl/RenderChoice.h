#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// How a window's frames are drawn, chosen from what the machine offers before any renderer is made: OpenGL
// that rasterises on the CPU would draw every frame whole, and merely asking it loads a driver of tens of MiB.
class RenderChoice {
public:
    enum class Asked { Automatic, Software, Accelerated };
    enum class Way {
        Software,     // SDL's own drawing, straight into the window
        Accelerated,  // the renderer SDL picks, kept whatever it renders on
        Probe,        // the renderer SDL picks, unless it turns out to render on the CPU
    };
    struct Machine {
        bool softwareGlRequested = false;  // LIBGL_ALWAYS_SOFTWARE says so
        bool driverPinned = false;         // SDL's choice of render driver is set
        std::vector<std::string> renderDrivers;  // the kernel drivers of the render devices this user may open
        bool nvidia = false;               // the proprietary driver's device is there
        bool cpuGlNoted = false;           // a recent start on these devices found OpenGL rendering on the CPU
    };

    static Way For(Asked asked, const Machine& machine);
    // Render devices whose driver has no GPU behind it: OpenGL on them rasterises on the CPU.
    static bool CpuOnly(const std::string& driver);
    // This machine, as far as the environment, the device files and the note (when given) tell.
    static Machine ThisMachine(const std::filesystem::path& note = {});
    // Notes, for the next starts, whether OpenGL on the machine's devices rendered on the CPU.
    static void Note(const std::filesystem::path& note, const Machine& machine, bool cpuGl);
    // A note this old is not trusted: a driver may have come since.
    static constexpr std::chrono::hours kNoteLife{24 * 7};

private:
    // The machine's devices, as the note names them.
    static std::string Devices(const Machine& machine);
};

}  // namespace engine
