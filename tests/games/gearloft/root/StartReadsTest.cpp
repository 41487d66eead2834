// A start on the saves of an earlier run reads each save file of the game once.
#include "tests/games/gearloft/root/GearloftGameTest.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/root/MineGameMain.h"
#include "tests/support/SaveReads.h"

namespace Proj_Gearloft::testing {
namespace {

using StartReadsTest = GearloftGameTest;

TEST_F(StartReadsTest, TheSecondStartReadsEachSaveFileOnce) {
    EnterGearloft();
    FinishTutorial();
    MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(10);
    ASSERT_TRUE(StepUntil([] { return !MineGameMain::EnterGame; }));

    const auto before = DataManagerHelper::LocalReads();
    EnterGearloft();
    StepFrames(60);
    EXPECT_TRUE(engine::testing::EachSaveReadOnce(before));
    MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(10);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
