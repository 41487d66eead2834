// The water-sort game played in the app's window loop by taps on the drawn cups.
#include <gtest/gtest.h>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ui/GameSettleUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "tests/play/AppPlay.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace play {
namespace {

using DwPuzzle::LevelControl;

class DwPuzzlePlay : public AppPlay {
protected:
    std::shared_ptr<DwPuzzle::MainFun_2UI> Main() { return UI() ? UI()->GetUI<DwPuzzle::MainFun_2UI>() : nullptr; }
    std::shared_ptr<DwPuzzle::GameSettleUI> Settle() { return UI() ? UI()->GetUI<DwPuzzle::GameSettleUI>() : nullptr; }

    // A board is built and takes taps.
    bool BoardReady() {
        auto main = Main();
        return main && main->viewObject && !main->IsBuilding() && LevelControl::HasInstance() &&
               !LevelControl::I().cupItems.empty() && !LevelControl::I().lockInput;
    }
    // No cup is moving, pouring or receiving.
    bool Still() {
        auto& level = LevelControl::I();
        if (!level.cubeAimaIsCom || !level.CheckPerPushAnimCom() || level.curCupItem) return false;
        for (const auto& cup : level.cupItems) {
            if (cup->isStartReceive || cup->prepareReveiveW || cup->operateNum != 0 || !cup->animaCom) return false;
        }
        return true;
    }
    std::shared_ptr<DwPuzzle::CupItem> Cup(int index) { return LevelControl::I().cupItems.at(static_cast<size_t>(index)); }

    void StartGame() {
        StartApp("DwPuzzle");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(RunUntil([&] { return BoardReady(); }, 120, 6000)) << "the play screen never showed a board";
        // The board settles (its layout, the guide's hand) before the first tap.
        RunSeconds(0.5f);
    }

    // Taps a cup where it is drawn and waits until it is lifted.
    void Lift(int index) {
        ASSERT_TRUE(Tap(Cup(index)->viewObject));
        ASSERT_TRUE(RunUntil([&] { return Cup(index)->isUp && LevelControl::I().cubeAimaIsCom; }, 3))
            << "cup " << index + 1 << " did not lift at " << playedSeconds() << " s";
    }

    // One pour by two taps: the source lifts, the target takes the water, every cup comes to rest.
    void Pour(int from, int to) {
        Lift(from);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Tap(Cup(to)->viewObject));
        ASSERT_TRUE(RunUntil([&] { return Still(); }, 15)) << "pour " << from + 1 << " -> " << to + 1 << " never ended";
    }

    dwpuzzle_tools::Board BoardNow() {
        dwpuzzle_tools::Board b;
        for (const auto& cup : LevelControl::I().cupItems) {
            std::vector<int> layers;
            for (int id : cup->LayerIds()) {
                if (id != 0) layers.push_back(id);
            }
            b.cups.push_back(layers);
        }
        b.capacity = LevelControl::I().cupItems[0]->cupMaxWaterNum;
        return b;
    }

    void PlayBoardBySolver() {
        auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
        ASSERT_TRUE(solved.solved);
        for (auto m : solved.moves) {
            Pour(m.from, m.to);
            if (HasFatalFailure()) return;
        }
    }

    std::vector<std::vector<int>> Layers() {
        std::vector<std::vector<int>> out;
        for (const auto& cup : LevelControl::I().cupItems) out.push_back(cup->LayerIds());
        return out;
    }
};

// The first level: a cup that has poured once lifts again at the next tap.
TEST_P(DwPuzzlePlay, ACupThatPouredLiftsAgain) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(LevelControl::I().CurLevelIndex(), 1);
    const auto before = Layers();
    Pour(0, 3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Layers(), before);
    RunSeconds(1.0f);
    // The drawn frame shows the lift: the cup's picture leaves the place it stood at.
    const auto standing = DrawnFrame();
    const engine::Vector2 at = ScreenCenterOf(Cup(0)->viewObject);
    Lift(0);
    if (HasFatalFailure()) return;
    RunSeconds(0.2f);
    EXPECT_GT(PixelsChangedNear(standing, DrawnFrame(), at, width() / 10), 0) << "the lifted cup is drawn where it stood";
    EXPECT_EQ(LogErrors(), "");
}

// Levels 1 to 3 as a player wins them: an undo on level 1, the level-end window and its
// continue after each level, an added cup on level 2.
TEST_P(DwPuzzlePlay, LevelsOneToThreeByTapsWithAnUndoAnAddedCupAndTheLevelEndWindow) {
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    auto& level = LevelControl::I();
    ASSERT_EQ(level.CurLevelIndex(), 1);

    // An undo puts both cups back and costs one.
    const auto start = Layers();
    const int undos = level.curRevoNum;
    ASSERT_GT(undos, 0);
    auto first = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(first.solved);
    Pour(first.moves[0].from, first.moves[0].to);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Layers(), start);
    ASSERT_TRUE(Tap(Main()->Get("btnRevocation")));
    ASSERT_TRUE(RunUntil([&] { return Layers() == start; }, 3)) << "the undo did not put the cups back";
    EXPECT_EQ(level.curRevoNum, undos - 1);
    ASSERT_TRUE(RunUntil([&] { return Still(); }, 3));

    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(level.curLevelConfig->id, n);
        if (n == 2) {
            // The extra cup: the video button plays its advert and the board gains an empty cup.
            const size_t cups = level.cupItems.size();
            ASSERT_TRUE(Tap(Main()->Get("btnAddCup ")));
            ASSERT_TRUE(RunUntil([&] { return level.cupItems.size() == cups + 1; }, 10)) << "no cup was added";
            EXPECT_TRUE(level.cupItems.back()->IsEmpty());
            ASSERT_TRUE(RunUntil([&] { return BoardReady() && Still(); }, 3));
        }
        PlayBoardBySolver();
        ASSERT_FALSE(HasFatalFailure());
        // The level-end window, and its continue once it shows.
        ASSERT_TRUE(RunUntil([&] { return Settle() && Settle()->viewObject && Shown(Settle()->viewObject); }, 10))
            << "no level-end window";
        EXPECT_EQ(level.CurLevelIndex(), n + 1);
        ASSERT_TRUE(RunUntil([&] { return Settle()->texContinue && Shown(Settle()->texContinue->gameObject()); }, 10));
        RunSeconds(0.3f);
        ASSERT_TRUE(Tap(Settle()->texContinue->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return !Settle() && BoardReady(); }, 20)) << "the next level never came";
        ASSERT_EQ(level.curLevelConfig->id, n + 1);
        RunSeconds(0.3f);
    }
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, DwPuzzlePlay, ::testing::ValuesIn(AllRuns()), RunName);

// The first level with a cup lifted as a new player sees it on each device, shot for the README.
class DwPuzzleScreens : public DwPuzzlePlay {};

TEST_P(DwPuzzleScreens, TheFirstLevelWithACupLiftedInTheDevicesLanguage) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    ASSERT_NO_FATAL_FAILURE(Lift(0));
    RunSeconds(0.5f);
    EXPECT_EQ(LanguageAndPictureOffences(GetParam().english), "");
    SaveShot("DwPuzzle-play");
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, DwPuzzleScreens, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play
