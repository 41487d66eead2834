// The game's own start-up fills every hook its layers reach upward through, and leaving the game
// empties them: asked of the hook registry, so a hook added later is checked without a list.
#include <string>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/root/MineGameMain.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"
#include "tests/support/HookCheck.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::HookRegistry;

constexpr const char* kGame = "Proj_Gearloft";
constexpr const char* kEmptyLine = "is empty: nothing installed it";

class HooksInstalledTest : public GearloftGameTest {
protected:
    void Leave() {
        MsgDispatcher::SendMessage("ReadyExitGame");
        StepFrames(10);
    }
};

TEST_F(HooksInstalledTest, StartingTheGameFillsEveryHookAndLeavingItEmptiesThem) {
    ASSERT_FALSE(HookRegistry::OfOwner(kGame).empty());
    EnterGearloft();
    FinishTutorial();
    EXPECT_TRUE(
        engine::testing::NoEmptyHooks({kGame, GameFrame::HookOwner::App, GameFrame::HookOwner::RunningGame}));
    EXPECT_FALSE(log().Contains(kEmptyLine));
    Leave();
    EXPECT_TRUE(engine::testing::NoInstalledHooks({kGame, GameFrame::HookOwner::RunningGame}));
}

TEST_F(HooksInstalledTest, TheSecondStartFillsThemAgain) {
    EnterGearloft();
    Leave();
    ASSERT_TRUE(StepUntil([] { return !MineGameMain::EnterGame; }));
    EnterGearloft();
    EXPECT_TRUE(engine::testing::NoEmptyHooks({kGame, GameFrame::HookOwner::RunningGame}))
        << "on the second start";
    Leave();
}

TEST_F(HooksInstalledTest, AHookNothingFillsIsNamedAndItsCallsLogOnceAndAnswerNeutrally) {
    GameFrame::Hook<int32_t(int32_t)> unfilled{"HooksInstalledTest::unfilled", kGame};
    EnterGearloft();
    EXPECT_EQ(HookRegistry::Names(HookRegistry::Empty(kGame)), "HooksInstalledTest::unfilled");
    EXPECT_EQ(unfilled(7), 0);
    EXPECT_EQ(unfilled(7), 0);
    int lines = 0;
    for (const auto& line : log().lines()) {
        if (line.text.find("HooksInstalledTest::unfilled") == std::string::npos) continue;
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.text.find(kEmptyLine), std::string::npos) << line.text;
        ++lines;
    }
    EXPECT_EQ(lines, 1);
    // A test may replace an installed answer for its run and put it back.
    const auto saved = GearloftHooks::openStallNum.function();
    ASSERT_TRUE(saved);
    GearloftHooks::openStallNum = [] { return 42; };
    EXPECT_EQ(GearloftHooks::openStallNum(), 42);
    GearloftHooks::openStallNum = saved;
    EXPECT_NE(GearloftHooks::openStallNum(), 42);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
