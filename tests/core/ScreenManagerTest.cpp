// The screen manager on the headless engine, with probe screens that count what the manager asks of them.
#include <fstream>

#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentRegistry.h"
#include "ui/UICommonAnimation.h"
#include "ui/UIManager.h"
#include "tests/core/CoreFixture.h"

namespace {

// Every shown probe registers for this one message, so its observer count tells how many probes
// are listening at the moment.
constexpr std::uint32_t kHeard = MessageID::UI_TEST_CHANGE_NAME;

// Counts its slots; hears kHeard while shown; closes at once, or after closeSeconds when set.
class ProbeUI : public UIBase {
public:
    static constexpr const char* NAME = "ProbeUI";
    // Static because the probe itself is gone by the time a test asks. It carries over between
    // tests, so it must be reset before counting.
    static inline int destroyed = 0;
    int initialized = 0, shown = 0, closed = 0, heard = 0;
    // A copy of what the latest OnShow received. It stays unchanged when the manager brings a
    // showing screen forward without calling OnShow.
    MessageContent lastArgs;
    // Read when a close begins, so a change affects the next close and not one already running.
    float closeSeconds = 0;

    EUICanvas GetUICanvas() override { return layer; }
    void OnInitialize(engine::GameObject*) override { ++initialized; }
    void OnShow(const MessageContent& paras) override {
        ++shown;
        lastArgs = paras;
    }
    void OnClose() override { ++closed; }
    void OnDestory() override { ++destroyed; }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return std::vector<std::uint32_t>{kHeard}; }
    void NotificationHandle(std::uint32_t, const MessageContent&) override { ++heard; }
    // With no time set, the base class finishes the close at once and the test needs no frames.
    // Otherwise a delay tween on the screen's root holds the callback back, and the screen stays
    // in its closing state until that time has passed.
    void DoCloseAnimation(std::function<void()> callback) override {
        if (closeSeconds <= 0) return UIBase::DoCloseAnimation(std::move(callback));
        engine::Tween::Delay(Tran_UIRoot(), closeSeconds).OnComplete(std::move(callback));
    }

    EUICanvas layer = EUICanvas::Middle;
};

// A probe screen made on a given layer.
template <EUICanvas Layer>
std::unique_ptr<UIBase> MakeProbe() {
    // The layer is a template argument, so each registered name gets a maker without parameters.
    // It is set before the screen is handed over, so GetUICanvas already answers correctly when
    // first asked.
    auto probe = std::make_unique<ProbeUI>();
    probe->layer = Layer;
    return probe;
}

// Counts the clicks of a button on its root and the raises of an event it hears while it shows.
class ListeningUI : public UIBase {
public:
    static constexpr const char* NAME = "ListeningUI";
    static inline Event<> whileShown;
    static inline int clicks = 0, heardShown = 0;
    // Static so that a test can still click the button after the screen object has been destroyed.
    static inline engine::Button* button = nullptr;

    void OnInitialize(engine::GameObject* uiRoot) override {
        button = uiRoot->AddComponent<engine::Button>();
        // Attached once, in OnInitialize, and kept while the screen is closed: a click on a hidden
        // screen still counts.
        Listen(button, [] { ++clicks; });
    }
    // Called on every show, so the listener must be dropped at each close. If it were kept, the
    // second show would make one raise count twice.
    void OnShow(const MessageContent&) override { ListenWhileShown(whileShown, [] { ++heardShown; }); }
};

// A screen that fades as the shared fade screen does.
class FadingUI : public UICommonAnimation {
public:
    static constexpr const char* NAME = "FadingUI";
};

