// Rounds played through the game window: a level tapped to its pass, a full tray failing, retry,
// the tray rule, and stale work of an abandoned round.
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/UIRuntime.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockCommands.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/EliminateStrategy.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/TrayBox.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameEnums.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "tests/games/brov3d/board/Brov3DTest.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/brov3d/Brov3DSolver.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// The board as the solver sees it: the game's own blocks, covers and types.
struct SolverView {
    // The solver works with plain indices. Entry i of the board's lists, of types and of blocks
    // stands for the same block, so a pick from the solver can be looked up in blocks directly.
    brov3d_tools::Board board;
    std::vector<int> types;
    std::vector<engine::Ref<Block>> blocks;
};

// Translates the pointer links between blocks into index lists: BindBlock becomes covers and
// ChainBlock becomes below. The cells are sized but not filled in here.
SolverView ViewOf(const std::vector<engine::Ref<Block>>& blocks) {
    SolverView v;
    v.blocks = blocks;
    std::map<Block*, int> index;
    for (size_t i = 0; i < blocks.size(); ++i) index[blocks[i].get()] = static_cast<int>(i);
    v.board.cells.resize(blocks.size());
    v.board.covers.resize(blocks.size());
    v.board.below.resize(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (const auto& c : blocks[i]->BindBlock) {
            // Links to blocks outside the given list are skipped, as happens when the guide's
            // three tiles are already gone. The count test must come first, because operator[]
            // would insert a missing pointer with index 0 and turn the link into one to block 0.
            if (index.count(c.get())) v.board.covers[i].push_back(index[c.get()]);
        }
        for (const auto& c : blocks[i]->ChainBlock) {
            if (index.count(c.get())) v.board.below[i].push_back(index[c.get()]);
        }
        v.types.push_back(blocks[i]->TypeIndex);
    }
    return v;
}

// Fixture with two ways to pick a block. Tap goes through the UI at the block's place on screen
// and waits for the move, while Click sends the game's message directly and returns at once.
// FlatBoard and SetTypes make a board whose types are known, which tray tests depend on.
class PlayRound : public Brov3DTest {
protected:
    // Taps the block's screen centre, after a UI update so that the position is current. The wait
    // that follows has a limit of 240 frames and its result is ignored, so callers check IsClicked
    // themselves.
    void Tap(const engine::Ref<Block>& block) {
        engine::UI::UIRuntime::UpdateNow();
        engine::testing::ui::TapAt(engine::testing::ui::ScreenCenterOf(block->gameObject()));
        // A block flying over the board takes the next tap, as it would a player's: wait for the
        // tray to settle, and past the click rate.
        TickUntil(
            [this] {
                auto& tray = *Play().tray;
                for (const auto& b : Blocks()) {
                    if (!b->IsClicked) continue;
                    // A matched block counts as settled once its object is inactive. It needs no
                    // tray position, so the distance check below is skipped for it.
                    if (b->IsEliminate()) {
                        if (b->gameObject()->activeSelf()) return false;
                        continue;
                    }
                    // The slot is looked up anew on each check, since blocks shift when another
                    // joins its type or a triple leaves. Being finished with a move is not enough:
                    // the block must also lie within 1 unit of its present slot.
                    auto slot = std::find(tray.blocks.begin(), tray.blocks.end(), b) - tray.blocks.begin();
                    if (!b->IsFinishMove || engine::Vector3::Distance(
                                                b->transform()->localPosition(),
                                                window->GetBlockItemUIPos(static_cast<int>(slot))) >= 1.0f) {
                        return false;
                    }
                }
                return true;
            },
            240);
        Tick(6);
    }
    // No screen position is involved, so a covered or moving view cannot intercept the pick, and
    // several clicks can follow one another without a frame between them.
    void Click(const engine::Ref<Block>& block) {
        engine::BoxArray args{block};
        GameFrame::MsgDispatcher::SendMessage("CLICKBLOCK", args);
    }
    // A single layer of `count` blocks as level 2's board, typed by the caller.
    void FlatBoard(int count) {
        std::string blocks;
        // Blocks fill rows of seven from the left: index 8 lands at x 1, y 1, and 21 blocks make
        // three full rows. The layer spans x 0 to 6 and y 0 to 8, so a count above 63 would leave
        // it.
        for (int i = 0; i < count; ++i) {
            blocks += (blocks.empty() ? "" : ",") + std::string("{\"layer\":1,\"x\":") +
                      std::to_string(i % 7) + ",\"y\":" + std::to_string(i / 7) + "}";
        }
        StartGame(
            R"({"levels":[{"levelId":900,"layerModels":[{"offsetx":0,"offsety":0,"StartX":0,"StartY":0,"EndX":6,"EndY":8}],"blockModels":[)" +
            blocks + "]}]}");
        // Level 2's row is edited in place through the reference so that it points at model 900,
        // defined just above. This has to follow StartGame, which receives the level data, and
        // precede Build, which reads the row.
        auto& row = ConfigMgr::Instance().dicLevelItemTypeA[2];
        row.modelID = 900;
        row.SkinTypeNum = 7;
        row.DifficultyId = 1;
        ASSERT_TRUE(Build(2));
    }
    // Types are assigned in block order, up to the end of the shorter list. Blocks beyond the
    // given types keep what they were dealt.
    void SetTypes(const std::vector<int>& types) {
        auto blocks = Blocks();
        for (size_t i = 0; i < types.size() && i < blocks.size(); ++i) blocks[i]->SetBlockType(types[i]);
    }
};

