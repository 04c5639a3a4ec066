/*
 * Drives the planet and its trees inside a launched game and checks what planting, merging,
 * saving, reloading, replaying and the passing of time do to them. Tests either play moves on the
 * board and let the simulated time run, or call the planet's methods directly and look at its tree
 * list, its count and its sizes. The standing trees and the running tree count are separate
 * numbers: the list is capped while the count goes on rising. Several tests change the shared
 * GameData and ConfigManager tables or write stored preferences by key, so such setup has to come
 * before the planting or loading that reads it.
 */
#include <cmath>
#include <limits>
#include <set>

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"

namespace {

// The number in both keys is the tree's place in the saved list, not its template: the third saved
// tree is read from "MapTree_2_TypeIdx" and "MapTree_2_CurAngle", whatever picture it has.
std::string TypeKey(int i) { return "MapTree_" + std::to_string(i) + "_TypeIdx"; }
std::string AngleKey(int i) { return "MapTree_" + std::to_string(i) + "_CurAngle"; }

// A copy of the two values that get saved for a tree. Being a copy, it can still be compared after
// the tree objects are gone, as across a relaunch.
struct Planted {
    int index;
    float angle;
};

class TreeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Has to precede Launch: a fresh profile starts in the tutorial, whose scripted steps
        // would replace the free board these tests play on.
        TutorialDone();
        Launch();
    }

    // Keeps the order of the planet's list. New trees are appended there, so index 0 is the oldest
    // standing tree and the last entry the newest.
    std::vector<Planted> Trees() {
        std::vector<Planted> trees;
        for (const auto& tree : planet()->AllTreeList) trees.push_back({tree->TreeIndex(), tree->CurAngle()});
        return trees;
    }
    // The prop table replaced by rows at these tree counts (ids 1, 2, ... in order).
    static void PropRowsAt(std::vector<int> counts) {
        PropScoreDataConfig table;
        std::uint32_t id = 0;
        for (int count : counts) {
            auto row = std::make_unique<PropScoreData>();
            // Ids start at 1 and the other fields derive from them, so rows with the same tree
            // count stay distinguishable: counts {10, 10, 30} give ids 1, 2, 3 with pType 1, 0, 1
            // and Num 1, 2, 3.
            row->ID = ++id;
            row->TreeNum = count;
            row->pType = static_cast<int>(id % 2);
            row->Num = static_cast<int>(id);
            // Must run before the row is moved into the table, because the pointer is null
            // afterwards.
            row->DeserializeMember();
            table.AddData(std::move(row));
        }
        ConfigManager::Instance()->PropScoreData = std::move(table);
    }
    float PlanetRotation() { return planet()->transPlanet->rotation(); }
};

