// The water-sort game as it ships, tried as a new player would: the guide through taps on the
// drawn play screen, the challenge's colours, the developer settings component, a missing skin
// picture, damaged undo records and saved challenge keys, and values at the edge of their types.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "engine/cs/Parse.h"
#include "engine/cs/Strings.h"
#include "engine/ui/Canvas.h"
#include "framework/resources/json/Json.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/Adjustor.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/Records.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/ui/ChallengeLevelUI.h"
#include "games/dwpuzzle/ui/GuideUI.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "tests/games/dwpuzzle/game/DwPuzzleGameTest.h"
#include "tests/support/UiTestHelpers.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace DwPuzzle::testing {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::testing::ui;
using engine::LogLevel;

// Drives the running game by frames: each test starts it with StartGame, steps until a condition
// holds, acts by a tap or a direct call, and then compares the game's singletons, windows and log
// with what should be there. Tests that need a planted save or edited assets prepare them before
// StartGame, because start-up reads them. The cup helpers look cups up by index in LevelControl's
// list, so they need a built board. A fatal assertion inside a helper or lambda leaves just that
// function, which is why tests check HasFatalFailure after such steps.
class Completeness : public DwPuzzleGameTest {
protected:
    // Null while no guide window is open, so callers can poll it before the guide appears and
    // after it has gone.
    engine::Ref<engine::RectTransform> Hand() {
        auto guide = UI()->GetUI<GuideUI>();
        return guide ? guide->imgHand : engine::Ref<engine::RectTransform>();
    }
    // Asks for activeInHierarchy, so a hand whose own flag is on but whose parent is hidden does
    // not count as shown.
    bool HandShown() {
        auto hand = Hand();
        return hand && hand->gameObject()->activeInHierarchy();
    }
    // The hand sits under the cup's pivot, one cup height lower.
    void ExpectHandUnder(int cup) {
        auto target = LevelControl::I().cupItems.at(static_cast<size_t>(cup))->viewObject;
        const engine::Vector2 hand = ui::ScreenCenterOf(Hand()->gameObject());
        const engine::Vector2 at = ui::ScreenCenterOf(target);
        // The two centres must share a column to within 2 units. The next check asks just for a
        // smaller y, so it proves the hand is below the cup but not by how much.
        EXPECT_NEAR(hand.x, at.x, 2.0f) << "cup " << cup;
        EXPECT_LT(hand.y, at.y) << "cup " << cup;
    }
    // Taps at once, without Click's wait for the cup to be the topmost hit. A caller therefore has
    // to wait for the effect of the tap, and a tap that was swallowed shows up as a timeout there.
    void TapCup(int cup) { ui::TapAt(ui::ScreenCenterOf(LevelControl::I().cupItems.at(static_cast<size_t>(cup))->viewObject)); }
    // Changes the first occurrence of `from` and rewrites the whole file. The text must match to
    // the character; a missing match fails the test, since otherwise the game would run on
    // unedited content and the test would prove nothing. Static, so that lambdas without a capture
    // can call it.
    static void Replace(const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string s = text.str();
        const size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
        std::ofstream(file) << s;
    }
};

