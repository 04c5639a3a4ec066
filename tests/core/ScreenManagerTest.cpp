#include <fstream>

#include "engine/ComponentRegistry.h"
#include "ui/ScreenAreas.h"
#include "ui/UIManager.h"
#include "tests/core/CoreFixture.h"

namespace {

class ScreenManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ComponentRegistry::RegisterEngineTypes();
        RegisterHudArea();
        RegisterDialogArea();
        const std::filesystem::path ui = folder / "screens/Prefabs/UI";
        std::filesystem::create_directories(ui);
        std::ofstream(ui / "AboutUsUI.json") << R"({"name": "Template", "position": [40, 40], "scale": 0.5,
                                                   "components": [{"type": "Image"}]})";
        engine::ResourceFiles::SetRoot(folder / "screens");
        root = engine::GameObject::Create("UIRoot");
        for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"}) engine::GameObject::Create(name, root);
        screens = UIManager::Instance();
        screens->Initialize();
    }
    engine::GameObject* root = nullptr;
    UIManager* screens = nullptr;
};

}  // namespace

TEST_F(ScreenManagerTest, AScreenIsMadeOnceOnItsLayerAndShownOnTop) {
    engine::GameObject* other = engine::GameObject::Create("Other", screens->MiddleCanvas());
    screens->ShowGameUI("AboutUsUI", {});
    engine::GameObject* view = screens->View("AboutUsUI");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "AboutUsUI");
    EXPECT_EQ(view->parent(), screens->MiddleCanvas());
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(view->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(view->localScale().x, 1.0f) << "a screen copy is shown at scale 1 whatever its template says";
    other->SetAsLastSibling();
    screens->ShowGameUI("AboutUsUI", {});
    EXPECT_EQ(screens->MiddleCanvas()->GetChild(screens->MiddleCanvas()->childCount() - 1), view) << "brought to the front";
    EXPECT_EQ(screens->ShowingViewCount(), 1);
    EXPECT_EQ(screens->CurrentView_Name(), "AboutUsUI");

    int closed = 0;
    screens->CloseGameUI("AboutUsUI", [&] { ++closed; });
    screens->CloseGameUI("AboutUsUI", [&] { ++closed; });
    EXPECT_EQ(closed, 1) << "closing a screen that is not showing does nothing";
    EXPECT_FALSE(view->activeSelf());
    screens->ShowGameUI("AboutUsUI", {});
    EXPECT_EQ(screens->View("AboutUsUI"), view) << "the same scene object";
    EXPECT_TRUE(view->activeSelf());
}

TEST_F(ScreenManagerTest, AScreenWithoutATemplateIsLogged) {
    LogLines errors;
    screens->ShowGameUI("EndlessGameUI", {});
    EXPECT_EQ(errors.Count("The Game view/ui [ EndlessGameUI ] is not exist"), 1);
    EXPECT_FALSE(screens->IsTheUIShowing("EndlessGameUI"));
}
