// The planet after each way out of the game-over screen: back behind the board, veiled, at the size and place
// of the new game's score, its glow with it, its trees upright at full size, and nothing of the game-over
// screen left over its crown. Compared with the planet of a fresh game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameDrawManager.h"
#include "config/ConfigManager.h"
#include "core/PlayerData.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Graphic.h"
#include "engine/KeyValueStore.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

using namespace gameover;

GameTreeManager* Planet() { return GameTreeManager::Instance(); }

bool UnderTreeParent(const engine::GameObject* object) {
    for (; object; object = object->parent())
        if (object == Planet()->treeParent.get()) return true;
    return false;
}

// What is drawn over the part of the planet that rises above the board (its crown), back to front, by
// object name, layer order and colour (a dimmed or tinted planet, glow or veil shows there); the trees are left
// out, their number is the game's. Without colours for a game at another score, whose background is tinted.
std::string OverTheCrown(bool colours = true) {
    std::vector<engine::DrawItem> items;
    engine::DrawList::Collect(items);
    const engine::Vec3 centre = Planet()->transPlanet->position();
    const float top = centre.y + Planet()->transPlanet->size().y * 0.5f;
    std::ostringstream out;
    for (const engine::DrawItem& item : items) {
        const engine::GameObject* object = item.graphic ? item.graphic->gameObject() : nullptr;
        if (!object || UnderTreeParent(object)) continue;
        const bool overlaps = std::abs(item.center.x - centre.x) < item.size.x * 0.5f &&
                              item.center.y - item.size.y * 0.5f < top - 20 && item.center.y + item.size.y * 0.5f > top - 20;
        if (!overlaps) continue;
        char colour[48];
        std::snprintf(colour, sizeof colour, "(%.2f %.2f %.2f %.2f)", item.color.r, item.color.g, item.color.b, item.color.a);
        out << object->name() << "@" << item.order << (colours ? colour : "") << " ";
    }
    return out.str();
}

class PlanetAfterReplay : public DialogTest {
protected:
    // The planet of a game in play at this score and this many trees, as growth gives it.
    static void ExpectPlanetOfAGameAt(int score, int trees) {
        GameTreeManager* planet = Planet();
        const float growth = std::clamp(ConfigManager::Instance()->PlanetSizeData.GetAddSizeByScore(score), 0.0f, 1.0f);
        const float diameter = planet->radiusMin + (planet->radiusMax - planet->radiusMin) * growth;
        const engine::Vec3 place = planet->PlanetPosMin + (planet->PlanetPosMax - planet->PlanetPosMin) * growth;
        const float glow = planet->LightMin + (planet->LightMax - planet->LightMin) * growth;
        EXPECT_FLOAT_EQ(planet->AddSize, growth);
        EXPECT_NEAR(planet->transPlanet->size().x, diameter, 0.01f);
        EXPECT_NEAR(planet->transPlanet->size().y, diameter, 0.01f);
        EXPECT_FLOAT_EQ(planet->transPlanet->localScale().x, 1);
        EXPECT_NEAR((planet->transPlanet->localPosition() - place).Length(), 0, 0.01f) << "the planet is back in its place";
        EXPECT_NEAR((planet->transLight->localPosition() - place).Length(), 0, 0.01f) << "the glow is back behind it";
        EXPECT_NEAR(planet->transLight->size().x, glow, 0.01f) << "the glow at its full size";
        EXPECT_NEAR(planet->transLight->size().y, glow, 0.01f);
        EXPECT_TRUE(planet->transLight->activeInHierarchy());
        EXPECT_EQ(planet->PlanetLayer->sortingOrder, planet->layerOrderPlay) << "behind the board";
        EXPECT_TRUE(planet->Veil->activeInHierarchy()) << "veiled below the board's edge";
        EXPECT_FALSE(planet->NewRecord->activeSelf());
        EXPECT_EQ(planet->nTreeNum, trees);
        EXPECT_EQ(static_cast<int>(planet->AllTreeList.size()), trees);
        for (const auto& tree : planet->AllTreeList) {
            EXPECT_FLOAT_EQ(tree->gameObject()->localScale().x, 1) << "a tree at full size";
            EXPECT_NEAR(tree->gameObject()->localPosition().Length(), diameter * 0.5f, 0.01f) << "a tree on the surface";
        }
    }
    // Plants trees and raises the score, so the game-over shrink starts from a grown planet with trees.
    void GrowThePlanet(int trees, int score) {
        for (int i = 0; i < trees; ++i) Planet()->CreatePlant(BlcokType::Common);
        PlayerData::Instance()->OnSetScore(score);
        game.RunFor(1.5);
    }
};