// Builds a small screen world for each test: registered screen classes, template files in the test
// folder, and a UIRoot with three layers. The order in SetUp matters, because the manager looks
// for the layers in Initialize and reads a template at a screen's first show.
class ScreenManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::ComponentRegistry::RegisterEngineTypes();
        UIManager_GetUIClass::Register("ProbeUI", MakeProbe<EUICanvas::Middle>);
        UIManager_GetUIClass::Register("ProbeTopUI", MakeProbe<EUICanvas::Top>);
        UIManager_GetUIClass::Register("ProbeBottomUI", MakeProbe<EUICanvas::Bottom>);
        UIManager_GetUIClass::Register("ProbeOtherUI", MakeProbe<EUICanvas::Middle>);
        // Registered as a class but left out of the template list below, for the test of a screen
        // whose template cannot be found.
        UIManager_GetUIClass::Register("NoTemplateUI", MakeProbe<EUICanvas::Middle>);
        // This form takes no name; the screen is shown later under the class's NAME.
        UIManager_GetUIClass::Register<FadingUI>();
        UIManager_GetUIClass::Register<ListeningUI>();
        const std::filesystem::path ui = folder / "screens/Prefabs/UI";
        std::filesystem::create_directories(ui);
        // The templates carry an odd position, scale and rotation on purpose, so a test can see
        // that the manager resets them on the copy.
        for (const char* name : {"ProbeUI", "ProbeTopUI", "ProbeBottomUI", "ProbeOtherUI", "FadingUI", "ListeningUI"})
            std::ofstream(ui / (std::string(name) + ".json"))
                << R"({"name": "Template", "position": [40, 40], "scale": 0.5, "rotation": 30,
                      "components": [{"type": "Image"}]})";
        // The root is the folder above Prefabs/UI, so the manager's resource path supplies that
        // part itself.
        engine::ResourceFiles::SetRoot(folder / "screens");
        BuildRoot(true);
        screens->Initialize();
    }

    // Stores the new root for callers that add layers by hand. It does not remove an earlier
    // UIRoot, so a test that builds a second one clears the scene first.
    void BuildRoot(bool withLayers) {
        root = engine::GameObject::Create("UIRoot");
        root->SetSize({1080, 1920});
        if (!withLayers) return;
        for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas", "UICamera"})
            engine::GameObject::Create(name, root)->SetSize({1080, 1920});
    }

    // The pointer belongs to the manager's screen object; it must not be used once that screen has
    // been destroyed.
    ProbeUI* Probe(const std::string& name) const { return screens->Screen<ProbeUI>(name); }
    // The last sibling is the one drawn on top. The layer must have at least one child, or the
    // index would be -1.
    engine::GameObject* LastChild(engine::GameObject* layer) const { return layer->GetChild(layer->childCount() - 1); }

    engine::GameObject* root = nullptr;
    UIManager* screens = UIManager::Instance();
};

}  // namespace

TEST_F(ScreenManagerTest, AFirstShowMakesTheCopyOnItsLayerAtScaleOneStretchedAndNamed) {
    screens->ShowGameUI("ProbeUI", {std::any(7)});
    engine::GameObject* view = screens->View("ProbeUI");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), "ProbeUI");
    EXPECT_EQ(view->parent(), screens->MiddleCanvas());
    EXPECT_TRUE(view->activeSelf());
    // The template asks for position 40, 40 and rotation 30, so zeros here mean that the copy was
    // reset and not merely left as loaded.
    EXPECT_EQ(view->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(view->localRotation(), 0.0f);
    EXPECT_EQ(view->localScale(), engine::Vec3::One()) << "a screen copy is shown at scale 1 whatever its template says";
    EXPECT_EQ(view->size(), (engine::Vec2{1080, 1920})) << "stretched over its layer";
    EXPECT_NE(view->GetComponent<engine::Canvas>(), nullptr) << "a copy gets a screen-layer component of its own";
    ProbeUI* probe = Probe("ProbeUI");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Tran_UIRoot(), view);
    ASSERT_EQ(probe->lastArgs.size(), 1u);
    // any_cast throws if the stored type is not exactly int, so this also checks that the argument
    // arrives unconverted.
    EXPECT_EQ(std::any_cast<int>(probe->lastArgs[0]), 7) << "the arguments reach OnShow";
    EXPECT_TRUE(screens->IsUIOpened("ProbeUI"));
    EXPECT_TRUE(screens->IsUILoad("ProbeUI"));
    EXPECT_TRUE(screens->IsTheUICurrent("ProbeUI"));
}