TEST_F(Completeness, TheGuideLeadsLevelOneCupByCupThroughTapsOnTheScreen) {
    StartGame();
    auto& guide = GuideControl::I();
    ASSERT_FALSE(guide.GuideIsCom());
    // Step 1 points at the first cup.
    ASSERT_TRUE(StepUntil([&] { return HandShown(); }, 60));
    ExpectHandUnder(0);
    // The guide must aim at the cup's own view object, not merely at something drawn in the same
    // place.
    EXPECT_EQ(guide.guideTargetObj.get(), LevelControl::I().cupItems[0]->viewObject.get());
    // Tapping the cup lifts it and moves the guide to step 2, the third cup.
    TapCup(0);
    ASSERT_TRUE(StepUntil([&] { return LevelControl::I().curCupItem != nullptr; }, 30)) << "the tap never reached the cup";
    // Both conditions are needed: the hand was already shown for step 1, so its visibility alone
    // would not prove that the guide has moved on.
    ASSERT_TRUE(StepUntil([&] { return HandShown() && guide.guideStep == 2; }, 60));
    ExpectHandUnder(2);
    // A restart during step 2 starts the guide over at step 1.
    ASSERT_TRUE(StepUntil([&] { return LevelControl::I().cubeAimaIsCom; }, 120));
    ASSERT_TRUE(Press(*Main(), "btnRestart"));
    ASSERT_TRUE(StepUntil([&] { return BoardReady() && HandShown(); }, 300));
    EXPECT_EQ(guide.guideStep, 1);
    ExpectHandUnder(0);
    // Step 1 and step 2 played by taps: the pour lands and no third step shows.
    TapCup(0);
    // Waits for the lift animation as well as for the step, so the second tap finds the first cup
    // already raised, as in Pour.
    ASSERT_TRUE(StepUntil([&] { return HandShown() && guide.guideStep == 2 && LevelControl::I().cubeAimaIsCom; }, 120));
    TapCup(2);
    ASSERT_TRUE(StepUntil([&] { return AllPoursDone(); }, 600));
    // Each pour leaves one undo record; the lift before the restart must not have left one behind.
    EXPECT_EQ(LevelControl::I().stepInfos.size(), 1u) << "the guided pour was made";
    EXPECT_FALSE(UI()->GetUI<GuideUI>());
    EXPECT_FALSE(guide.curGuideConfig);
    // The target's own canvas went with its step.
    EXPECT_FALSE(LevelControl::I().cupItems[2]->viewObject->GetComponent<engine::UI::Canvas>());
}

TEST_F(Completeness, ChallengeBoardsPastTheTierTableShiftTheirColoursAndStaySolvable) {
    StartGame();
    auto& level = LevelControl::I();
    // The level is set before the challenge is entered, because the board built on entry depends
    // on it through RepeatNumber.
    level.SetCurLevelIndex(25);
    ChallengeLevelControl::I().EnterChallengeModel();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    ASSERT_EQ(level.challengeLevels.size(), 1u);
    const auto row = level.challengeLevels[0];
    // 20 rows in the tier table, the looping start clamped to 20: level 25 repeats 6 times.
    const int r = level.RepeatNumber();
    ASSERT_EQ(r, 6);
    // A copy, because the sort below reorders the list in place and the row belongs to the loaded
    // table.
    std::vector<std::string> waters = row->waters;
    int empties = 0;
    for (const auto& w : waters) empties += w == "#" ? 1 : 0;
    // The expected cup order comes from the game's own helper, so the loop below checks the colour
    // shift and that the board uses this order, not the ordering rule itself.
    ExtesionMethod::AdjuestStrSort(waters, r, empties);
    const int colours = static_cast<int>(ConfigMgr::Instance().dicWaterColor.size());
    ASSERT_EQ(level.cupItems.size(), waters.size());
    for (size_t k = 0; k < waters.size(); ++k) {
        std::vector<int> expected;
        // "#" marks an empty cup, whose expected list stays empty.
        if (waters[k] != "#") {
            for (const std::string& piece : engine::cs::Split(waters[k], '/')) {
                int32_t id = 0;
                engine::cs::TryParseInt(piece, id);
                // Ids start at 1, so the shift is done from 0 and moved back, which keeps the
                // result within 1 to the number of colours. With 12 colours and r = 6, id 3
                // becomes (2 + 6) % 12 + 1 = 9 and id 10 becomes (9 + 6) % 12 + 1 = 4.
                expected.push_back((id - 1 + r) % colours + 1);
            }
        }
        std::vector<int> shown;
        for (int id : level.cupItems[k]->LayerIds()) {
            // An id of 0 is a free layer; the table row lists just the filled ones, so zeros are
            // dropped before comparing.
            if (id != 0) shown.push_back(id);
        }
        EXPECT_EQ(shown, expected) << "cup " << k;
    }
    // Solving the board as built shows that neither the reordering nor the colour shift made it
    // unwinnable.
    PlayBoardBySolver();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StepUntil([&] { return UI()->GetUI<ChallengeSucceedUI>() != nullptr; }, 60));
}