TEST_F(TreeTest, TwoMergesPlantTwoTreesEachAtThePlanetsAngleOfItsMoment) {
    ASSERT_TRUE(planet()->transPlanet && planet()->treeParent) << "the scene has its planet";
    // Recorded inside the planting event, because the planet turns on afterwards and carries the
    // tree with it; read at the end of the test, position and rotation would no longer be those of
    // the planting.
    struct Moment {
        float planetRotation;
        engine::Vec3 offsetFromCentre;
        float treeRotation;
        float diameter;
    };
    std::vector<Moment> moments;
    // Raised after the tree manager has planted: the newest tree is the last in its list.
    Subscription watch = GameDrawManager::eventCreatePlant().Add([&](BlcokType) {
        TreeItem* tree = planet()->AllTreeList.back().get();
        moments.push_back({PlanetRotation(), tree->gameObject()->position() - planet()->transPlanet->position(),
                           tree->gameObject()->rotation(), planet()->curRadius});
    });
    std::vector<int> told;
    planet()->UpdateTreeNum = [&](int count) { told.push_back(count); };
    const int before = planet()->nTreeNum;
    // Off its start, so that no tree stands at the angle 0 (kept as 0.01).
    planet()->curPlanetAnim->Play(GameTreeManager::kRotateState, 0.1f);

    // Three 6s make a 7, then (on a fresh board) three 8s make a 9; nothing else on the board can merge.
    Place({{0, 6}, {1, 6}, {12, 6}});
    // Cells are numbered five to a row, so 12 dropped on 2 completes the row 0, 1, 2. Later 14
    // dropped on 22 completes 20, 21, 22 in the bottom row.
    DragTo(12, 2);
    ASSERT_TRUE(RunUntilQuiet());
    // Gives the planet time to turn before the second merge; without it the two angles could lie
    // too close for the check that they differ by more than 5 degrees.
    RunFor(3);
    Place({{20, 8}, {21, 8}, {14, 8}});
    DragTo(14, 22);
    ASSERT_TRUE(RunUntilQuiet());

    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(planet()->nTreeNum, before + 2);
    EXPECT_EQ(told, (std::vector<int>{before + 1, before + 2}));
    const std::vector<Planted> trees = Trees();
    ASSERT_EQ(trees.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // fmod keeps the sign of the rotation, which runs negative as the planet turns. A rotation
        // of -725 becomes -5 and, after adding 360, the stored angle 355.
        float expected = std::fmod(moments[i].planetRotation, 360.0f);
        if (expected < 0) expected += 360.0f;
        EXPECT_FLOAT_EQ(trees[i].angle, expected) << "the planet's angle at the moment of planting";
        // Planted upright at the top of the planet, on its surface.
        EXPECT_NEAR(moments[i].offsetFromCentre.x, 0, 0.01f);
        // Despite its name, curRadius holds the width of the planet (other tests compare it with
        // transPlanet's size), so half of it is the distance from the centre to the surface.
        EXPECT_NEAR(moments[i].offsetFromCentre.y, moments[i].diameter * 0.5f, 0.01f);
        // remainder folds into -180 to 180, so an upright tree at 359.9995 counts as -0.0005 away
        // from upright; fmod would leave it at 359.9995 and fail.
        EXPECT_NEAR(std::remainder(moments[i].treeRotation, 360.0f), 0, 0.001f);
    }
    EXPECT_GT(std::abs(trees[1].angle - trees[0].angle), 5) << "the planet turned between the merges";
    // The first tree has turned away from the top with the planet.
    const engine::Vec3 firstNow = planet()->AllTreeList[0]->gameObject()->position() - planet()->transPlanet->position();
    EXPECT_GT(std::abs(firstNow.x), 10);
}