TEST_F(PlanetAfterReplay, EveryWayBackToPlayGivesThePlanetOfAFreshGame) {
    const std::string freshCrown = OverTheCrown();
    ASSERT_NE(freshCrown.find("Planet@"), std::string::npos) << freshCrown;
    ExpectPlanetOfAGameAt(0, 0);

    struct Path {
        const char* what;
        bool adsOn, canRevive;
        std::function<void()> walk;
    };
    const std::vector<Path> paths = {
        {"no ads, play", false, true, [&] { Press(kScreen, kPlay); }},
        {"skip the revive, play (an interstitial is asked for)", true, true,
         [&] { game.RunFor(2.5); Press(kScreen, kSkip); Press(kScreen, kPlay); }},
        {"the count-down runs out, play", true, true, [&] { game.RunFor(6); Press(kScreen, kPlay); }},
        {"the revive video is closed early, play", true, true,
         [&] { Press(kScreen, kContinue); FinishVideo(false); Press(kScreen, kPlay); }},
        {"revived once already, play", true, false, [&] { Press(kScreen, kPlay); }},
        {"a failed replay video, then play", true, false, [&] { Press(kScreen, kPlayAd); FinishVideo(false); Press(kScreen, kPlay); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        sdk->answers["includeAD"] = path.adsOn;
        GrowThePlanet(5, 3000);
        GameDrawManager::Instance()->canRevive = path.canRevive;
        GameOver();
        ASSERT_EQ(Planet()->PlanetLayer->sortingOrder, Planet()->layerOrderGameOver);
        path.walk();
        EXPECT_FALSE(Showing(kScreen));
        ASSERT_TRUE(game.RunUntilIdle());
        game.RunFor(1.5);
        ExpectPlanetOfAGameAt(0, 0);
        EXPECT_EQ(OverTheCrown(), freshCrown);
    }
}

TEST_F(PlanetAfterReplay, PlayPressedWhileThePlanetStillShrinksBringsItBackWhole) {
    const std::string freshCrown = OverTheCrown();
    sdk->answers["includeAD"] = false;
    GrowThePlanet(5, 3000);
    // The screen is opened at once rather than at the end of the HUD's animation, so Play comes while the
    // planet's and the trees' game-over tweens still run.
    game.SetBoard(kFullBoard);
    GameHarness::Logic()->OnRoundMe();
    ASSERT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::GameOver);
    UIManager::Instance()->ShowGameUI(kScreen);
    game.RunFor(0.35);
    ASSERT_GT(GameData::Instance()->TimePlanetGameOver, 0.35f);
    ASSERT_GT(Planet()->transPlanet->size().x, Planet()->curRadius + 1) << "the shrink is still running";
    Press(kScreen, kPlay);
    ASSERT_FALSE(Showing(kScreen));
    ASSERT_TRUE(game.RunUntilIdle());
    game.RunFor(1.5);
    ExpectPlanetOfAGameAt(0, 0);
    EXPECT_EQ(OverTheCrown(), freshCrown);
}

TEST_F(PlanetAfterReplay, AReviveAndAReplayByVideoGiveThePlanetOfTheirScore) {
    const std::string freshCrown = OverTheCrown(false);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 4000);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecordTree, 8);
    GameData::Instance()->ReplayRate = 0.5f;

    // A revive goes on with this game's score and trees (the bomb that makes room plants one more).
    GrowThePlanet(5, 3000);
    GameOver();
    Press(kScreen, kContinue);
    FinishVideo(true);
    ASSERT_TRUE(game.RunUntilIdle());
    game.RunFor(1.5);
    {
        SCOPED_TRACE("revived");
        ExpectPlanetOfAGameAt(PlayerData::Instance()->mScore(), Planet()->nTreeNum);
        EXPECT_GE(Planet()->nTreeNum, 5);
        EXPECT_EQ(OverTheCrown(false), freshCrown);
    }

    // A replay by video starts with half the record's score and trees.
    GameOver();
    Press(kScreen, kPlayAd);
    FinishVideo(true);
    ASSERT_TRUE(game.RunUntilIdle());
    game.RunFor(1.5);
    SCOPED_TRACE("replayed by video");
    ASSERT_EQ(PlayerData::Instance()->mScore(), 2000);
    ExpectPlanetOfAGameAt(2000, 4);
    EXPECT_EQ(OverTheCrown(false), freshCrown);
}

TEST_F(PlanetAfterReplay, AGameOverResumedAtLaunchPlaysAgainWithTheFreshPlanet) {
    const std::string freshCrown = OverTheCrown();
    GrowThePlanet(4, 3000);
    game.SetBoard(kFullBoard);
    MessageCenter::Instance()->RemoveObserver(&events);
    game.Quit();
    game.Relaunch();
    MessageCenter::Instance()->RegisterObserver(&events);
    for (double t = 0; t < kHudGameOverSeconds && !Showing(kScreen); t += GameHarness::kStep) game.Frame();
    ASSERT_TRUE(Showing(kScreen));
    EXPECT_EQ(Planet()->PlanetLayer->sortingOrder, Planet()->layerOrderGameOver) << "the resumed game over shows the planet";
    game.RunFor(6);
    Press(kScreen, kPlay);
    ASSERT_TRUE(game.RunUntilIdle());
    game.RunFor(1.5);
    ExpectPlanetOfAGameAt(0, 0);
    EXPECT_EQ(OverTheCrown(), freshCrown);
}

}  // namespace