TEST_F(ScreenManagerTest, ShowingAShowingScreenOnlyBringsItToTheFrontAndMakesItCurrent) {
    screens->ShowGameUI("ProbeUI");
    screens->ShowGameUI("ProbeOtherUI");
    engine::GameObject* view = screens->View("ProbeUI");
    EXPECT_EQ(LastChild(screens->MiddleCanvas()), screens->View("ProbeOtherUI")) << "the newest is drawn on top";
    EXPECT_EQ(screens->CurrentView_Name(), "ProbeOtherUI");

    screens->ShowGameUI("ProbeUI", {std::any(2)});
    EXPECT_EQ(Probe("ProbeUI")->shown, 1) << "OnShow runs once";
    EXPECT_TRUE(Probe("ProbeUI")->lastArgs.empty()) << "the second call's arguments are not used";
    EXPECT_EQ(LastChild(screens->MiddleCanvas()), view);
    EXPECT_EQ(screens->CurrentView_Name(), "ProbeUI");
    EXPECT_EQ(screens->ShowingViewCount(), 2);
    // Two screens are showing after three show calls. A count of 3 would mean that bringing
    // ProbeUI forward had registered it again, and it would hear each message twice.
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 2u) << "each screen is an observer once";
}

TEST_F(ScreenManagerTest, ShowCloseShowInitialisesOnceShowsTwiceAndKeepsTheObjects) {
    screens->ShowGameUI("ProbeUI");
    engine::GameObject* view = screens->View("ProbeUI");
    ProbeUI* probe = Probe("ProbeUI");
    int closed = 0;
    screens->CloseGameUI("ProbeUI", [&] { ++closed; });
    // No frame has run: with closeSeconds at 0 the close, its callback and the hiding all finish
    // inside CloseGameUI.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->activeSelf()) << "closing hides the copy";
    EXPECT_FALSE(screens->IsTheUIShowing("ProbeUI"));
    EXPECT_TRUE(screens->IsUIOpened("ProbeUI")) << "kept for the run";
    EXPECT_TRUE(screens->IsTheUICurrent("ProbeUI")) << "the last shown stays current after it closed";

    screens->ShowGameUI("ProbeUI");
    // The same copy and the same screen object return, which is why OnInitialize stays at one call
    // while OnShow reaches two.
    EXPECT_EQ(screens->View("ProbeUI"), view);
    EXPECT_EQ(Probe("ProbeUI"), probe);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(probe->initialized, 1);
    EXPECT_EQ(probe->shown, 2);
    EXPECT_EQ(probe->closed, 1);
}

TEST_F(ScreenManagerTest, NotificationsReachAShownScreenAndNotAClosedOne) {
    screens->ShowGameUI("ProbeUI");
    ProbeUI* probe = Probe("ProbeUI");
    MessageCenter::Instance()->SendNotification(kHeard);
    EXPECT_EQ(probe->heard, 1);
    screens->CloseGameUI("ProbeUI");
    MessageCenter::Instance()->SendNotification(kHeard);
    EXPECT_EQ(probe->heard, 1) << "a hidden screen hears nothing";
    // Closing removes the observer itself, so the screen does not merely ignore the message while
    // hidden.
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 0u);
    screens->ShowGameUI("ProbeUI");
    MessageCenter::Instance()->SendNotification(kHeard);
    EXPECT_EQ(probe->heard, 2);
}

TEST_F(ScreenManagerTest, AScreenShownDuringItsCloseAnimationStaysVisibleAndIsHeardOnce) {
    screens->ShowGameUI("ProbeUI");
    ProbeUI* probe = Probe("ProbeUI");
    probe->closeSeconds = 1.0f;
    int closed = 0;
    screens->CloseGameUI("ProbeUI", [&] { ++closed; });
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 0u) << "it stops hearing as the close begins";
    // A second request while the first close is still running; its callback must not run either
    // once the screen is shown again.
    screens->CloseGameUI("ProbeUI", [&] { ++closed; });
    Frames(1);
    EXPECT_TRUE(screens->View("ProbeUI")->activeSelf()) << "visible while its close animation runs";

    screens->ShowGameUI("ProbeUI");
    // Eight frames are 2 s, well past the 1 s at which the overtaken close would have finished and
    // hidden the screen.
    Frames(8);
    EXPECT_TRUE(screens->View("ProbeUI")->activeSelf()) << "the late completion leaves it visible";
    EXPECT_TRUE(screens->IsTheUIShowing("ProbeUI"));
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 1u);
    EXPECT_EQ(closed, 0) << "a close that was overtaken calls nothing back";
    // A screen that is closing no longer counts as showing, so showing it again runs OnShow in
    // full and registers it once more.
    EXPECT_EQ(probe->shown, 2);
}