// Two rows at the same count are both due in one planting: for {10, 10, 30} the tenth tree brings
// the posts for ids 1 and 2, and the thirtieth the one for id 3. The forty plantings run past the
// highest row, which shows that nothing is granted twice.
TEST_F(TreeTest, EveryPropRowIsGrantedOnceWhenTheTreeCountReachesIt) {
    struct Case {
        std::vector<int> rows;
        // Tree count at each post, and the id of the row posted.
        std::vector<std::pair<int, std::uint32_t>> posts;
    };
    const Case cases[] = {
        {{10, 30}, {{10, 1}, {30, 2}}},
        {{10, 10, 30}, {{10, 1}, {10, 2}, {30, 3}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        PropRowsAt(c.rows);
        planet()->ClearAllTree();
        planet()->nTreeNum = 0;
        Notifications rewards({MessageID::UI_PROP_ADD});
        std::vector<std::pair<int, std::uint32_t>> posts;
        for (int i = 0; i < 40; ++i) {
            // Remembering how many posts were there before the call ties each new post to the tree
            // count of its own planting. This works because the reward is posted before
            // CreatePlant returns.
            const std::size_t seen = rewards.received.size();
            planet()->CreatePlant(BlcokType::Common);
            for (std::size_t k = seen; k < rewards.received.size(); ++k) {
                const MessageContent& content = rewards.received[k].second;
                ASSERT_EQ(content.size(), 1u);
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // a wrong payload fails the next assertion rather than ending the test with an
                // exception.
                const auto* row = std::any_cast<PropScoreData>(&content[0]);
                ASSERT_NE(row, nullptr) << "the row itself is the only item";
                posts.push_back({planet()->nTreeNum, row->ID});
            }
        }
        EXPECT_EQ(posts, c.posts);
        // With the last row granted, or with an empty table from the start, no row is left to wait
        // for.
        EXPECT_EQ(planet()->NextTree, nullptr);
    }
}

TEST_F(TreeTest, The801stTreeRemovesTheOldestCommonTreeWhileTheCountKeepsRising) {
    planet()->ClearAllTree();
    planet()->nTreeNum = 0;
    const std::vector<std::int32_t> common = ConfigManager::Instance()->TreeData.GetAllTreeIdxByBlockType(BlcokType::Common);
    const std::set<int> commonSet(common.begin(), common.end());
    // The numbers below rest on this cap: one bomb tree and 799 Common trees fill the planet
    // exactly, so the next planting is the first to push a tree out.
    ASSERT_EQ(GameData::Instance()->TreeNumMax, 800);
    // Planted first so that it is the oldest of all. If the removal went by age alone, this tree
    // would go before any Common one.
    planet()->CreatePlant(BlcokType::BombCir);
    std::vector<TreeItem*> planted;
    for (int i = 0; i < 799; ++i) {
        planet()->CreatePlant(BlcokType::Common);
        planted.push_back(planet()->AllTreeList.back().get());
    }
    ASSERT_EQ(planet()->AllTreeList.size(), 800u);
    const TreeItem* bombTree = planet()->AllTreeList.front().get();
    // The bomb tree's template must lie outside the Common set; otherwise its survival below would
    // say nothing about how the trees are told apart.
    EXPECT_EQ(commonSet.count(bombTree->TreeIndex()), 0u);

    planet()->CreatePlant(BlcokType::Common);
    EXPECT_EQ(planet()->nTreeNum, 801);
    ASSERT_EQ(planet()->AllTreeList.size(), 800u);
    EXPECT_EQ(planet()->AllTreeList[0].get(), bombTree) << "bomb trees stay on the planet";
    EXPECT_EQ(planet()->AllTreeList[1].get(), planted[1]) << "the oldest Common tree went";
    // Reading the removed tree through its old pointer relies on it being switched off and kept in
    // a pool; were trees destroyed on removal, this pointer would dangle.
    EXPECT_FALSE(planted[0]->gameObject()->activeSelf()) << "it went back to its pool";

    planet()->CreatePlant(BlcokType::Common);
    EXPECT_EQ(planet()->nTreeNum, 802);
    // The 802nd planting takes planted[1], the next oldest Common tree, so planted[2] moves up to
    // the place behind the bomb tree.
    EXPECT_EQ(planet()->AllTreeList[1].get(), planted[2]);
}

TEST_F(TreeTest, WithoutACommonTreeTheOldestTreeMakesWayAtTheCap) {
    // The maximum sits in the shared GameData and is put back to 800 on the last line. A small cap
    // makes the case short: with room for 5, the sixth planting removes planted[0] and the seventh
    // planted[1].
    GameData::Instance()->TreeNumMax = 5;
    planet()->ClearAllTree();
    planet()->nTreeNum = 0;
    std::vector<TreeItem*> planted;
    for (int i = 0; i < 7; ++i) {
        planet()->CreatePlant(BlcokType::BombHor);
        planted.push_back(planet()->AllTreeList.back().get());
    }
    EXPECT_EQ(planet()->nTreeNum, 7);
    ASSERT_EQ(planet()->AllTreeList.size(), 5u) << "the planet never holds more than its maximum";
    EXPECT_EQ(planet()->AllTreeList.front().get(), planted[2]) << "the two oldest trees went";
    // The newcomer is the first Common tree, so there is still none standing to give up and one of
    // the bomb trees has to make room.
    planet()->CreatePlant(BlcokType::Common);
    EXPECT_EQ(planet()->AllTreeList.size(), 5u);

    // A save of a full planet is rebuilt whole.
    planet()->SaveData();
    planet()->LoadData();
    EXPECT_EQ(planet()->AllTreeList.size(), 5u);
    GameData::Instance()->TreeNumMax = 800;
}

TEST_F(TreeTest, StoredTreeCountsOutOfRangeAreClampedAndLogged) {
    using engine::PlayerPrefs;
    GameData::Instance()->TreeNumMax = 5;
    // The two stored numbers are out of range in different ways: the running count sits at the top
    // of int, where adding one would overflow, and the list length of 9 exceeds the cap of 5.
    PlayerPrefs::SetInt("treeNumKey", std::numeric_limits<int>::max());
    PlayerPrefs::SetInt("MapTree_Count", 9);
    LogLines errors;
    planet()->LoadData();
    EXPECT_EQ(planet()->AllTreeList.size(), 5u);
    // The comparison is exact in wording and order: the list length is reported before the running
    // count, and nothing else may be logged while loading.
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"LoadData MapTree_Count error value = 9, 5 trees are rebuilt",
                                                      "LoadData treeNumKey error value = 2147483647"}));
    planet()->CreatePlant(BlcokType::Common);
    planet()->CreatePlant(BlcokType::Common);
    EXPECT_EQ(planet()->nTreeNum, GameTreeManager::kMostTrees) << "the count stops short of wrapping round";
    EXPECT_EQ(planet()->AllTreeList.size(), 5u);
    GameData::Instance()->TreeNumMax = 800;
}

