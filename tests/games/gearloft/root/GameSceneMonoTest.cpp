/*
 * Checks the map scene's countdown text, its rule for passing on plane taps, the freezing of its
 * entries while the harbour is active, and the airport flash. The first two are static functions
 * fed from tables of cases. The other two put the component on a bare object, step a frame and
 * then drive it by messages or direct calls. Hooks and event listeners are process-wide, so the
 * fixture empties them after each test.
 */
#include "games/gearloft/root/GameSceneMono.h"

#include <gtest/gtest.h>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "tests/support/EngineTest.h"

namespace Proj_Gearloft::testing {
namespace {

class GameSceneMonoTest : public engine::testing::EngineTest {
protected:
    // Listeners and hooks set by a test capture its local counters by reference, and those are
    // gone once the test body returns. Both are emptied here before the engine is torn down, so no
    // late message can call into them.
    void TearDown() override {
        GameFrame::MsgDispatcher::ClearEvent();
        GameSceneMono::hooks() = {};
        Module::ModuleOpenControl::ResetInstance();
        ConfigMgr::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(GameSceneMonoTest, MarketCountdownText) {
    // Part seconds are dropped, not rounded: 61.5 gives one minute and one second, and 0.05 gives
    // 00:00. Both fields are padded to two digits, as 9 s shows.
    const std::pair<float, const char*> cases[] = {{61.5f, "01:01"}, {605.0f, "10:05"}, {9.0f, "00:09"},
                                                   {0.05f, "00:00"}, {3599.0f, "59:59"}, {70.0f, "01:10"}};
    for (const auto& [seconds, text] : cases) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(GameSceneMono::SellCountdownText(seconds), text);
    }
}

TEST_F(GameSceneMonoTest, PlaneTapDependsOnTheOpenWindows) {
    struct Case {
        int windows;
        bool sellOpen, sellVisible, stallOpen, sent;
    };
    // The columns are the window count, the sell window open, the same window visible, the stall
    // open, and the expected answer. With two windows, a sell window that is open but hidden lets
    // the tap through and a visible one stops it. With three, the tap passes only in the row where
    // the stall is open and the sell window is open but hidden.
    const Case cases[] = {{0, false, false, false, true}, {1, true, true, false, true},  {2, true, true, false, false},
                          {2, true, false, false, true},  {3, true, false, true, true},  {3, true, true, true, false},
                          {3, false, false, true, false}, {5, false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windows);
        EXPECT_EQ(GameSceneMono::PlaneTapAllowed(c.windows, c.sellOpen, c.sellVisible, c.stallOpen), c.sent);
    }
}

TEST_F(GameSceneMonoTest, HarbourFreezesEveryEntryUntilItEnds) {
    auto go = engine::GameObject::Create("Map");
    auto scene = go->AddComponent<GameSceneMono>();
    int plane = 0;
    int sells = 0;
    // The hook stands in for the real window, so OpenSell can be counted without any UI module.
    GameSceneMono::hooks().openSellWindow = [&] { ++sells; };
    auto count = [&](const engine::BoxArray*) { ++plane; };
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::Plane_Click, GameFrame::MsgDispatcher::EventHandler(count));
    StepFrames(1);
    // The message carries a single boxed bool: true freezes the entries and false, sent further
    // down, releases them.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Port_Active, engine::BoxArray{engine::Box(true)});
    EXPECT_TRUE(scene->FreezeEntry);
    // Both entries are tried while frozen, and neither the Plane_Click listener nor the sell hook
    // may be reached.
    scene->ClickPlane();
    scene->OpenSell();
    EXPECT_EQ(plane, 0);
    EXPECT_EQ(sells, 0);
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Port_Active, engine::BoxArray{engine::Box(false)});
    EXPECT_FALSE(scene->FreezeEntry);
}

TEST_F(GameSceneMonoTest, AirportFlashRunsOnceAndEndsWhite) {
    auto go = engine::GameObject::Create("Map");
    auto scene = go->AddComponent<GameSceneMono>();
    StepFrames(1);
    scene->AriportFlash();
    EXPECT_TRUE(scene->airportIsFlash);
    // A second call while the first flash is still running. The flag must clear all the same
    // within the 0.3 s stepped next.
    scene->AriportFlash();
    StepSeconds(0.3f);
    EXPECT_FALSE(scene->airportIsFlash);  // no airport sprite: a 0.2 s wait
}

}  // namespace
}  // namespace Proj_Gearloft::testing