TEST_F(PlayRound, LevelOneIsTappedToItsPassWithTheGuideSaved) {
    StartGame();
    ASSERT_TRUE(Build(1));
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 33u);
    // The guide shows the top-row triple, which shares one type.
    auto guide = LevelMgr::I().GetGuideBlock();
    ASSERT_EQ(guide.size(), 3u);
    const int guideType = guide[0]->GetComponent<Block>()->TypeIndex;
    for (const auto& go : guide) EXPECT_EQ(go->GetComponent<Block>()->TypeIndex, guideType);
    EXPECT_TRUE(GuideCtr::I().guideRunning);
    EXPECT_TRUE(guide[0]->GetComponent<Block>()->IsGuide);
    // The guide's overlay lets only the guided tiles through: they are tapped first, then the
    // solver plays what is left.
    for (const auto& go : guide) Tap(go->GetComponent<Block>());
    Tick(30);
    std::vector<engine::Ref<Block>> left;
    // Three of the 33 tiles went into the guide's triple, leaving 30. The solver must see just
    // these, or it would plan picks of blocks that are no longer on the board.
    for (const auto& b : blocks) {
        if (b->OnBoard()) left.push_back(b);
    }
    ASSERT_EQ(left.size(), 30u);
    blocks = left;

    SolverView view = ViewOf(blocks);
    brov3d_tools::Play plan = brov3d_tools::Solve(view.board, view.types);
    ASSERT_TRUE(plan.won);
    for (int pick : plan.picks) {
        auto block = view.blocks[static_cast<size_t>(pick)];
        // Checks that the solver's idea of a free block agrees with the game's before each pick.
        // If the links in ViewOf were wrong, the plan would break here rather than at the tap.
        ASSERT_TRUE(block->IsCanBeSelected());
        Tap(block);
        // On a missed tap this reports which block took it instead, with the layer, grid and
        // screen positions of both. The assertion after it then ends the test.
        if (!block->IsClicked) {
            for (const auto& b : Blocks()) {
                if (b == Play().clickBlock) {
                    ADD_FAILURE() << "tap on " << block->MyBlockModel->layer << "," << block->MyBlockModel->x
                                  << "," << block->MyBlockModel->y << " at "
                                  << engine::testing::ui::ScreenCenterOf(block->gameObject()).x << ","
                                  << engine::testing::ui::ScreenCenterOf(block->gameObject()).y << " reached "
                                  << b->MyBlockModel->layer << "," << b->MyBlockModel->x << ","
                                  << b->MyBlockModel->y << " at "
                                  << engine::testing::ui::ScreenCenterOf(b->gameObject()).x << ","
                                  << engine::testing::ui::ScreenCenterOf(b->gameObject()).y;
                }
            }
        }
        ASSERT_TRUE(block->IsClicked) << "the tap did not reach block " << pick;
    }
    ASSERT_TRUE(TickUntil([this] { return Play().passEvents > 0; }));
    // Runs on past the first pass event, so that a second event or a second pass window would show
    // up in the counts below.
    Tick(120);
    EXPECT_EQ(Play().passEvents, 1);
    EXPECT_EQ(GameUIMgr::I().passCount, 1);
    EXPECT_EQ(
        std::count(Recorded().openedWindows.begin(), Recorded().openedWindows.end(), "Brov3D_PassUI"),
        1);
    EXPECT_EQ(GameUIMgr::I().TempLevel, 2);
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 2);
    // Every view is back in the pool; effects went back after their time.
    EXPECT_TRUE(LevelMgr::I().BlockItems.empty());
    // The pool holds 33 views, so the guide's three tiles came back along with the 30 played by
    // the solver.
    EXPECT_EQ(BlockItemPoolMgr::I().BlockItemsPool.size(), 33u);
    EXPECT_EQ(BlockItemPoolMgr::I().effectsOut, 0);
    // The guide finished and was written: a fresh record reads it back.
    EXPECT_FALSE(GuideCtr::I().guideRunning);
    // Dropping the instance discards the values in memory. What OnInit then reports must come from
    // the saved record, which proves that both the guide and the level were written.
    PlayerDataCtr::ResetInstance();
    PlayerDataCtr::I().OnInit();
    EXPECT_EQ(PlayerDataCtr::I().GuideIds(), std::vector<int>{1});
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 2);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(PlayRound, SevenDistinctTypesFailOnlyOnceTheSeventhLandsAndRetryStartsFresh) {
    FlatBoard(21);
    // The first seven blocks carry seven different types, so no click makes a triple. The other
    // fourteen complete each type to three.
    SetTypes({1, 2, 3, 4, 5, 6, 7, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7});
    auto blocks = Blocks();
    for (int i = 0; i < 6; ++i) Click(blocks[static_cast<size_t>(i)]);
    EXPECT_FALSE(Play().IsFail);
    Click(blocks[6]);
    // The failure is known as soon as the seventh click returns, while the event is still at 0. It
    // follows some frames later, once the block has landed.
    EXPECT_TRUE(Play().IsFail);
    EXPECT_TRUE(Play().IsOver());
    EXPECT_EQ(blocks[6]->mEBlockState, EBlockEnd::Fail);
    EXPECT_EQ(Play().failEvents, 0);
    ASSERT_TRUE(TickUntil([this] { return Play().failEvents > 0; }));
    // Another 60 frames give a repeated fail event the chance to appear before the counts are
    // compared.
    Tick(60);
    EXPECT_EQ(Play().failEvents, 1);
    EXPECT_EQ(GameUIMgr::I().failCount, 1);
    // The tag was acted on once.
    EXPECT_EQ(blocks[6]->mEBlockState, EBlockEnd::Normal);

    // Retry: the fail window's path.
    LevelMgr::I().RefreshLevelData();
    GameStateCtr::I().ChangeGameState(GameState::Play);
    Tick(120);
    EXPECT_EQ(Play().blockSum, 21);
    EXPECT_EQ(Play().blockBoxSum, 0);
    EXPECT_EQ(Play().tray->Occupied(), 0);
    EXPECT_FALSE(Play().IsOver());
    EXPECT_EQ(LevelMgr::I().DicFailLevelFixed[2], 2);
    for (const auto& b : Blocks()) {
        EXPECT_TRUE(b->OnBoard());
        // The types set by this test are replaced by a new deal. A type of 0 would leave a block
        // that cannot be picked, so each one must be positive.
        EXPECT_GT(b->TypeIndex, 0);
    }
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
    EXPECT_EQ(Play().failEvents, 1);
}