TEST_F(TreeTest, QuitAndResumeRestoreTheTreesTheirAnglesAndTheRotationPhase) {
    for (BlcokType type : {BlcokType::Common, BlcokType::BombCir, BlcokType::Common, BlcokType::UltimateBomb}) {
        planet()->CreatePlant(type);
        // Lets the planet turn between plantings, so the four trees get different angles and a
        // mix-up of their order would show in the comparison.
        RunFor(1.3);
    }
    const std::vector<Planted> before = Trees();
    const int count = planet()->nTreeNum;
    ASSERT_EQ(before.size(), 4u);
    loop->Shutdown();
    // The default of -1 is no possible phase here, so a key that was not written at shutdown
    // cannot pass for a saved phase of 0.
    const float phase = engine::PlayerPrefs::GetFloat("PlanetRotate", -1);
    EXPECT_EQ(phase, planet()->curPlanetAnim->normalizedTime()) << "the phase at quitting is what is saved";
    EXPECT_GT(phase, 0);

    std::vector<Planted> restored;
    // If the resume event never came, restored would stay empty and the size assertion would stop
    // the test before these starting values are compared.
    float restoredPhase = -1, restoredRotation = 0;
    // Right after the board and the trees are back, before a frame turns the planet on.
    Subscription watch;
    Relaunch([&] {
        // Subscribed from within the relaunch, so the handler is in place before the resume event;
        // the subscription itself is held outside the callback so that it is still alive when the
        // event comes.
        watch = GameDrawManager::eventResumeInitBlockFinish().Add([&] {
            restored = Trees();
            restoredPhase = planet()->curPlanetAnim->normalizedTime();
            restoredRotation = PlanetRotation();
        });
    });
    ASSERT_EQ(restored.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(restored[i].index, before[i].index) << i;
        EXPECT_EQ(restored[i].angle, before[i].angle) << i;
    }
    EXPECT_NEAR(restoredPhase, phase, 1e-6);
    // One clip is a whole turn in the negative direction, so a phase of 0.25 stands at -90
    // degrees. Matching both phase and rotation shows that the restored pose was applied, not just
    // its number.
    EXPECT_NEAR(restoredRotation, -360.0f * phase, 1e-3);
    EXPECT_EQ(planet()->nTreeNum, count);
}