TEST_F(Completeness, TheDeveloperSettingsComponentIsTheRootsAndClearedWhenDisabled) {
    StartGame();
    auto shared = Adjustor::Shared();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->gameObject()->name(), "MineGameMain");
    EXPECT_EQ(Adjustor::Instance().get(), shared.get());
    EXPECT_FALSE(shared->debugModel);
    EXPECT_FALSE(shared->isABTest);
    EXPECT_EQ(shared->channelType, ProcessConst::ChannelType::NoAB);
    // Taken before the settings change, to be compared after the next board has been built.
    const auto process = ProcessControl::I().curProcrssConfig;
    // Differs from the NoAB value checked above, so code that did read the setting would have
    // something to react to.
    shared->channelType = ProcessConst::ChannelType::ChannelB;
    shared->SetEnabled(false);
    EXPECT_FALSE(Adjustor::Shared());
    // With no enabled component left, Instance() hands out a separate one with default values. The
    // second call below must return that same object, not make another.
    auto bare = Adjustor::Instance();
    ASSERT_TRUE(bare);
    EXPECT_NE(bare.get(), shared.get());
    EXPECT_FALSE(bare->debugModel);
    EXPECT_EQ(Adjustor::Instance().get(), bare.get());
    // Nothing reads the settings: the channel stays the process table's.
    ChallengeLevelControl::I().ExitChallengeModel();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_EQ(ProcessControl::I().curProcrssConfig, process);
}

TEST_F(Completeness, AMissingSkinPictureEndsThePreloadWithItsPlaceholderAndAnErrorLine) {
    // remove() returns false when the file is not there, so the assertion catches a renamed
    // picture that would leave this test with nothing missing.
    PackEditedAssets([](const fs::path& root) { ASSERT_TRUE(fs::remove(root / "DwPuzzle/Textures/SkinImgs/iconCup_03.png")); });
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    auto& preload = PreLoadControl::I();
    // The failed picture has to count as finished too, or the preload would wait for it for ever.
    ASSERT_TRUE(StepUntil([&] { return preload.LoadIsCom(); }, 600));
    EXPECT_EQ(preload.failedLoads, 1);
    ASSERT_TRUE(preload.cupSprites.count(3));
    // The removed picture is the third of skin 3, at index 2. Index 0 is checked as well, to show
    // that one failure does not replace the whole skin.
    const auto& skin = preload.cupSprites.at(3);
    ASSERT_TRUE(skin[2]);
    EXPECT_EQ(skin[2]->name(), "placeholder");
    EXPECT_NE(skin[0]->name(), "placeholder");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "iconCup_03"));
    // Every other skin has its own pictures.
    for (const auto& [k, pictures] : preload.cupSprites) {
        if (k == 3) continue;
        for (const auto& p : pictures) EXPECT_NE(p->name(), "placeholder") << k;
    }
}

TEST_F(Completeness, ASavedChallengeKeyMissingFromTheTierTableIsDrawnAgain) {
    // Planted before the start so that the game loads it as its own save. The keys are separated
    // by underscores with one at the end, which must not produce a third entry.
    PlantSave("LevelManager", R"({"CurLevelIndex":4,"coinNum":100,"isFirstEnterGame":false,"challengeLevelIndexs":"999_4_"})");
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    auto& level = LevelControl::I();
    ASSERT_EQ(level.challengeLevelSaveIndexs, (std::vector<int>{999, 4}));
    ChallengeLevelControl::I().EnterChallengeModel();
    ASSERT_TRUE(StepUntil([&] { return BoardReady(); }, 300));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "存档中的挑战关卡不在表中"));
    ASSERT_EQ(level.challengeLevels.size(), 1u);
    const int key = level.challengeLevels[0]->id;
    EXPECT_GE(key, 0);
    // The range check stands for "in the table" because the tier table's keys count up from 0.
    EXPECT_LT(key, static_cast<int>(ConfigMgr::Instance().dicLevelDiffA.size()));
    // The saved string is rebuilt from the new draw alone: key 7 gives "7_", with neither 999 nor
    // the old 4 kept beside it.
    EXPECT_EQ(level.challengeLevelIndexs, std::to_string(key) + "_");
    EXPECT_EQ(level.cupItems.size(), level.challengeLevels[0]->waters.size());
}

