// Brov3DFlowTest: the fixture's set-up, tear-down and helpers.
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/game/GameConstants.h"
#include "tests/games/brov3d/ui/Brov3DFlowTest.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/launch/GameRootRegistry.h"
#include "games/brov3d/GameRegistration.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/TrayBox.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/brov3d/BoardPlan.h"

namespace Proj_Brov3D::testing {

// The base set-up runs first, then the game's own state is reset, so a test does not begin with
// the state an earlier one left behind. The listener on the OpenUI message has to be in place
// before StartToHome runs: it fills opened_, and both AwaitOpen and the outlet form of Press look
// a window up there before they go on.
void Brov3DFlowTest::SetUp() {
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
            // The message carries the window as its first argument. A message with no arguments,
            // or with another type in that place, is passed over and leaves opened_ as it was.
            if (!args || args->empty()) return;
            if (const auto* ui = (*args)[0].TryGet<std::shared_ptr<GameFrame::BaseUI>>()) opened_.insert(ui->get());
        }));
}

void Brov3DFlowTest::TearDown() {
    ResetBrov3D();
    LaunchTest::TearDown();
}

std::shared_ptr<GameFrame::UIModule> Brov3DFlowTest::UI() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
}

void Brov3DFlowTest::StartToHome() {
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    // Three things must hold together within 3000 frames: the start window has finished its
    // loading view, the loading window is gone, and the game window has a view. Waiting for the
    // start window alone would let a test press buttons while loading is still going on.
    ASSERT_TRUE(StepUntil(
        [] {
            auto start = Window<Brov3D_StartUI>();
            return start && start->mLoadViewOver && !UI()->GetUI<Brov3D_LoadUI>() && Window<Brov3D_GameUI>();
        },
        3000))
        << "the home page never came up";
    StepFrames(5);
}

// True means that a tap was sent at the object's centre, not that a handler answered it. The UI is
// updated before the centre is measured, and two frames then pass for the tap to be handled.
bool Brov3DFlowTest::Press(const engine::Ref<engine::GameObject>& go) {
    if (!go || !go->activeInHierarchy()) return false;
    engine::UI::UIRuntime::UpdateNow();
    engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(go));
    StepFrames(2);
    return true;
}

std::vector<engine::Ref<Block>> Brov3DFlowTest::Blocks() const {
    std::vector<engine::Ref<Block>> out;
    for (const auto& item : LevelMgr::I().BlockItems) out.push_back(item->GetBlock());
    return out;
}

IGamePlayState& Brov3DFlowTest::Play() { return *GameStateCtr::I().PlayState(); }

void Brov3DFlowTest::StartLevelFromHome() {
    auto start = Window<Brov3D_StartUI>();
    ASSERT_TRUE(start);
    auto home = start->mMainViews.at(EHomeViewItem::HomeView);
    ASSERT_TRUE(Press(home->Get("Btn_Start")));
    // Both halves are needed. IsCreatingMap can still be false before the build has begun, so the
    // wait also asks for tiles on the board.
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    StepFrames(10);
}