TEST_F(ScreenManagerTest, CloseShowCloseLetsOnlyTheLatestCloseActAndPlayOut) {
    screens->ShowGameUI("ProbeUI");
    ProbeUI* probe = Probe("ProbeUI");
    engine::GameObject* view = screens->View("ProbeUI");
    std::vector<std::string> done;
    probe->closeSeconds = 1.0f;
    screens->CloseGameUI("ProbeUI", [&] { done.push_back("first"); });
    Frames(2);  // half of the first animation
    screens->ShowGameUI("ProbeUI");
    probe->closeSeconds = 1.5f;
    screens->CloseGameUI("ProbeUI", [&] { done.push_back("second"); });
    Frames(3);  // the first animation is over; the second has 0.75 s left
    EXPECT_TRUE(view->activeSelf()) << "the first completion must not cut the second animation short";
    EXPECT_TRUE(done.empty());
    Frames(4);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(done, (std::vector<std::string>{"second"}));
}

TEST_F(ScreenManagerTest, ClosingAScreenThatIsNotShowingDoesNothing) {
    int called = 0;
    // The screen has never been made, so the close must neither create it nor call back.
    screens->CloseGameUI("ProbeUI", [&] { ++called; });
    EXPECT_FALSE(screens->IsUILoad("ProbeUI")) << "a close makes nothing";
    screens->ShowGameUI("ProbeUI");
    screens->CloseGameUI("ProbeUI", [&] { ++called; });
    screens->CloseGameUI("ProbeUI", [&] { ++called; });
    // Of the three closes only the middle one met a showing screen. The first came before any show
    // and the last after the screen was already hidden.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Probe("ProbeUI")->closed, 1) << "OnClose runs only for a showing screen";
}

TEST_F(ScreenManagerTest, AnUnknownNameIsLoggedAndMakesNothing) {
    LogLines errors;
    screens->ShowGameUI("NoSuchUI", {});
    EXPECT_EQ(errors.Count("The name of the UIClass [ NoSuchUI ] is not exist"), 1);
    // The unknown class must end the attempt; going on to look for a template would log a second
    // error.
    EXPECT_EQ(errors.lines.size(), 1u);
    EXPECT_FALSE(screens->IsUILoad("NoSuchUI"));
    EXPECT_FALSE(screens->IsTheUIShowing("NoSuchUI"));
    EXPECT_EQ(screens->GetGameUI("NoSuchUI"), nullptr);
    for (engine::GameObject* layer : {screens->BottomCanvas(), screens->MiddleCanvas(), screens->TopCanvas()})
        EXPECT_EQ(layer->childCount(), 0);
    // A failed show does not become the current view, so the name is still empty.
    EXPECT_EQ(screens->CurrentView_Name(), "");
}

TEST_F(ScreenManagerTest, AScreenWithoutATemplateIsLoggedAndNotShown) {
    LogLines errors;
    screens->ShowGameUI("NoTemplateUI", {});
    EXPECT_EQ(errors.Count("The Game view/ui [ NoTemplateUI ] is not exist"), 1);
    EXPECT_FALSE(screens->IsTheUIShowing("NoTemplateUI"));
    // The class is known, so a screen object could be made before the template turns out to be
    // missing. None may stay behind, or the name would count as loaded without a view.
    EXPECT_FALSE(screens->IsUILoad("NoTemplateUI"));
    EXPECT_EQ(screens->MiddleCanvas()->childCount(), 0);
}

