// A headless engine (the engine tests' fixture) with its own store file, the real resources and a Java bridge that records
// every SDK call; reset before and after each test.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CoroutineRunner.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessBackend.h"
#include "tests/engine/EngineFixture.h"

// Answers SDK calls from a table and writes down each call as "method(arg, ...)".
class RecordingBridge : public engine::JavaBridge {
public:
    std::vector<std::string> calls;
    std::map<std::string, std::string> answers;
    std::function<void(const std::string&)> onCall;

    std::string Call(const std::string& method, const std::vector<std::string>& args) override {
        std::string line = method + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
        calls.push_back(line + ")");
        if (onCall) onCall(method);
        auto it = answers.find(method);
        return it == answers.end() ? std::string() : it->second;
    }
    int Count(const std::string& call) const {
        int count = 0;
        for (const auto& line : calls) count += line == call ? 1 : 0;
        return count;
    }
};


// The engine fixture plus a data folder with its store (one per test and process: runs from other checkouts
// share /tmp), the real resources and a recording Java bridge; the engine's new world is a new game.
class CoreTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("orvane-core-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder);
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        ASSERT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        auto recording = std::make_unique<RecordingBridge>();
        bridge = recording.get();
        engine::Application::SetJavaBridge(std::move(recording));
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetJavaBridge(nullptr);
        bridge = nullptr;
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path storeFile() const { return folder / "prefs.sqlite"; }
    // The root object the component singletons are made under.
    static engine::GameObject* MakeMain() { return engine::GameObject::Create("Main"); }

    std::filesystem::path folder;
    RecordingBridge* bridge = nullptr;
};
