// Chapter 1's first three levels played from the home page by taps, as a new player would: levels
// 1 and 2 passed, level 3 failed on purpose, revived once by a watched video and then passed;
// coins, stars and the saved record checked again after the app is started anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "app/launch/FrameworkServices.h"
#include "app/launch/GameFrameLoad.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

class ChapterPlay : public Brov3DFlowTest {
protected:
    void TapInOrder(const std::vector<engine::Ref<Block>>& order) {
        for (const auto& block : order) {
            ASSERT_NO_FATAL_FAILURE(TapTile(block));
            ASSERT_TRUE(block->IsClicked);
        }
    }

    // From the pass window: its continue button, then the next board.
    void ContinueToNextBoard(int nextLevel) {
        ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 300)) << "no pass window";
        StepFrames(5);
        ASSERT_TRUE(Press(Window<Brov3D_PassUI>(), "Btn_Continue"));
        ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_PassUI>(); }, 400)) << "the pass window stayed";
        ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
        StepFrames(30);
        ASSERT_EQ(LevelMgr::I().levelId, nextLevel);
    }
};

TEST_F(ChapterPlay, TheFirstThreeLevelsByTapsWithOneFailureAndOneRevive) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    const int64_t coins = PlayerDataCtr::I().CoinNum();
    ASSERT_EQ(PlayerDataCtr::I().LevelId(), 1);

    // Level 1 from the home page's start button.
    ASSERT_NO_FATAL_FAILURE(StartLevelFromHome());
    ASSERT_NO_FATAL_FAILURE(PassBoard());
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(2));
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), coins + GameUIMgr::LevelCoinOf(1));

    // Level 2 (three types only: its tray can not fill up).
    ASSERT_NO_FATAL_FAILURE(PassBoard());
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(3));

    // Level 3: the tray filled on purpose, the revive offered and taken by a watched video, then
    // the revived board played to its pass. The level's undo guide waits for a first tile and
    // then has the undo button pressed.
    ASSERT_NO_FATAL_FAILURE(AnswerPropGuide());
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300)) << [this] {
        std::string s = "no revive offer; windows:";
        for (auto& w : Recorded().openedWindows) s += " " + w;
        s += "; tray " + std::to_string(Play().blockBoxSum) + (Play().IsOver() ? " over" : "");
        s += GameUIMgr::I().hasRevive() ? " revive-taken" : "";
        return s;
    }();
    ASSERT_TRUE(Press(Window<Brov3D_ReviveUI>(), "Btn_Revive"));
    ASSERT_TRUE(StepUntil([] { return !UI()->GetUI<Brov3D_ReviveUI>(); }, 400)) << "the revive window stayed";
    ASSERT_TRUE(StepUntil([this] { return !Play().IsUsingProp && Play().blockBoxSum < 7; }, 600));
    StepFrames(120);
    EXPECT_FALSE(UI()->GetUI<Brov3D_FailUI>());
    EXPECT_EQ(Play().tray->LiveCount(), 4) << "three tiles went back to the board";
    auto order = OrderFromHere();
    ASSERT_FALSE(order.empty()) << "no way through the revived board";
    ASSERT_NO_FATAL_FAILURE(TapInOrder(order));
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 300)) << "no pass window";
    StepFrames(30);
    EXPECT_TRUE(GameUIMgr::I().hasRevive()) << "the revive stays taken until the pass window is left";

    const int64_t expected = coins + GameUIMgr::LevelCoinOf(1) + GameUIMgr::LevelCoinOf(2) + GameUIMgr::LevelCoinOf(3);
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), expected);
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 4);
    std::vector<int> stars;
    for (int level = 1; level <= 3; ++level) {
        stars.push_back(PlayerDataCtr::I().LevelStars().at(static_cast<size_t>(level)));
        EXPECT_GE(stars.back(), 1) << "level " << level;
        EXPECT_LE(stars.back(), 3) << "level " << level;
    }

    // The app closed and started again on the same data folder.
    GameFrame::MsgDispatcher::SendMessage("ReadyExitGame");
    StepFrames(30);
    ResetBrov3D();
    Reset();
    RestartEngine();
    GameFrame::FrameworkServices::Install();
    GameFrame::GameFrameLoad::RegisterScene();
    native_ = native::NativeLayer::Install();
    native_->SetAnswer("isDebugVersion", true);
    games::brov3d::RegisterGame();
    GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    EXPECT_EQ(PlayerDataCtr::I().CoinNum(), expected);
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 4);
    EXPECT_FALSE(PlayerDataCtr::I().NewUser());
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(PlayerDataCtr::I().LevelStars().at(static_cast<size_t>(level)), stars[static_cast<size_t>(level - 1)]);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