TEST_F(ScreenManagerTest, ScreensLandOnTheirOwnLayersAndTheLatestShownIsLastAmongItsSiblings) {
    screens->ShowGameUI("ProbeTopUI");
    screens->ShowGameUI("ProbeUI");
    screens->ShowGameUI("ProbeBottomUI");
    screens->ShowGameUI("ProbeOtherUI");
    EXPECT_EQ(screens->View("ProbeTopUI")->parent(), screens->TopCanvas());
    EXPECT_EQ(screens->View("ProbeBottomUI")->parent(), screens->BottomCanvas());
    EXPECT_EQ(screens->View("ProbeUI")->parent(), screens->MiddleCanvas());
    // Indexes count within one layer. The top and bottom probes shown around this one do not shift
    // it, so the two middle screens get 0 and 1.
    EXPECT_EQ(screens->View("ProbeUI")->GetSiblingIndex(), 0);
    EXPECT_EQ(screens->View("ProbeOtherUI")->GetSiblingIndex(), 1);

    screens->CloseGameUI("ProbeUI");
    // Hiding keeps the copy at its old place among its siblings, so the new show has to move it to
    // the end.
    screens->ShowGameUI("ProbeUI");
    EXPECT_EQ(LastChild(screens->MiddleCanvas()), screens->View("ProbeUI")) << "a screen shown again goes on top";

    screens->CloseAllGameUIInCanvas(EUICanvas::Middle);
    EXPECT_FALSE(screens->IsTheUIShowing("ProbeUI"));
    EXPECT_FALSE(screens->IsTheUIShowing("ProbeOtherUI"));
    EXPECT_TRUE(screens->IsTheUIShowing("ProbeTopUI")) << "other layers are left alone";
    EXPECT_TRUE(screens->IsTheUIShowing("ProbeBottomUI"));
    screens->CloseAllGameUI();
    EXPECT_EQ(screens->ShowingViewCount(), 0);
}

TEST_F(ScreenManagerTest, DestroyingRemovesHiddenAndShowingScreensAndWarnsForOnesNeverLoaded) {
    LogLines warnings(engine::LogType::Warning);
    screens->DestoryGameUI("ProbeUI");
    EXPECT_EQ(warnings.Count("The _mViewDic doesn't contain GameObject [ ProbeUI ]."), 1);

    screens->ShowGameUI("ProbeUI");
    screens->ShowGameUI("ProbeTopUI");
    ProbeUI* showing = Probe("ProbeTopUI");
    // Half a second is two frames, which leaves a moment in which the destroy has been asked for
    // but the screen is still loaded.
    showing->closeSeconds = 0.5f;
    screens->CloseGameUI("ProbeUI");
    // Taken while the copy is alive, since View has nothing to return after the destroy. The
    // handle turns false once its object is destroyed.
    engine::Handle<engine::GameObject> hidden(screens->View("ProbeUI"));
    ProbeUI::destroyed = 0;
    screens->DestoryGameUI("ProbeUI");
    EXPECT_EQ(ProbeUI::destroyed, 1) << "its screen object hears OnDestory";
    EXPECT_FALSE(screens->IsUILoad("ProbeUI")) << "a hidden screen is destroyed at once";
    EXPECT_FALSE(screens->IsUIOpened("ProbeUI"));
    EXPECT_FALSE(hidden) << "its copy is destroyed";

    screens->DestoryGameUI("ProbeTopUI");
    EXPECT_TRUE(screens->IsUILoad("ProbeTopUI")) << "a showing screen goes when its close animation ends";
    // The close animation needs two of these three frames. The showing pointer must not be used
    // after them, because its screen is gone.
    Frames(3);
    EXPECT_FALSE(screens->IsUILoad("ProbeTopUI"));
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 0u);

    screens->ShowGameUI("ProbeUI");
    // The count starts again at 1 because this is a new object; a reused one would have reached 2.
    EXPECT_EQ(Probe("ProbeUI")->initialized, 1) << "a destroyed screen is made afresh";
    screens->DestroyAllGameUI();
    EXPECT_FALSE(screens->IsUILoad("ProbeUI"));
}

TEST_F(ScreenManagerTest, AViewLostWithItsObjectIsMadeAfreshWithAWarningAndTheOldScreenStopsHearing) {
    screens->ShowGameUI("ProbeUI");
    // Destroys the copy behind the manager's back, so the manager still holds a screen object
    // whose view is gone.
    engine::GameObject::Destroy(screens->View("ProbeUI"));
    LogLines warnings(engine::LogType::Warning);
    screens->ShowGameUI("ProbeUI");
    EXPECT_EQ(warnings.Count("The conflict in viewDic&uiDic.Skip..."), 1);
    ASSERT_NE(screens->View("ProbeUI"), nullptr);
    EXPECT_TRUE(screens->View("ProbeUI")->activeSelf());
    EXPECT_EQ(Probe("ProbeUI")->initialized, 1);
    // If the old screen object stayed registered, the count would be 2 and messages would still go
    // to a screen without a view.
    EXPECT_EQ(MessageCenter::Instance()->ObserverCount(kHeard), 1u) << "only the fresh screen is an observer";
    MessageCenter::Instance()->SendNotification(kHeard);
    EXPECT_EQ(Probe("ProbeUI")->heard, 1);
}

