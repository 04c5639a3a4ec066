// A headless engine with a clock of exact quarter seconds; each test gets a new engine, so a clean world.
#pragma once
#include "tests/support/LogLines.h"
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


class EngineTest : public ::testing::Test {
protected:
    // A quarter second is exact in binary, so clock comparisons in the tests are exact too.
    static constexpr double kStep = 0.25;

    void SetUp() override {
        engine::Debug::SetEchoToStderr(true, false);
        backend = std::make_unique<engine::HeadlessBackend>(kStep);
        loop = std::make_unique<engine::Engine>(*backend);
    }
    void TearDown() override {
        loop.reset();
        backend.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop->Frame();
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::Engine> loop;
};
