// The spine fixture with the desktop's SDK stand-in as the host, a top screen layer for its overlays, and
// a back end that can hand out a frame and keep the clipboard.
#pragma once
#include <any>
#include <cstdlib>
#include <optional>

#include "config/ConfigManager.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/Scheduler.h"
#include "engine/ComponentRegistry.h"
#include "platform/DesktopJavaBridge.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"
#include "ui/HintManager.h"

// A headless back end whose frame reads as a small picture, whose clipboard keeps the last text and whose
// window size can be changed.
class PictureBackend : public engine::HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) override {
        if (!hasFrame) return false;
        width = 4;
        height = 2;
        rgb.assign(4 * 2 * 3, 0);
        for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 10);
        ++reads;
        return true;
    }
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    engine::Vec2 windowSize() const override { return window; }
    bool hasFrame = true;
    int reads = 0;
    engine::Vec2 window{1080, 1920};
    std::string clipboard;
};

// Keeps the toasts and message boxes the game asks for.
class ScreenRecorder : public IObserver {
public:
    ScreenRecorder() { MessageCenter::Instance()->RegisterObserver(this); }
    ~ScreenRecorder() override { MessageCenter::Instance()->RemoveObserver(this); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_HINT, MessageID::UI_GAME_SHOW_MESSAGEBOX};
    }
    void NotificationHandle(std::uint32_t id, const MessageContent& content) override {
        if (id == MessageID::UI_GAME_SHOW_HINT) hints.push_back(std::any_cast<std::string>(content.at(0)));
        else boxes.push_back(std::any_cast<MessageInfo>(content.at(0)));
    }
    std::vector<std::string> hints;
    std::vector<MessageInfo> boxes;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (mOld) setenv(mName.c_str(), mOld->c_str(), 1);
        else unsetenv(mName.c_str());
    }

private:
    std::string mName;
    std::optional<std::string> mOld;
};

class DesktopTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ComponentRegistry::RegisterEngineTypes();
        // The toasts and questions the platform asks the screens for.
        RegisterGameComponents();
        loop.reset();
        backend = std::make_unique<PictureBackend>(kStep);
        loop = std::make_unique<engine::Engine>(*backend);
        // The stand-ins label themselves from the texts of the table, in the player's language.
        ConfigManager::Instance()->LoadConfig();
        MakeMain();
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->SetLayer("UI");
        top = engine::GameObject::Create("TopCanvas", root);
        top->SetSize({1080, 1920});
    }
    // Makes the desktop stand-in the host, after the settings file is written (if any).
    DesktopJavaBridge* UseDesktop(const std::string& settings = "") {
        if (!settings.empty()) std::ofstream(folder / "sdk-settings.json") << settings;
        auto desktop = std::make_unique<DesktopJavaBridge>(folder);
        DesktopJavaBridge* raw = desktop.get();
        engine::Application::SetJavaBridge(std::move(desktop));
        bridge = nullptr;
        return raw;
    }
    // Frames with the scheduler stepped, as Main steps it.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop->Frame();
            Scheduler::Instance().Tick();
        }
    }
    PictureBackend& pictures() { return static_cast<PictureBackend&>(*backend); }
    // The overlay of that name on the top layer, or null.
    engine::GameObject* Overlay(const std::string& name) const { return top->FindChild(name); }

    engine::GameObject* top = nullptr;
};
