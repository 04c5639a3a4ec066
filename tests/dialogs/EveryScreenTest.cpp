// Every screen the screen manager can make opens from its template with each bound child in place.
#include <any>
#include <string>
#include <vector>

#include "config/PropScoreData.h"
#include "engine/Log.h"
#include "tests/dialogs/DialogFixture.h"
#include "ui/RateUI/RateUI.h"
#include "ui/UIBase.h"
#include "ui/UIManager_GetUIClass.h"

namespace {

// The two errors a binding logs: a path with no child, and a child without the bound component.
constexpr std::string_view kNoChild = " asset == null pls check the path";
constexpr std::string_view kNoComponent = " has no component of the bound kind";

// The child paths the errors say a binding missed.
std::vector<std::string> UnboundPaths(const std::vector<std::string>& errors) {
    std::vector<std::string> paths;
    for (const std::string& error : errors)
        for (const std::string_view ending : {kNoChild, kNoComponent})
            if (error.size() > ending.size() && error.ends_with(ending)) paths.push_back(error.substr(0, error.size() - ending.size()));
    return paths;
}

// What a screen needs to be shown with: the reward dialog its reward, the others nothing.
MessageContent ArgumentsOf(const std::string& screen) {
    if (screen != "GetPropUI") return {};
    PropScoreData reward;
    reward.TreeNum = 10;
    reward.PropType = GamePropType::Number;
    reward.Num = 1;
    return {std::any(reward)};
}

class EveryScreen : public DialogTest {
protected:
    // Opens the screen from its template afresh and gives the child paths its binding missed.
    std::vector<std::string> OpenAfresh(const std::string& screen) {
        UIManager* screens = UIManager::Instance();
        if (screens->IsUILoad(screen)) screens->DestoryGameUI(screen);
        game.RunFor(0.4);
        game.errors.clear();
        screens->ShowGameUI(screen, ArgumentsOf(screen));
        game.Frame();
        return UnboundPaths(game.errors);
    }
};

TEST_F(EveryScreen, OpensWithEveryBoundChildOfItsTemplate) {
    const std::vector<std::string> names = UIManager_GetUIClass::Names();
    ASSERT_FALSE(names.empty());
    for (const std::string& screen : names) {
        for (const std::string& path : OpenAfresh(screen)) ADD_FAILURE() << screen << " binds " << path << ", which its template lacks";
        EXPECT_TRUE(Showing(screen)) << screen << " did not open";
    }
}

// A screen binding a path its template lacks, and one whose child lacks the bound component.
class MisboundUI : public UIBase {
public:
    static constexpr const char* NAME = "RateUI";
    void OnInitialize(engine::GameObject*) override { Bind({{"Root/NoSuchChild", mMissing}, {"Root", mNotAText}}); }

private:
    engine::GameObject* mMissing = nullptr;
    engine::Text* mNotAText = nullptr;
};

TEST_F(EveryScreen, AMissingChildOrComponentIsNamedByItsPath) {
    UIManager_GetUIClass::Register<MisboundUI>();
    const std::vector<std::string> missed = OpenAfresh(MisboundUI::NAME);
    UIManager_GetUIClass::Register<RateUI>();
    EXPECT_EQ(missed, (std::vector<std::string>{"Root/NoSuchChild", "Root"}));
}

}  // namespace
