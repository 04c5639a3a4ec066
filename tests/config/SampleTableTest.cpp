// The sample table and the component that shows how tables are read.
#include <gtest/gtest.h>

#include "config/ConfigUseSample.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

TEST(SampleTable, TheSampleComponentLogsEveryRowThenTheFirstAgainByItsKey) {
    engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    engine::Debug::SetEchoToStderr(false, false);
    // Anything that is not a plain log line, warnings included, lands in errors. The listener is
    // declared after both lists, so on an early return it is also destroyed before them.
    engine::LogSubscription listener = engine::Debug::AddListener([&](const std::string& message, const std::string&, engine::LogType type) {
        (type == engine::LogType::Log ? lines : errors).push_back(message);
    });
    {
        engine::HeadlessBackend backend;
        engine::Engine loop(backend);
        auto* sample = engine::GameObject::Create("sample")->AddComponent<ConfigUseSample>();
        EXPECT_TRUE(sample->TestConfigData.GetDataList().empty()) << "nothing is loaded before the first start";
        loop.Frame();
        loop.Frame();
        EXPECT_FALSE(sample->ConstStringData.GetDataList().empty());
        ASSERT_EQ(sample->TestConfigData.GetDataList().size(), 2u);
        EXPECT_EQ(sample->TestConfigData.GetData(2)->Content, "Two lines:\nthe second one.");
        // The sample object goes while the engine and backend it was run by still exist; both end
        // with this block.
        engine::Scene::Current().Clear();
    }
    listener.Reset();
    engine::Debug::SetEchoToStderr(true, false);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The whole list is compared, so two frames must give one pass over the rows and not a second.
    // The pass puts two spaces before the last column and the lookup by key only one, which tells
    // the first and third lines apart.
    EXPECT_EQ(lines, (std::vector<std::string>{"1 A table row, read by its key.  first sample",
                                               "2 Two lines:\nthe second one.  second sample",
                                               "1 A table row, read by its key. first sample"}));
}
