#pragma once
// Brov3DFlowTest: the tile puzzle started from its packaged assets through the loader, as the
// app starts it, with the native stand-in installed. Helpers press buttons through the event
// system, play a level in the solver's order and step until a window is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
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