TEST_F(PlayRound, TheTrayPlacesMatchesAndClosesUp) {
    FlatBoard(21);
    struct Case {
        const char* name;
        std::vector<int> before;  // types clicked first, in order
        int click;
        std::vector<int> after;  // tray types right after the click
        bool triple;
    };
    // In the second case the triple's three slots turn to -1 while its blocks are in flight, and
    // the 7 is pushed to slot 3. In the third, the new 7 goes in beside its type at slot 1 and the
    // 4 moves one to the right.
    const std::vector<Case> cases = {
        {"empty tray", {}, 5, {5}, false},
        {"completes 4 4 _ 7", {4, 4, 7}, 4, {-1, -1, -1, 7}, true},
        {"joins its type", {7, 4}, 7, {7, 7, 4}, false},
        {"new type takes the first empty", {4, 7}, 9, {4, 7, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tray = std::make_shared<TrayBox>(10);
        // The rule gets a tray of its own, separate from the game's, and an invoker carrying the
        // current round id. Both are made anew for each case, because the refresh at the end of
        // the loop starts another round.
        EliminateStrategy1_1 rule(tray, std::make_shared<BlockInvoker>(GameStateCtr::I().RoundId));
        auto blocks = Blocks();
        size_t next = 0;
        for (int t : c.before) {
            blocks[next]->SetBlockType(t);
            rule.FindAndFillBlock(blocks[next++]);
        }
        blocks[next]->SetBlockType(c.click);
        EXPECT_EQ(rule.FindAndFillBlock(blocks[next]), c.triple);
        std::vector<int> got(tray->nums.begin(), tray->nums.begin() + static_cast<long>(c.after.size()));
        EXPECT_EQ(got, c.after);
        // Slots reserved by a triple still count as occupied: -1, -1, -1, 7 gives 4, not 1.
        EXPECT_EQ(tray->Occupied(), static_cast<int>(c.after.size()));
        // Puts the blocks taken by this case back on the board, so that the next one can start
        // again from the first block.
        LevelMgr::I().RefreshLevelData();
        GameStateCtr::I().ChangeGameState(GameState::Play);
    }
    // Every slot taken by triples in flight: the tray grows instead of dropping a block.
    auto tray = std::make_shared<TrayBox>(10);
    EliminateStrategy1_1 rule(tray, std::make_shared<BlockInvoker>(GameStateCtr::I().RoundId));
    auto blocks = Blocks();
    // Three triples reserve nine slots, the 4 takes the tenth and the 5 needs an eleventh, one
    // more than the tray was made with.
    const std::vector<int> types = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5};
    for (size_t i = 0; i < types.size(); ++i) {
        blocks[i]->SetBlockType(types[i]);
        rule.FindAndFillBlock(blocks[i]);
    }
    EXPECT_EQ(tray->Size(), 11);
    EXPECT_EQ(tray->Occupied(), 11);
    // Eleven distinct pointers show that growing neither overwrote a block nor left an empty or
    // doubled slot, which the size alone would not reveal.
    std::set<Block*> distinct;
    for (const auto& b : tray->blocks) distinct.insert(b.get());
    EXPECT_EQ(distinct.size(), 11u);
}

TEST_F(PlayRound, ATripleIsMatchedAnimatedAndBookedWhileLaterBlocksSlideLeft) {
    FlatBoard(21);
    SetTypes({1, 1, 2, 1, 3, 3, 3, 2, 2, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7});
    auto blocks = Blocks();
    // The tray reads 1, then 1 2, then 1 1 2, and the last click puts the third 1 ahead of the 2.
    // The 2 therefore waits in slot 3 until the triple is gone and then closes up to slot 0.
    Click(blocks[0]);
    Click(blocks[2]);
    Click(blocks[1]);
    Click(blocks[3]);  // the third 1 completes the triple
    // The tray's sum already excludes the triple right after the click, whereas Occupied falls to
    // 1 only after the animation has finished.
    EXPECT_EQ(Play().blockBoxSum, 1);
    ASSERT_TRUE(TickUntil([this] { return Play().tray->Occupied() == 1; }));
    Tick(60);
    EXPECT_EQ(Play().tray->nums[0], 2);
    EXPECT_LT(
        engine::Vector3::Distance(blocks[2]->transform()->localPosition(), window->GetBlockItemUIPos(0)),
        1.0f);
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(blocks[static_cast<size_t>(i)]->IsEliminate());
        EXPECT_FALSE(blocks[static_cast<size_t>(i)]->gameObject()->activeSelf());
    }
    EXPECT_EQ(GameCombo::I().ComboCounter, 1);
}