// The tutorial sets up no game of the planet's own; the phase it saves at quitting is still where the next run goes on.
TEST_F(GameTest, APlanetTurnsOnFromItsSavedPhaseAlsoDuringTheTutorial) {
    // Launched without TutorialDone, unlike in the TreeTest fixture, so this run and the next are
    // tutorial runs.
    Launch();
    RunFor(5);
    loop->Shutdown();
    const float phase = engine::PlayerPrefs::GetFloat("PlanetRotate", -1);
    ASSERT_GT(phase, 0);
    Relaunch();
    // Not an exact match, since the planet may have turned a little further by the time the
    // relaunch returns; starting again from 0 would fall short of the saved phase.
    EXPECT_GE(planet()->curPlanetAnim->normalizedTime(), phase);
}

TEST_F(TreeTest, LeftAloneThePlanetTurnsWithoutEndInStepsAndSmoothlyAgainOnceTouched) {
    RunFor(2);  // past the start's glide
    const float before = PlanetRotation();
    const double seconds = engine::Animator::kRestAfterSeconds + 10;
    RunFor(seconds);
    // One clip of the rotation state is one whole turn, played at the cruising speed.
    const auto clip = planet()->curPlanetAnim->controller->Find(GameTreeManager::kRotateState);
    ASSERT_TRUE(clip);
    // The rotation falls over time, hence before minus now. The difference is folded into -180 to
    // 180 but the expected angle is not, so the check holds only while the constants keep the turn
    // under half a circle: 200 degrees would be folded to -160.
    EXPECT_NEAR(std::remainder(before - PlanetRotation(), 360.0f), 360.0 / clip->length * GameTreeManager::kCruiseSpeed * seconds, 1.0)
        << "turning on while nothing happens";
    const float rate = planet()->curPlanetAnim->frameRate;
    EXPECT_GT(rate, 0) << "a rate of its own, not every frame";
    EXPECT_LE(rate, GameTreeManager::kAwayStepsPerSecond) << "in steps, the player away";
    // A tap brings back the rate that keeps the tree tops to a couple of pixels a frame.
    Tap(12);
    // The tap takes effect on the rate while a frame runs, so one frame has to pass before it is
    // read.
    Frames(1);
    const float near = planet()->curPlanetAnim->frameRate;
    EXPECT_GT(near, GameTreeManager::kAwayStepsPerSecond);
    EXPECT_LT(near, engine::Application::targetFrameRate / 2.0f);
}

TEST_F(TreeTest, AScoreThatLeavesTheGrowthUnchangedStartsNoTween) {
    RunFor(3);
    const float growth = planet()->AddSize;
    struct Case {
        int score;
        bool grows;
    };
    // The cases build on one another, since each score is compared with the growth the one before
    // left behind. 100 and 499 keep the present growth, 600 is the first to change it.
    for (const Case c : {Case{100, false}, Case{499, false}, Case{600, true}}) {
        SCOPED_TRACE(c.score);
        const float addsize = ConfigManager::Instance()->PlanetSizeData.GetAddSizeByScore(c.score);
        // Checks the table before the behaviour: if its steps were edited so that 499 already grew
        // the planet, the test stops here instead of blaming the tween.
        ASSERT_EQ(addsize != planet()->AddSize, c.grows);
        // The number of active tweens covers the whole engine, so only the comparison from just
        // before to just after the call says something about this score.
        const std::size_t tweens = engine::Tween::ActiveCount();
        planet()->OnUpdateCurScore(c.score);
        EXPECT_EQ(engine::Tween::ActiveCount() > tweens, c.grows);
        RunFor(planet()->changeTime + 0.1);
        // Growth runs linearly between the two sizes: 0 gives radiusMin, 1 gives radiusMax, and
        // 0.25 would lie a quarter of the way up.
        const float diameter = planet()->radiusMin + (planet()->radiusMax - planet()->radiusMin) * addsize;
        EXPECT_FLOAT_EQ(planet()->transPlanet->size().x, diameter);
    }
    EXPECT_EQ(growth, 0);
    // Growth beyond 0..1 is held at the planet's smallest and largest size.
    planet()->UpdateRadius(1.7f, 0, 1);
    EXPECT_FLOAT_EQ(planet()->curRadius, planet()->radiusMax);
    EXPECT_FLOAT_EQ(planet()->transLight->size().x, planet()->LightMax);
    planet()->UpdateRadius(-0.5f, 0, 1);
    EXPECT_FLOAT_EQ(planet()->curRadius, planet()->radiusMin);
    EXPECT_EQ(planet()->transPlanet->localPosition(), planet()->PlanetPosMin);
}

