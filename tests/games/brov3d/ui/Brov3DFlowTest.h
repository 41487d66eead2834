#pragma once
// Brov3DFlowTest: the tile puzzle started from its packaged assets through the loader, as the
// app starts it, with the native stand-in installed. Helpers press buttons through the event
// system, play a level in the solver's order and step until a window is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/GlobalData.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "framework/launch/GameRootRegistry.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioManager.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/GameAIMgr.h"
#include "games/brov3d/game/GameActivityMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/GameStoreMgr.h"
#include "games/brov3d/game/ResCtr.h"
#include "games/brov3d/game/GameModes.h"
#include "games/brov3d/game/MineGameMain.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/ui/BlockItem.h"
#include "games/brov3d/ui/Brov3D_GameUI.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "games/brov3d/ui/GameUIMgr.h"
#include "native/NativeLayer.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"
#include "tests/app/launch/LaunchTest.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/brov3d/Brov3DSolver.h"

namespace Proj_Brov3D::testing {


class Brov3DFlowTest : public GameFrame::testing::LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ResetBrov3D();
        SetWallClock(2026, 12, 30, 10, 0, 0);
        native_ = native::NativeLayer::Install();
        native_->SetAnswer("isDebugVersion", true);
        games::brov3d::RegisterGame();
        GameFrame::GameRootRegistry::RegisterScene([](engine::Scene&) {});
        PackRealAssets();
        GameFrame::MsgDispatcher::AddEventListener(
            "OpenUI", GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* args) {
                if (!args || args->empty()) return;
                if (const auto* ui = (*args)[0].TryGet<std::shared_ptr<GameFrame::BaseUI>>()) opened_.insert(ui->get());
            }));
    }
    void TearDown() override {
        ResetBrov3D();
        LaunchTest::TearDown();
    }

    static std::shared_ptr<GameFrame::UIModule> UI() {
        return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    }
    template <class T>
    static std::shared_ptr<T> Window() {
        auto ui = UI();
        auto w = ui ? ui->GetUI<T>() : nullptr;
        return w && w->viewObject ? w : nullptr;
    }
    // Launches the game and waits for the home page with the loading window gone.
    void StartToHome() {
        GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
        VisitLoader();
        ASSERT_TRUE(StepUntil(
            [] {
                auto start = Window<Brov3D_StartUI>();
                return start && start->mLoadViewOver && !UI()->GetUI<Brov3D_LoadUI>() && Window<Brov3D_GameUI>();
            },
            3000))
            << "the home page never came up";
        StepFrames(5);
    }
    // Taps the object's centre as a finger would; false when it is missing or inactive.
    bool Press(const engine::Ref<engine::GameObject>& go) {
        if (!go || !go->activeInHierarchy()) return false;
        engine::UI::UIRuntime::UpdateNow();
        engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(go));
        StepFrames(2);
        return true;
    }
    // A window's button, once the window has finished opening (its clicks are wired then).
    template <class W>
    bool Press(const std::shared_ptr<W>& window, const std::string& outlet) {
        if (!window) return false;
        StepUntil([&] { return opened_.count(window.get()) > 0; }, 120);
        return Press(window->Get(outlet));
    }
    std::vector<engine::Ref<Block>> Blocks() const {
        std::vector<engine::Ref<Block>> out;
        for (const auto& item : LevelMgr::I().BlockItems) out.push_back(item->GetBlock());
        return out;
    }
    IGamePlayState& Play() { return *GameStateCtr::I().PlayState(); }
    // Presses Btn_Start on the home page and waits for the board.
    void StartLevelFromHome() {
        auto start = Window<Brov3D_StartUI>();
        ASSERT_TRUE(start);
        auto home = start->mMainViews.at(EHomeViewItem::HomeView);
        ASSERT_TRUE(Press(home->Get("Btn_Start")));
        ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
        StepFrames(10);
    }
    // Taps one tile through the event system and waits for the tray to settle.
    void TapTile(const engine::Ref<Block>& block) {
        ASSERT_TRUE(Press(block->gameObject()));
        StepUntil(
            [this] {
                for (const auto& b : Blocks()) {
                    if (b->IsClicked && !b->IsEliminate() && !b->IsFinishMove) return false;
                    if (b->IsEliminate() && b->gameObject()->activeSelf()) return false;
                }
                return true;
            },
            240);
        StepFrames(6);
    }
    // The order the solver clears the tiles still on the board in (the tray empty).
    std::vector<engine::Ref<Block>> SolverOrder() {
        std::vector<engine::Ref<Block>> blocks;
        for (const auto& b : Blocks()) {
            if (b->OnBoard()) blocks.push_back(b);
        }
        std::map<Block*, int> index;
        for (size_t i = 0; i < blocks.size(); ++i) index[blocks[i].get()] = static_cast<int>(i);
        brov3d_tools::Board board;
        std::vector<int> types;
        board.cells.resize(blocks.size());
        board.covers.resize(blocks.size());
        board.below.resize(blocks.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            for (const auto& c : blocks[i]->BindBlock) {
                if (index.count(c.get())) board.covers[i].push_back(index[c.get()]);
            }
            for (const auto& c : blocks[i]->ChainBlock) {
                if (index.count(c.get())) board.below[i].push_back(index[c.get()]);
            }
            types.push_back(blocks[i]->TypeIndex);
        }
        brov3d_tools::Play plan = brov3d_tools::Solve(board, types);
        std::vector<engine::Ref<Block>> order;
        if (!plan.won) return order;
        for (int pick : plan.picks) order.push_back(blocks[static_cast<size_t>(pick)]);
        return order;
    }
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
    // The guide's taps, then a first tile, and the prop guide that waits for it (levels 3, 5, 7)
    // answered as it asks, its prop's work done.
    void AnswerPropGuide() {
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
    }
    // Plays the current board to its pass from wherever it stands, guides answered.
    void PlayToPass() {
        ASSERT_NO_FATAL_FAILURE(AnswerPropGuide());
        auto order = OrderFromHere();
        ASSERT_FALSE(order.empty()) << "no way through the board";
        for (const auto& block : order) ASSERT_NO_FATAL_FAILURE(TapTile(block));
    }
    // Taps the open guide's targets in turn, as the guide asks.
    void FollowGuide() {
        for (int guard = 0; guard < 8; ++guard) {
            auto guide = Window<Brov3D_GuideUI>();
            if (!guide || !guide->currObject) return;
            ASSERT_TRUE(Press(guide->currObject)) << "the guided target cannot be tapped";
            StepFrames(30);
        }
    }
    // Plays the current board to its pass in the solver's order, after the guide's own taps.
    void PassBoard() {
        ASSERT_NO_FATAL_FAILURE(FollowGuide());
        StepFrames(60);
        auto order = SolverOrder();
        ASSERT_FALSE(order.empty()) << "the solver found no way through";
        for (const auto& block : order) {
            ASSERT_NO_FATAL_FAILURE(TapTile(block));
            ASSERT_TRUE(block->IsClicked);
        }
    }

    // Taps selectable tiles of types the tray does not hold yet (then of types it holds once),
    // so no three ever match and the tray fills.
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

    // The record of a player who has played up to `nextLevel` with three stars on every level
    // before it: each prop whose guide level lies behind is unlocked with its first count, as
    // reaching that level did.
    static void PlayedUpTo(int nextLevel) {
        auto& player = PlayerDataCtr::I();
        for (int level = 1; level < nextLevel; ++level) player.UpdateLevelStar(level, 3);
        player.LevelId() = nextLevel;
        auto& chapters = ChapterAndLevelCtr::I();
        std::tie(chapters.ChapterNum, chapters.LevelNum) = chapters.GetShowChapterAndLevel(nextLevel);
        for (const auto& [id, row] : ConfigMgr::Instance().dicProps) {
            const auto* guide = row.GuideId > 0 ? ConfigHelper::GetGuideConfig(row.GuideId) : nullptr;
            const auto kind = static_cast<size_t>(row.id - 1001);
            if (!guide || guide->GuideValue >= nextLevel || kind >= player.PropsNum().size()) continue;
            if (player.PropsNum()[kind] == -1) player.PropsNum()[kind] = row.DefaultCount;
        }
    }
    // The text shown by a label object; "<none>" without one.
    static std::string TextOf(const engine::Ref<engine::GameObject>& go) {
        auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
        return text ? text->text() : std::string("<none>");
    }
    static int Count(const std::vector<std::string>& list, const std::string& value) {
        return static_cast<int>(std::count(list.begin(), list.end(), value));
    }
    // Builds `level` as a picked level would and hides the start window.
    void StartLevel(int level) {
        GameUIMgr::I().SetTempLevel(level);
        LevelMgr::I().CreateMap(engine::Action<bool>([](bool) {
                                    if (auto start = Window<Brov3D_StartUI>()) start->Close();
                                }),
                                -1);
        ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
        StepFrames(10);
    }
    // The window of type W once it has finished opening; none when it does not in time.
    template <class W>
    std::shared_ptr<W> AwaitOpen(int frames = 300) {
        StepUntil([this] { return Window<W>() && opened_.count(Window<W>().get()); }, frames);
        return Window<W>();
    }

    std::shared_ptr<native::NativeLayer> native_;
    // Windows whose opening has finished (their clicks are wired).
    std::set<const GameFrame::BaseUI*> opened_;
};

}  // namespace Proj_Brov3D::testing
