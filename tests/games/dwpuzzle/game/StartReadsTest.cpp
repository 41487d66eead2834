// A start on the saves of an earlier run reads each save file of the game once.
#include <gtest/gtest.h>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/dwpuzzle/MineGameMain.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/SaveReads.h"

namespace DwPuzzle::testing {
namespace {

class StartReads : public DwPuzzleGameTest {};

TEST_F(StartReads, TheSecondStartReadsEachSaveFileOnce) {
    StartGame();
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    ASSERT_TRUE(StepUntil([] { return !MineGameMain::EnterGame; }));
    StepFrames(10);

    const auto before = GameFrame::DataManagerHelper::LocalReads();
    StartGame();
    StepFrames(60);
    EXPECT_TRUE(engine::testing::EachSaveReadOnce(before));
}

}  // namespace
}  // namespace DwPuzzle::testing
