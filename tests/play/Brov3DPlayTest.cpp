// The tile puzzle played in the app's window loop by taps on the drawn tiles and buttons: chapter
// 1 from the home page's start button, level 1 and 2 won, level 3 lost by a full tray, revived by
// a watched video, its prop used as its guide asks, and won.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/TrayBox.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "tests/play/AppPlay.h"
#include "tools/brov3d/BoardPlan.h"

namespace play {
namespace {

using namespace Proj_Brov3D;

class Brov3DPlay : public AppPlay {
protected:
    std::vector<engine::Ref<Block>> Blocks() const {
        std::vector<engine::Ref<Block>> out;
        for (const auto& item : LevelMgr::I().BlockItems) out.push_back(item->GetBlock());
        return out;
    }
    IGamePlayState& Play() { return *GameStateCtr::I().PlayState(); }
    bool BoardBuilt() { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }

    void StartToHome() {
        StartApp("Proj_Brov3D");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil(
            [] {
                auto start = Window<Brov3D_StartUI>();
                return start && start->mLoadViewOver && !UI()->GetUI<Brov3D_LoadUI>() && Window<Brov3D_GameUI>();
            },
            120, 8000))
            << "the home page never came up";
        RunSeconds(0.5f);
    }

    // A window's button, once the window has been shown a moment (its opening played).
    bool PressIn(const std::shared_ptr<GameFrame::BaseUI>& window, const std::string& outlet) {
        if (!window) return false;
        RunSeconds(0.6f);
        return Tap(window->Get(outlet));
    }

    // No tile moves, and none that matched is still shown.
    bool TraySettled() {
        for (const auto& b : Blocks()) {
            if (b->IsClicked && !b->IsEliminate() && !b->IsFinishMove) return false;
            if (b->IsEliminate() && b->gameObject()->activeSelf()) return false;
        }
        return true;
    }

    void TapTile(const engine::Ref<Block>& block) {
        ASSERT_TRUE(Tap(block->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return block->IsClicked; }, 2)) << "the tile did not take the tap";
        RunUntil([&] { return TraySettled(); }, 5);
        RunSeconds(0.1f);
    }

    void FollowGuide() {
        for (int guard = 0; guard < 8; ++guard) {
            auto guide = Window<Brov3D_GuideUI>();
            if (!guide || !guide->currObject) return;
            ASSERT_TRUE(Tap(guide->currObject)) << "the guided target cannot be tapped";
            RunSeconds(0.5f);
        }
    }

    std::vector<engine::Ref<Block>> SolverOrder() { return brov3d_tools::SolvedOrder(Blocks()); }

    // A pick order that empties the board from the tray as it stands (never seven unmatched).
    std::vector<engine::Ref<Block>> OrderFromHere() { return brov3d_tools::OrderFromTray(Blocks(), *Play().tray); }

    void PassBoard() {
        ASSERT_NO_FATAL_FAILURE(FollowGuide());
        RunSeconds(1.0f);
        auto order = SolverOrder();
        ASSERT_FALSE(order.empty()) << "the solver found no way through";
        for (const auto& block : order) ASSERT_NO_FATAL_FAILURE(TapTile(block));
    }

    void ContinueToNextBoard(int nextLevel) {
        ASSERT_TRUE(RunUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 10)) << "no pass window";
        ASSERT_TRUE(PressIn(Window<Brov3D_PassUI>(), "Btn_Continue"));
        ASSERT_TRUE(RunUntil([] { return !UI()->GetUI<Brov3D_PassUI>(); }, 10)) << "the pass window stayed";
        ASSERT_TRUE(RunUntil([&] { return BoardBuilt(); }, 20));
        RunSeconds(0.5f);
        ASSERT_EQ(LevelMgr::I().levelId, nextLevel);
    }

    // Tiles of types the tray does not hold yet (then of types it holds once): the tray fills.
    void FillTray() {
        for (int guard = 0; guard < 7; ++guard) {
            std::map<int, int> inTray;
            for (const auto& b : Play().tray->blocks) {
                if (b) ++inTray[b->TypeIndex];
            }
            engine::Ref<Block> pick;
            for (int allowed = 0; allowed <= 1 && !pick; ++allowed) {
                for (const auto& b : Blocks()) {
                    if (b->OnBoard() && b->IsCanBeSelected() && inTray[b->TypeIndex] == allowed) {
                        pick = b;
                        break;
                    }
                }
            }
            ASSERT_TRUE(pick) << "no tile left that avoids a match";
            ASSERT_NO_FATAL_FAILURE(TapTile(pick));
            if (UI()->GetUI<Brov3D_ReviveUI>() || UI()->GetUI<Brov3D_FailUI>()) return;
        }
    }
};