TEST_F(ScreenManagerTest, TheFadeScreenFadesItsRootInAndOutBeforeItHides) {
    screens->ShowGameUI("FadingUI");
    engine::GameObject* view = screens->View("FadingUI");
    auto* group = view->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The fade starts from 0 within the show itself, so the screen is not seen at full strength
    // before its first frame.
    EXPECT_EQ(group->alpha, 0.0f);
    Frames(1);
    // One frame is half of the 0.5 s fade, so the value must lie strictly between the ends; two
    // more frames carry it past the end.
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    Frames(2);
    EXPECT_EQ(group->alpha, 1.0f) << "in after 0.5 s";

    int closed = 0;
    screens->CloseGameUI("FadingUI", [&] { ++closed; });
    Frames(1);
    // The copy has to stay active while it fades out, since hiding it at the start would make the
    // fade invisible.
    EXPECT_TRUE(view->activeSelf());
    EXPECT_LT(group->alpha, 1.0f);
    Frames(2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(closed, 1);
}

// Runs two rounds, one with a bare UIRoot and one where only MiddleCanvas exists. In the second
// round ProbeUI's own layer is present, and still nothing is shown because the other two are
// missing.
TEST_F(ScreenManagerTest, WithoutTheRootOrItsLayersOneErrorIsLoggedAndNothingIsShown) {
    for (bool withLayers : {false, true}) {
        SCOPED_TRACE(withLayers ? "one layer of three" : "a bare root");
        // Removes the complete root made by SetUp, or in the second round the one from the first,
        // so Initialize can find only what this round builds.
        engine::Scene::Current().Clear();
        BuildRoot(false);
        if (withLayers) engine::GameObject::Create("MiddleCanvas", root);
        LogLines errors;
        screens->Initialize();
        // One error covers the whole problem, even where all three layers are absent.
        EXPECT_EQ(errors.lines.size(), 1u);
        // MiddleCanvas must be null exactly in the round that did not create it.
        EXPECT_EQ(screens->MiddleCanvas() == nullptr, !withLayers);
        screens->ShowGameUI("ProbeUI");
        EXPECT_EQ(errors.Count("The Game view/ui [ ProbeUI ] is not exist"), 1);
        EXPECT_FALSE(screens->IsUILoad("ProbeUI"));
        EXPECT_FALSE(screens->IsTheUIShowing("ProbeUI"));
        // With nothing loaded and layers missing, both calls must still return normally, and they
        // leave the manager empty for the next round.
        screens->CloseAllGameUI();
        screens->DestroyAllGameUI();
    }
}

TEST_F(ScreenManagerTest, AScreenHearsItsButtonsForItsLifeAndAnEventWhileItShows) {
    // The counters are static, so they are cleared to make the totals below start from zero.
    ListeningUI::clicks = ListeningUI::heardShown = 0;
    // Clicks once and raises the event once, then returns the running totals. The sequence {1, 1},
    // {2, 1}, {3, 2} therefore shows which of the two was heard at each stage.
    const auto both = [] {
        ListeningUI::button->Click();
        ListeningUI::whileShown.Invoke();
        return std::vector<int>{ListeningUI::clicks, ListeningUI::heardShown};
    };
    screens->ShowGameUI(ListeningUI::NAME);
    EXPECT_EQ(both(), (std::vector<int>{1, 1}));
    screens->CloseGameUI(ListeningUI::NAME);
    EXPECT_EQ(both(), (std::vector<int>{2, 1})) << "closed, it no longer hears the event";
    screens->ShowGameUI(ListeningUI::NAME);
    EXPECT_EQ(both(), (std::vector<int>{3, 2})) << "shown again, once each";
    // The button outlives the screen object until the end of the frame; a click then reaches nothing.
    screens->DestoryGameUI(ListeningUI::NAME);
    // No frame has run since the destroy, so the button pointer is still valid. Unchanged totals
    // show that both listeners went with the screen object.
    EXPECT_EQ(both(), (std::vector<int>{3, 2}));
}