void Brov3DFlowTest::TapTile(const engine::Ref<Block>& block) {
    ASSERT_TRUE(Press(block->gameObject()));
    // A tile is still busy in two cases: it was clicked and its move has not finished, or it was
    // eliminated and its object is still active. The wait covers all tiles because one tap can
    // complete a triple and remove others. Its result is not checked, so running past 240 frames
    // does not fail the test here.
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

std::vector<engine::Ref<Block>> Brov3DFlowTest::SolverOrder() { return brov3d_tools::SolvedOrder(Blocks()); }

std::vector<engine::Ref<Block>> Brov3DFlowTest::OrderFromHere() {
    return brov3d_tools::OrderFromTray(Blocks(), *Play().tray);
}

// The order matters: the open guide is answered first, then one selectable tile is taken, and 30
// frames later the prop guide may be up and is answered too. The board counts as ready only when
// IsUsingProp has dropped. On a level without guides both FollowGuide calls return at once.
void Brov3DFlowTest::AnswerPropGuide() {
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

void Brov3DFlowTest::PlayToPass() {
    ASSERT_NO_FATAL_FAILURE(AnswerPropGuide());
    // The order is worked out only now because AnswerPropGuide has already moved a tile into the
    // tray. An order that assumed an empty tray would not fit.
    auto order = OrderFromHere();
    ASSERT_FALSE(order.empty()) << "no way through the board";
    for (const auto& block : order) ASSERT_NO_FATAL_FAILURE(TapTile(block));
}

void Brov3DFlowTest::FollowGuide() {
    // The window and its target are fetched anew on each round, since a tap can move the guide on
    // or close it. After eight taps the loop ends without a failure.
    for (int guard = 0; guard < 8; ++guard) {
        auto guide = Window<Brov3D_GuideUI>();
        if (!guide || !guide->currObject) return;
        ASSERT_TRUE(Press(guide->currObject)) << "the guided target cannot be tapped";
        StepFrames(30);
    }
}

void Brov3DFlowTest::PassBoard() {
    ASSERT_NO_FATAL_FAILURE(FollowGuide());
    StepFrames(60);
    auto order = SolverOrder();
    ASSERT_FALSE(order.empty()) << "the solver found no way through";
    for (const auto& block : order) {
        ASSERT_NO_FATAL_FAILURE(TapTile(block));
        // Catches a tap that did not take its tile, at the tile where it happened.
        ASSERT_TRUE(block->IsClicked);
    }
}

void Brov3DFlowTest::FillTray() {
    for (int guard = 0; guard < 7; ++guard) {
        // Counts the tray's tiles by type, skipping empty slots. A type that is not in the tray
        // reads as 0 below.
        std::map<int, int> inTray;
        for (const auto& b : Play().tray->blocks) {
            if (b) ++inTray[b->TypeIndex];
        }
        engine::Ref<Block> pick;
        // The first pass takes a type the tray lacks, the second a type it holds once. With types
        // 4, 4 and 9 in the tray, a new type is preferred, then a second 9, and never a third 4,
        // so no triple can form.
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

void Brov3DFlowTest::PlayedUpTo(int nextLevel) {
    auto& player = PlayerDataCtr::I();
    // The level named is not played itself: PlayedUpTo(6) gives three stars to levels 1 to 5, 15
    // in all.
    for (int level = 1; level < nextLevel; ++level) player.UpdateLevelStar(level, 3);
    player.LevelId() = nextLevel;
    auto& chapters = ChapterAndLevelCtr::I();
    std::tie(chapters.ChapterNum, chapters.LevelNum) = chapters.GetShowChapterAndLevel(nextLevel);
    for (const auto& [id, row] : ConfigMgr::Instance().dicProps) {
        const auto* guide = row.GuideId > 0 ? ConfigHelper::GetGuideConfig(row.GuideId) : nullptr;
        // Prop ids count from 1001, so id 1003 is slot 2. An id below 1001 wraps to a huge
        // unsigned value and is dropped by the size check on the next line.
        const auto kind = static_cast<size_t>(row.id - 1001);
        if (!guide || guide->GuideValue >= nextLevel || kind >= player.PropsNum().size()) continue;
        // Only a count of -1, a prop not unlocked yet, is replaced. A second call with a later
        // level therefore keeps the counts already there.
        if (player.PropsNum()[kind] == -1) player.PropsNum()[kind] = row.DefaultCount;
    }
}

std::string Brov3DFlowTest::TextOf(const engine::Ref<engine::GameObject>& go) {
    auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
    return text ? text->text() : std::string("<none>");
}

int Brov3DFlowTest::Count(const std::vector<std::string>& list, const std::string& value) {
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

void Brov3DFlowTest::StartLevel(int level) {
    // The level has to be set before CreateMap is called, as the call itself does not name it.
    GameUIMgr::I().SetTempLevel(level);
    LevelMgr::I().CreateMap(engine::Action<bool>([](bool) {
                                if (auto start = Window<Brov3D_StartUI>()) start->Close();
                            }),
                            -1);
    ASSERT_TRUE(StepUntil([] { return !LevelMgr::I().IsCreatingMap && !LevelMgr::I().BlockItems.empty(); }, 600));
    StepFrames(10);
}

}  // namespace Proj_Brov3D::testing
