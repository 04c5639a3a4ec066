/*
 * Picks software or accelerated drawing from facts gathered before a renderer exists. ThisMachine
 * collects the environment, the device files and an earlier note into a Machine, and For turns
 * that and the request into a Way. Note stores a finding that OpenGL rendered on the CPU, which a
 * later ThisMachine believes only while it is recent and the devices are the same.
 */
#include "engine/sdl/RenderChoice.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <SDL.h>

namespace engine {

// The order of the tests is their rank: an explicit request beats a pinned driver, which beats the
// environment's wish for software OpenGL, and the devices are looked at last.
RenderChoice::Way RenderChoice::For(Asked asked, const Machine& machine) {
    if (asked == Asked::Software) return Way::Software;
    // Asked for, or SDL's driver chosen by the player: what SDL makes is kept.
    if (asked == Asked::Accelerated || machine.driverPinned) return Way::Accelerated;
    if (machine.softwareGlRequested) return Way::Software;
    // One real driver is enough: vgem alone leads to Software, vgem beside i915 to Probe unless
    // the note speaks against it.
    const bool gpu = machine.nvidia || std::any_of(machine.renderDrivers.begin(), machine.renderDrivers.end(),
                                                   [](const std::string& driver) { return !CpuOnly(driver); });
    return gpu && !machine.cpuGlNoted ? Way::Probe : Way::Software;
}

bool RenderChoice::CpuOnly(const std::string& driver) {
    // Virtual devices that share buffers or show them, without rendering.
    for (const char* virtualDevice : {"vgem", "vkms"})
        if (driver == virtualDevice) return true;
    return false;
}

// The nvidia device with an i915 render device gives "nvidia i915" and a line end. This text is
// both written and compared, so changing its form makes existing notes mismatch.
std::string RenderChoice::Devices(const Machine& machine) {
    std::string devices = machine.nvidia ? "nvidia" : "";
    for (const std::string& driver : machine.renderDrivers) devices += " " + driver;
    return devices + "\n";
}

// A finding of no CPU rendering deletes the note. File errors are ignored, as a note that could
// not be written only means that the next start has none to go by.
void RenderChoice::Note(const std::filesystem::path& note, const Machine& machine, bool cpuGl) {
    std::error_code ec;
    if (!cpuGl) {
        std::filesystem::remove(note, ec);
        return;
    }
    std::filesystem::create_directories(note.parent_path(), ec);
    std::ofstream(note, std::ios::trunc) << Devices(machine);
}

RenderChoice::Machine RenderChoice::ThisMachine(const std::filesystem::path& note) {
    Machine machine;
    const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    // Set but empty, "0" and "false" in any case all count as not requested.
    machine.softwareGlRequested =
        software && *software && std::strcmp(software, "0") != 0 && SDL_strcasecmp(software, "false") != 0;
    const char* pinned = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    machine.driverPinned = pinned && *pinned;
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    // With the error code, a missing /dev/dri yields an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        // A device this user cannot both read and write is left out.
        if (name.rfind("renderD", 0) != 0 || access(entry.path().c_str(), R_OK | W_OK) != 0) continue;
        // An unknown driver counts as a GPU: probing costs a start, missing one costs every frame.
        std::error_code linkError;
        // The link's last component is the driver's name.
        const auto driver = std::filesystem::read_symlink("/sys/class/drm/" + name + "/device/driver", linkError);
        machine.renderDrivers.push_back(linkError ? std::string("unknown") : driver.filename().string());
    }
    machine.nvidia = access("/dev/nvidiactl", R_OK | W_OK) == 0;
#else
    // With no device files examined, the unknown driver counts as a GPU, so For can still choose
    // Probe.
    machine.renderDrivers.push_back("unknown");
#endif
    std::error_code noteError;
    const auto written = note.empty() ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(note, noteError);
    if (!note.empty() && !noteError && std::filesystem::file_time_type::clock::now() - written < kNoteLife) {
        std::ifstream in(note);
        const std::string noted((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Must come after the devices were gathered, since the note holds only for exactly the
        // same set; a changed graphics card makes it void.
        machine.cpuGlNoted = noted == Devices(machine);
    }
    return machine;
}

}  // namespace engine