TEST_F(TreeTest, GameOverShrinksThePlanetOntoItsSpotInFrontOfTheBoardAndGameStartBringsItBack) {
    for (int i = 0; i < 3; ++i) planet()->CreatePlant(BlcokType::Common);
    GameTreeManager* p = planet();
    p->DoGameOver();
    // Long enough for the shrinking to finish; the values below are end values and would not hold
    // halfway.
    RunFor(1);
    const engine::Vec3 centre = p->GameOverCenter->position();
    EXPECT_NEAR(p->transPlanet->position().x, centre.x, 0.01f);
    EXPECT_NEAR(p->transPlanet->position().y, centre.y, 0.01f);
    EXPECT_NEAR(p->transLight->position().y, centre.y, 0.01f) << "the glow goes with it";
    EXPECT_FLOAT_EQ(p->transPlanet->size().x, p->radiusMin * p->RadiusGameOverMin);
    for (const auto& tree : p->AllTreeList) {
        EXPECT_FLOAT_EQ(tree->gameObject()->localScale().x, p->GameOverTreeSize);
        // The trees' places relative to their parent still follow half of curRadius, so they stay
        // seated on the surface while the planet shrinks.
        EXPECT_NEAR(tree->gameObject()->localPosition().Length(), p->curRadius * 0.5f, 0.01f);
    }
    EXPECT_EQ(p->PlanetLayer->sortingOrder, p->layerOrderGameOver);
    EXPECT_FALSE(p->Veil->activeSelf());
    p->SetNewRecordState(true);
    EXPECT_TRUE(p->NewRecord->activeSelf());

    p->DoGameStart();
    p->SetNewRecordState(false);
    RunFor(1);
    EXPECT_EQ(p->transPlanet->localPosition(), p->PlanetPosMin);
    EXPECT_FLOAT_EQ(p->transPlanet->size().x, p->radiusMin);
    for (const auto& tree : p->AllTreeList) EXPECT_FLOAT_EQ(tree->gameObject()->localScale().x, 1);
    EXPECT_EQ(p->PlanetLayer->sortingOrder, p->layerOrderPlay);
    EXPECT_TRUE(p->Veil->activeSelf());
    EXPECT_FALSE(p->NewRecord->activeSelf());
}

TEST_F(TreeTest, AResumedPlanetKeepsTheSizeOfItsScoreWhenTheGameStarts) {
    // Setting the score is enough to make the planet grow; the test touches no size itself and
    // waits until the growth has finished.
    PlayerData::Instance()->OnSetScore(3000);
    RunFor(1.5);
    const float grown = planet()->curRadius;
    ASSERT_GT(grown, planet()->radiusMin);
    // Starting a game brings a game-over planet back to radiusMin when nothing was scored, but
    // here it must return to the size that belongs to 3000 points.
    planet()->DoGameStart();
    RunFor(1);
    EXPECT_FLOAT_EQ(planet()->curRadius, grown);
    EXPECT_FLOAT_EQ(planet()->transPlanet->size().x, grown);
}