TEST_F(Completeness, AMalformedUndoRecordUndoesNothingAndCostsNothing) {
    StartGame();
    auto& level = LevelControl::I();
    const auto start = Layers();
    auto solved = dwpuzzle_tools::WaterSortSolver::Solve(BoardNow());
    ASSERT_TRUE(solved.solved);
    // The solver's first move is used because it is sure to be a legal pour on whatever board the
    // level has.
    Pour(solved.moves[0].from, solved.moves[0].to);
    const auto poured = Layers();
    const int undos = level.curRevoNum;
    // Not numbers, one cup twice, a cup off the board, more layers than the cup holds or than
    // the other has room for, too few parts.
    for (const char* record : {"x_1_1", "0_0_1", "0_9_1", "-1_0_1", "2_0_9", "1_0_4", "3_2", ""}) {
        // Names the record in any failure below, as all of them run through the same assertions.
        SCOPED_TRACE(record);
        // Goes on top of the real record, so the click meets the bad one first.
        level.stepInfos.push(record);
        Main()->btnRevocation_Click();
        EXPECT_EQ(Layers(), poured);
        EXPECT_EQ(level.curRevoNum, undos);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "撤销记录无效"));
    // The real record under them still undoes the pour.
    ASSERT_EQ(level.stepInfos.size(), 1u);
    Main()->btnRevocation_Click();
    EXPECT_EQ(Layers(), start);
    EXPECT_EQ(level.curRevoNum, undos - 1);
}

TEST_F(Completeness, SettingsAtTheIntMaximumNeitherOverflowTheCoinsNorTheSkinKeys) {
    PackEditedAssets([](const fs::path& root) {
        // The replaced values are the largest a 32-bit int holds, so adding even 1 to one of them
        // in int arithmetic would overflow.
        const fs::path settings = root / "DwPuzzle/Data/Config/SettingConfig.json";
        Replace(settings, "\"defaultBgSkinIndex\":1", "\"defaultBgSkinIndex\":2147483647");
        Replace(settings, "\"defaultCupSkinIndex\":1", "\"defaultCupSkinIndex\":2147483647");
        Replace(settings, "\"challcoinNum\":[30,60,120]", "\"challcoinNum\":[2147483647,2147483647,2147483647]");
    });
    ASSERT_FALSE(HasFatalFailure());
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "defaultBgSkinIndex"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "defaultCupSkinIndex"));
    // A first start owns the first skins.
    EXPECT_EQ(SkinControl::I().unlockSkinIds, (std::vector<int>{101, 201}));
    EXPECT_EQ(SkinControl::I().CurUseBgSkinId(), 1);
    auto& level = LevelControl::I();
    // The balance must be above zero for the grant to pass the int range: 1 + 2147483647 already
    // does.
    ASSERT_GT(level.CoinNum(), 0);
    auto window = UI()->Show<ChallengeLevelUI>();
    // The window builds its gift items over some frames; the claims wait until all three tiers are
    // there.
    ASSERT_TRUE(StepUntil([&] { return ChallengeLevelUIControl::I().giftItems.size() == 3; }, 60));
    // Grants stop at the most coins a save keeps.
    EXPECT_TRUE(ChallengeLevelControl::I().ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::Low));
    EXPECT_EQ(level.CoinNum(), LevelManager::MaxCoinNum);
    // The second claim starts from a balance already at the limit. It still succeeds, and the
    // balance stays where it is.
    EXPECT_TRUE(ChallengeLevelControl::I().ClaimTierGift(ChallengeLevelConst::ChallengeLevelType::Middle));
    EXPECT_EQ(level.CoinNum(), LevelManager::MaxCoinNum);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "金币超出范围"));
    // Saved as held.
    auto saved = GameFrame::Json::ToObject<LevelSaveData>(level.levelMgr->ReadLocalData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coinNum, LevelManager::MaxCoinNum);
}

}  // namespace
}  // namespace DwPuzzle::testing
