#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The device's language, as the game distinguishes it.
enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, English, German, Other };

// Named calls into the host platform (on Android, the activity); the desktop answers them itself.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // Calls a method by name on the current activity; returns its answer as text ("" for none).
    virtual std::string Call(const std::string& method, const std::vector<std::string>& args) = 0;
};

// Facts about the running application and its events.
class Application {
public:
    static constexpr const char* productName = "Orvane Match";

    // Folder for the store, logs and other files of the game.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
    // The data folder the platform suggests: $XDG_DATA_HOME/orvane-match or ~/.local/share/orvane-match.
    static std::filesystem::path DefaultDataPath();

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static int targetFrameRate;
    static bool multiTouchEnabled;
    static bool isPlaying;

    // Asks the frame loop of the engine in charge to end after the current frame (the quit event follows).
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    static JavaBridge* javaBridge();
    static void SetJavaBridge(std::unique_ptr<JavaBridge> bridge);
};

}  // namespace engine