TEST_F(TreeTest, StoredTreeValuesAreCheckedWhenRead) {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt("MapTree_Count", 3);
    PlayerPrefs::SetInt("treeNumKey", -4);
    // Bad values are replaced one by one, not by dropping the tree: types 99 and -2 become 0, and
    // the angles NaN and 0 become 0.01. The third tree is valid and keeps 5 and 123.5.
    PlayerPrefs::SetInt(TypeKey(0), 99);
    PlayerPrefs::SetFloat(AngleKey(0), std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetInt(TypeKey(1), -2);
    PlayerPrefs::SetFloat(AngleKey(1), 0);
    PlayerPrefs::SetInt(TypeKey(2), 5);
    PlayerPrefs::SetFloat(AngleKey(2), 123.5f);
    PlayerPrefs::SetFloat("PlanetRotate", std::numeric_limits<float>::infinity());
    planet()->LoadData();
    const std::vector<Planted> trees = Trees();
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_EQ(trees[0].index, 0);
    EXPECT_EQ(trees[0].angle, 0.01f);
    EXPECT_EQ(trees[1].index, 0);
    EXPECT_EQ(trees[1].angle, 0.01f);
    EXPECT_EQ(trees[2].index, 5);
    EXPECT_EQ(trees[2].angle, 123.5f);
    // The stored -4 is raised to 0 although three trees stand, which shows that the running count
    // is not derived from the list.
    EXPECT_EQ(planet()->nTreeNum, 0);
    EXPECT_EQ(planet()->curPlanetAnim->normalizedTime(), 0);

    PlayerPrefs::SetInt("MapTree_Count", -3);
    planet()->LoadData();
    EXPECT_TRUE(planet()->AllTreeList.empty());
}

TEST_F(TreeTest, AReplayRebuildsTheSavedTreesAndPlantsTheRestAroundThePlanet) {
    using engine::PlayerPrefs;
    // Two trees saved by the last game, and stale entries of an older game beyond them.
    PlayerPrefs::SetInt("MapTree_Count", 2);
    for (int i = 0; i < 6; ++i) {
        // Entries 0 and 1 are the saved trees, type 7 at 10 and 20 degrees. Entries 2 to 5 lie
        // beyond the saved count and share the angle 0.01, so reading them by mistake would stack
        // four trees on one spot.
        PlayerPrefs::SetInt(TypeKey(i), i < 2 ? 7 : 1);
        PlayerPrefs::SetFloat(AngleKey(i), i < 2 ? 10.0f * (i + 1) : 0.01f);
    }
    planet()->ResumeInitTree(6);
    const std::vector<Planted> trees = Trees();
    ASSERT_EQ(trees.size(), 6u);
    EXPECT_EQ(planet()->nTreeNum, 6);
    EXPECT_EQ(trees[0].angle, 10.0f);
    EXPECT_EQ(trees[1].angle, 20.0f);
    EXPECT_EQ(trees[0].index, 7);
    std::vector<float> fresh;
    for (std::size_t i = 2; i < trees.size(); ++i) fresh.push_back(trees[i].angle);
    std::sort(fresh.begin(), fresh.end());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        // The last gap wraps round the circle by comparing with the first angle plus 360. Four
        // fresh trees have to lie 360 / 4 = 90 degrees apart.
        const float next = i + 1 < fresh.size() ? fresh[i + 1] : fresh[0] + 360.0f;
        EXPECT_NEAR(next - fresh[i], 90.0f, 0.01f) << "spread evenly, never stacked";
    }

    planet()->ResumeInitTree(0);
    EXPECT_TRUE(planet()->AllTreeList.empty());
    EXPECT_EQ(planet()->nTreeNum, 0);
}

TEST_F(TreeTest, WithoutTreeTemplatesTheTreesAreStillCountedAndRewarded) {
    // auto makes a copy here; a reference would be emptied by the clear below, leaving nothing to
    // put back at the end.
    const auto templates = GameData::Instance()->AllTree;
    GameData::Instance()->AllTree.clear();
    PropRowsAt({3});
    planet()->ClearAllTree();
    planet()->nTreeNum = 0;
    Notifications rewards({MessageID::UI_PROP_ADD});
    // One planting past the row at 3, so a reward that was missed or posted twice would show in
    // the count.
    for (int i = 0; i < 4; ++i) planet()->CreatePlant(BlcokType::Common);
    EXPECT_EQ(planet()->nTreeNum, 4);
    EXPECT_TRUE(planet()->AllTreeList.empty());
    EXPECT_EQ(rewards.Count(MessageID::UI_PROP_ADD), 1);
    GameData::Instance()->AllTree = templates;
}