TEST_P(Brov3DPlay, ChapterOneFromTheStartButtonWithALossARevivalAndAProp) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    ASSERT_EQ(PlayerDataCtr::I().LevelId(), 1);
    const int64_t coins = PlayerDataCtr::I().CoinNum();

    // Level 1 from the home page's start button.
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    ASSERT_TRUE(Tap(start->mMainViews.at(EHomeViewItem::HomeView)->Get("Btn_Start")));
    ASSERT_TRUE(RunUntil([&] { return BoardBuilt(); }, 20)) << "no board after the start button";
    RunSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(PassBoard());
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(2));
    EXPECT_GT(PlayerDataCtr::I().CoinNum(), coins);

    // Level 2.
    ASSERT_NO_FATAL_FAILURE(PassBoard());
    ASSERT_NO_FATAL_FAILURE(ContinueToNextBoard(3));

    // Level 3: its prop guide answered (the prop used on the first tile), then the tray filled.
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    for (const auto& b : Blocks()) {
        if (b->OnBoard() && b->IsCanBeSelected()) {
            ASSERT_NO_FATAL_FAILURE(TapTile(b));
            break;
        }
    }
    RunSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    ASSERT_TRUE(RunUntil([this] { return !Play().IsUsingProp; }, 5));
    RunSeconds(1.0f);
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(RunUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 10)) << "no revive offer";
    ASSERT_TRUE(PressIn(Window<Brov3D_ReviveUI>(), "Btn_Revive"));
    ASSERT_TRUE(RunUntil([] { return !UI()->GetUI<Brov3D_ReviveUI>(); }, 10)) << "the revive window stayed";
    ASSERT_TRUE(RunUntil([this] { return !Play().IsUsingProp && Play().blockBoxSum < 7; }, 10));
    RunSeconds(2.0f);
    EXPECT_FALSE(UI()->GetUI<Brov3D_FailUI>());
    auto order = OrderFromHere();
    ASSERT_FALSE(order.empty()) << "no way through the revived board";
    for (const auto& block : order) ASSERT_NO_FATAL_FAILURE(TapTile(block));
    ASSERT_TRUE(RunUntil([] { return Window<Brov3D_PassUI>() != nullptr; }, 10)) << "no pass window";
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 4);
    // The app follows its flow and reports for nobody: a whole session keeps no record of them.
    EXPECT_EQ(GameUIMgr::listener, nullptr);
    EXPECT_EQ(ADCtr::listener, nullptr);
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, Brov3DPlay, ::testing::ValuesIn(AllRuns()), RunName);

// The home page and the first board as a new player sees them on each device, shot for the README.
class Brov3DScreens : public Brov3DPlay {};

TEST_P(Brov3DScreens, TheHomePageAndTheFirstBoardInTheDevicesLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartToHome());
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "") << "on the home page";
    SaveShot("Proj_Brov3D");
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    ASSERT_TRUE(Tap(start->mMainViews.at(EHomeViewItem::HomeView)->Get("Btn_Start")));
    ASSERT_TRUE(RunUntil([&] { return BoardBuilt(); }, 20)) << "no board after the start button";
    RunSeconds(1.0f);
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "") << "on the first board";
    SaveShot("Proj_Brov3D-play");
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, Brov3DScreens, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play