TEST_F(PlayRound, AReplayDropsTheAnimationsAndMessagesOfTheRoundBefore) {
    FlatBoard(21);
    SetTypes({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7});
    auto blocks = Blocks();
    Click(blocks[0]);
    Click(blocks[1]);
    Click(blocks[2]);  // a triple in flight
    // The pause window's restart while the triple is still flying.
    GameFrame::MsgDispatcher::SendMessage("REFRESHLEVEL");
    LevelMgr::I().RefreshLevelData();
    // Long enough for the old round's animations to have ended. Had one still been running on a
    // reused view, that block would now be hidden, shrunk or counted as matched.
    Tick(180);
    EXPECT_EQ(Play().blockSum, 21);
    EXPECT_EQ(Play().blockBoxSum, 0);
    for (const auto& b : Blocks()) {
        EXPECT_TRUE(b->OnBoard());
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_EQ(b->transform()->localScale(), engine::Vector3::one());
    }
    EXPECT_EQ(GameCombo::I().ComboCounter, 0);
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
}

TEST_F(PlayRound, PoolsRecycleEffectsAndViewsAndDropWhatWasDestroyed) {
    FlatBoard(3);
    auto& pool = BlockItemPoolMgr::I();
    auto parent = engine::GameObject::CreateUI("EffectParent", window->viewObject->transform());
    // The first effect sits under a parent that can be destroyed on its own, the second under the
    // window's node. The 30 frames between them are too few for the first to return, so the pool
    // has to hand out a different one.
    auto first = pool.SpawnEliminate(parent->transform(), engine::Vector3::zero());
    Tick(30);
    auto second = pool.SpawnEliminate(window->NodeEliminateEffect(), engine::Vector3::zero());
    EXPECT_NE(first, second);  // the first is still out
    Tick(90);
    EXPECT_EQ(pool.EliminateEffetcPool.size(), 2u);
    EXPECT_EQ(pool.effectsOut, 0);
    // The first one's parent goes: it is never handed out again.
    engine::Object::Destroy(parent);
    // Destruction is not immediate, so two frames pass before the pool is asked again.
    Tick(2);
    // Two requests, because the pool held two effects: a single one might be served by the
    // survivor and never come to the destroyed entry.
    for (int i = 0; i < 2; ++i) {
        auto effect = pool.SpawnEliminate(window->NodeEliminateEffect(), engine::Vector3::zero());
        EXPECT_TRUE(effect && !effect->IsDestroyed());
        EXPECT_NE(effect, first);
    }
    // A view returned twice is queued once.
    auto item = LevelMgr::I().BlockItems.front();
    // A view queued twice could later be handed to two blocks at once, so the second return has to
    // be ignored.
    pool.UnSpawnBlockItem(item);
    pool.UnSpawnBlockItem(item);
    EXPECT_EQ(pool.BlockItemsPool.size(), 1u);
}

TEST_F(PlayRound, AnUntypedBlockIsNeverTakenIntoTheTray) {
    FlatBoard(3);
    auto block = Blocks().front();
    // Type 0 means that no type was dealt. The click must leave the block on the board and the
    // count at 3, since a block without a type could never be part of a triple.
    block->TypeIndex = 0;
    Click(block);
    EXPECT_TRUE(block->OnBoard());
    EXPECT_EQ(Play().tray->Occupied(), 0);
    EXPECT_EQ(Play().blockSum, 3);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