TEST_F(TreeTest, WhichTreeGrowsNeverShiftsTheRulesDrawsAndReplaysBySeed) {
    auto rulesDraws = [] {
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(GameRandom::Range(0, 1000));
        return draws;
    };
    auto plantedIndexes = [this] {
        planet()->ClearAllTree();
        for (int i = 0; i < 30; ++i) planet()->CreatePlant(BlcokType::Common);
        std::vector<int> indexes;
        for (const Planted& tree : Trees()) indexes.push_back(tree.index);
        return indexes;
    };
    GameRandom::Seed(5);
    const std::vector<int> alone = rulesDraws();
    GameRandom::Seed(5);
    const std::vector<int> first = plantedIndexes();
    // The eight draws after thirty plantings equal the eight drawn right after seeding, so the
    // choice of trees took no number from the sequence the rules use.
    EXPECT_EQ(rulesDraws(), alone) << "planting drew nothing from the rules' stream";
    GameRandom::Seed(5);
    EXPECT_EQ(plantedIndexes(), first) << "the same seed grows the same trees";
    // Guards the comparison above: if the same tree grew each time, two runs would match whatever
    // the seed did.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

TEST_F(TreeTest, EveryTreeTheTableCanNameHasATemplateWithItsPicture) {
    const auto& templates = GameData::Instance()->AllTree;
    std::set<int> named;
    for (const TreeData* row : ConfigManager::Instance()->TreeData.GetDataList())
        for (int index : row->AllTreeIdx) named.insert(index);
    ASSERT_FALSE(named.empty());
    for (int index : named) {
        SCOPED_TRACE(index);
        // The cast turns a negative index into a huge one, so this single comparison rejects both
        // ends before the vector is accessed.
        ASSERT_LT(static_cast<std::size_t>(index), templates.size());
        ASSERT_NE(templates[index], nullptr);
        engine::GameObject* tree = engine::Instantiate(*templates[index]);
        ASSERT_NE(tree, nullptr);
        EXPECT_NE(tree->GetComponent<TreeItem>(), nullptr);
        auto* picture = tree->GetComponentInChildren<engine::Image>(true);
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->sprite, nullptr);
        EXPECT_EQ(picture->sprite->path(), "Image/tree_" + std::to_string(index));
        engine::GameObject::Destroy(tree);
    }
}

TEST_F(TreeTest, ThePlanetsCrownRisesAboveTheBoardWhereTheVeilEnds) {
    // The veil over the planet (PaintPlanetVeil) is painted for the board's top edge at canvas y 421, the
    // cells' top at 415: a board moved up or down needs the veil moved with it.
    const float pitch = CellPosition(1).x - CellPosition(0).x;
    // Cell positions are centres, and y grows upwards, so half a pitch above the first row's
    // centre is the upper edge of the cells.
    const float cellsTop = CellPosition(0).y + pitch * 0.5f;
    EXPECT_NEAR(cellsTop, 415, 6);
    for (const float growth : {0.0f, 1.0f}) {
        SCOPED_TRACE(growth);
        planet()->UpdateRadius(growth, 0, 1);
        const float crown = planet()->transPlanet->position().y + planet()->curRadius * 0.5f;
        EXPECT_GT(crown, cellsTop + 100) << "a band of planet shows above the board";
        // The 110 added to the crown is the height allowed for a tree. Checking at growth 0 and 1
        // covers the smallest and the largest planet, so a change to either size or to the
        // planet's position can fail here.
        EXPECT_LT(crown + 110, 661) << "the tallest trees stay below the score plate (its lower edge at y 661)";
    }
}

}  // namespace
