// A headless engine with a clock of exact quarter seconds, reset before and after each test.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CoroutineRunner.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessBackend.h"

// Collects the engine log lines of one kind while it lives, and keeps them off stderr.
class LogLines {
public:
    explicit LogLines(engine::LogType kind = engine::LogType::Error) {
        engine::Debug::SetEchoToStderr(false, false);
        mId = engine::Debug::AddListener([this, kind](const std::string& message, const std::string&, engine::LogType type) {
            if (type == kind) lines.push_back(message);
        });
    }
    ~LogLines() {
        engine::Debug::RemoveListener(mId);
        engine::Debug::SetEchoToStderr(true, false);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int mId = 0;
};

class EngineTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so clock comparisons in the tests are exact too.
    static constexpr double kStep = 0.25;

    void SetUp() override {
        engine::Debug::SetEchoToStderr(true, false);
        Reset();
        backend = std::make_unique<engine::HeadlessBackend>(kStep);
        loop = std::make_unique<engine::Engine>(*backend);
    }
    void TearDown() override {
        engine::Tween::KillAll();
        engine::Scene::Current().Clear();
        loop.reset();
        backend.reset();
        Reset();
    }
    static void Reset() {
        engine::Time::Reset();
        engine::Input::Reset();
        engine::EventSystem::Instance().Reset();
        engine::CoroutineRunner::Instance().Clear();
        engine::Application::ResetQuit();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop->Frame();
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::Engine> loop;
};
