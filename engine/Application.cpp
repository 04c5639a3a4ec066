/*
 * Holds application-wide settings and passes quit requests to the current world. The data path and
 * the language are worked out on first use and then kept, unless a setter supplies them earlier.
 * Quitting only raises a flag on the world, so the code after the call still runs.
 */
#include "engine/Application.h"

#include <cstdlib>

#include "engine/World.h"

namespace engine {
namespace {

// Empty means not chosen yet, so setting an empty path brings the default back on the next read.
std::filesystem::path gDataPath;
std::unique_ptr<JavaBridge> gBridge;
bool gLanguageSet = false;
SystemLanguage gLanguage = SystemLanguage::English;

// The first variable that is set and not empty decides, even if its language is not listed:
// "fr_FR" gives Other without a look at the later ones.
SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string locale = value;
        // These must be tested before the plain "zh" prefix, which would match them too.
        if (locale.rfind("zh_TW", 0) == 0 || locale.rfind("zh_HK", 0) == 0) return SystemLanguage::ChineseTraditional;
        if (locale.rfind("zh", 0) == 0) return SystemLanguage::ChineseSimplified;
        if (locale.rfind("de", 0) == 0) return SystemLanguage::German;
        if (locale.rfind("en", 0) == 0 || locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX")
            return SystemLanguage::English;
        return SystemLanguage::Other;
    }
    return SystemLanguage::English;
}

}  // namespace

int Application::targetFrameRate = 60;
bool Application::multiTouchEnabled = true;
bool Application::isPlaying = false;

std::filesystem::path Application::DefaultDataPath() {
    // A relative path here is passed over and HOME is tried next; the working directory is the
    // last resort.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "orvane-match";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/orvane-match";
    return std::filesystem::current_path() / "orvane-match-data";
}

const std::filesystem::path& Application::persistentDataPath() {
    if (gDataPath.empty()) gDataPath = DefaultDataPath();
    return gDataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { gDataPath = std::move(path); }

SystemLanguage Application::systemLanguage() {
    if (!gLanguageSet) {
        gLanguage = LanguageFromEnvironment();
        gLanguageSet = true;
    }
    return gLanguage;
}

// Marks the language as set, so the environment no longer decides it.
void Application::SetSystemLanguage(SystemLanguage language) {
    gLanguage = language;
    gLanguageSet = true;
}

void Application::Quit() { World::Current().quitRequested = true; }
bool Application::quitRequested() { return World::Current().quitRequested; }
void Application::ResetQuit() { World::Current().quitRequested = false; }

// Null until a bridge is set. The pointer is only borrowed: setting another bridge destroys the
// old one.
JavaBridge* Application::javaBridge() { return gBridge.get(); }
void Application::SetJavaBridge(std::unique_ptr<JavaBridge> bridge) { gBridge = std::move(bridge); }

}  // namespace engine
