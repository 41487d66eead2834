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
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

namespace Proj_Brov3D::testing {
namespace {

class ChapterPlay : public Brov3DFlowTest {
protected:
    // A pick order that empties the board from the tray as it stands now (live tray blocks
    // included), never holding seven unmatched blocks: a depth-first search over the board's
    // covering, trying picks that complete a triple first.
    std::vector<engine::Ref<Block>> OrderFromHere() {
        std::vector<engine::Ref<Block>> blocks;
        for (const auto& b : Blocks()) {
            if (b->OnBoard()) blocks.push_back(b);
        }
        std::map<Block*, int> index;
        for (size_t i = 0; i < blocks.size(); ++i) index[blocks[i].get()] = static_cast<int>(i);
        const int n = static_cast<int>(blocks.size());
        std::vector<std::vector<int>> covers(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            for (const auto& c : blocks[static_cast<size_t>(i)]->BindBlock) {
                if (c && index.count(c.get())) covers[static_cast<size_t>(i)].push_back(index[c.get()]);
            }
        }
        std::map<int, int> tray;
        for (size_t k = 0; k < Play().tray->blocks.size(); ++k) {
            if (Play().tray->blocks[k] && Play().tray->nums[k] > 0) ++tray[Play().tray->nums[k]];
        }
        std::vector<int> picks;
        std::vector<bool> taken(static_cast<size_t>(n), false);
        std::set<std::vector<bool>> dead;
        int budget = 200000;
        std::function<bool(int)> search = [&](int unmatched) -> bool {
            if (static_cast<int>(picks.size()) == n) return true;
            if (--budget < 0 || dead.count(taken)) return false;
            std::vector<int> free;
            for (int i = 0; i < n; ++i) {
                if (taken[static_cast<size_t>(i)]) continue;
                bool covered = false;
                for (int c : covers[static_cast<size_t>(i)]) covered = covered || !taken[static_cast<size_t>(c)];
                if (!covered) free.push_back(i);
            }
            std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
                return tray[blocks[static_cast<size_t>(a)]->TypeIndex] > tray[blocks[static_cast<size_t>(b)]->TypeIndex];
            });
            for (int i : free) {
                const int type = blocks[static_cast<size_t>(i)]->TypeIndex;
                const bool completes = tray[type] == 2;
                const int next = completes ? unmatched - 2 : unmatched + 1;
                if (next >= 7) continue;
                taken[static_cast<size_t>(i)] = true;
                picks.push_back(i);
                tray[type] = completes ? 0 : tray[type] + 1;
                if (search(next)) return true;
                tray[type] = completes ? 2 : tray[type] - 1;
                picks.pop_back();
                taken[static_cast<size_t>(i)] = false;
            }
            dead.insert(taken);
            return false;
        };
        int unmatched = 0;
        for (const auto& [type, count] : tray) unmatched += count;
        std::vector<engine::Ref<Block>> order;
        if (!search(unmatched)) return order;
        for (int i : picks) order.push_back(blocks[static_cast<size_t>(i)]);
        return order;
    }

    void TapInOrder(const std::vector<engine::Ref<Block>>& order) {
        for (const auto& block : order) {
            ASSERT_NO_FATAL_FAILURE(TapTile(block));
            ASSERT_TRUE(block->IsClicked);
        }
    }

    // Taps tiles whose type the tray holds least, so no triple forms and the tray fills.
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
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    for (const auto& b : Blocks()) {
        if (b->OnBoard() && b->IsCanBeSelected()) {
            ASSERT_NO_FATAL_FAILURE(TapTile(b));
            break;
        }
    }
    StepFrames(30);
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    ASSERT_TRUE(StepUntil([this] { return !Play().IsUsingProp; }, 300));
    StepFrames(60);
    ASSERT_NO_FATAL_FAILURE(FillTray());
    ASSERT_TRUE(StepUntil([] { return Window<Brov3D_ReviveUI>() != nullptr; }, 300)) << [this] {
        std::string s = "no revive offer; windows:";
        for (auto& w : GameUIMgr::I().openedWindows) s += " " + w;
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
