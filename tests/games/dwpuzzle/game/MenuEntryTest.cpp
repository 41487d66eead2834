// The menu's water-sort entry reaches the play screen of level 1.
#include <gtest/gtest.h>

#include "app/launch/GameCollectionMain.h"
#include "app/launch/GameMenuScene.h"
#include "app/launch/ProcessControl.h"
#include "engine/ui/UIRuntime.h"
#include "games/dwpuzzle/LevelControl.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/UiTestHelpers.h"

namespace DwPuzzle::testing {
namespace {

// Goes from the launcher's menu to a playable first level, as a player tapping the entry would.
// The fixture adds a fresh UI runtime and the registered menu scene to the shared game fixture,
// and disposes the process control before that fixture tears down.
class MenuEntry : public DwPuzzleGameTest {
protected:
    void SetUp() override {
        DwPuzzleGameTest::SetUp();
        engine::UI::UIRuntime::ResetForTests();
        GameFrame::GameMenuScene::RegisterScene();
    }
    void TearDown() override {
        GameCollection::ProcessControl::I().OnDispose();
        DwPuzzleGameTest::TearDown();
    }
};

TEST_F(MenuEntry, TheWaterSortEntryOfTheMenuReachesLevelOne) {
    engine::GameObject::Create("GameCollection")->AddComponent<GameCollection::Main>();
    StepFrames(3);
    StepSeconds(0.5f);
    ASSERT_TRUE(engine::testing::ui::ClickPath("UICanvas/GameMenu/Games/DwPuzzleSingle"));
    // The tap starts a whole game, assets included, so the limit is ten times the 300 used between
    // levels.
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 3000));
    EXPECT_EQ(LevelControl::I().CurLevelIndex(), 1);
    EXPECT_EQ(LevelControl::I().curLevelConfig->id, 1);
}

}  // namespace
}  // namespace DwPuzzle::testing
