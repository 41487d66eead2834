// The water-sort root through the shared game-root sequence: its engine settings, and a start
// whose configuration bundle is missing.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/QualitySettings.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "tests/app/launch/MissingConfig.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"

namespace DwPuzzle::testing {
namespace {

class RootStart : public DwPuzzleGameTest {};

TEST_F(RootStart, StartedGameRunsAtSixtyFramesWithTheSharedEngineSettings) {
    StartGame();
    // The shipped layer file "1,2_8,9_": those pairs stop colliding, every other pair collides.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(1, 2));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(1, 3));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(0, 0));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Physics::sleepThreshold(), 0.005f);
    EXPECT_EQ(engine::QualitySettings::shadowmaskMode(), engine::ShadowmaskMode::Shadowmask);
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowNearPlaneOffset(), 3.0f);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_EQ(engine::Application::currentCulture(), "en-US");
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(RootStart, MissingConfigurationBundleEndsTheLoadingWithAWayBackToTheMenu) {
    ASSERT_TRUE(GameFrame::testing::RemovePackedBundle("dwpuzzle", "data/config"));
    // Started from the menu, as the launcher does, so there is a menu to go back to.
    GameFrame::GameFrameEntry::StartGame("DwPuzzle", "SampleScene");
    GameFrame::testing::ExpectMissingConfigLeadsBackToMenu<MineGameMain>(
        [&](std::function<bool()> done) { return StepUntil(done, 900); }, menuScenes);
}

}  // namespace
}  // namespace DwPuzzle::testing
