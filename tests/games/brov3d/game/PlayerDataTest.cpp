// The player record: first-run values, saves that survive a restart (encrypted), older layouts,
// broken files, 64-bit counters, and each controller operation with its message.
#include <filesystem>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/resources/files/GamePath.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/PlayerModel.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

using PlayerData = BrovGameTest;

TEST_F(PlayerData, AFirstRunRecordHoldsItsDefaults) {
    Start();
    const PlayerModel& m = PlayerDataCtr::I().Model();
    EXPECT_EQ(m.LevelId, 1);
    EXPECT_TRUE(m.NewUser);
    // The origin ids appear twice on a first run, so code reading this list cannot assume that its
    // entries are unique.
    EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001, 1001, 2001}));  // origin ids kept even when repeated
    EXPECT_EQ(m.NowSkin, 1001);
    EXPECT_EQ(m.NowTheme, 2001);
    // One entry for each of the six props. On such a fresh record UseProp(0) is refused as locked,
    // so -1 differs from owning none.
    EXPECT_EQ(m.PropsNum, std::vector<int>(6, -1));
    // The index is the level number: entry 1 belongs to level 1, and entry 0 stands for no level.
    EXPECT_EQ(m.LevelStars, (std::vector<int>{0, 0}));
    EXPECT_EQ(m.QuicklyModeTicket, 3);
    EXPECT_EQ(m.BattleModeTicket, 3);
    ASSERT_TRUE(m.RoleData.has_value());
    EXPECT_EQ(m.RoleData->HeadSpriteAtals, "BlockSkin");
    // rfind with position 0 is a prefix test, so whatever follows block_skin in the name is left
    // open.
    EXPECT_EQ(m.RoleData->HeadSpriteName.rfind("block_skin", 0), 0u);
    // The first start counts login day 1.
    EXPECT_EQ(m.LoginDay, 1);
}

TEST_F(PlayerData, TheRecordIsSavedEncryptedAndReadBackAfterARestart) {
    Start();
    auto& player = PlayerDataCtr::I();
    player.AddOrSubCoin(250, false);
    player.AddSkinVideo(0, 1003, false);
    player.AddSkinVideo(0, 1003, false);
    player.UpdateLevelStar(1, 2);
    player.Save();
    const std::string text = SaveFileText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("CoinNum"), std::string::npos) << "the save is not plain JSON";
    // A copy of the text last written, taken before the second save replaces it. Comparing the two
    // shows that the encryption and the field order add nothing that varies between saves.
    const std::string first = player.DataMgr->localData;
    player.Save();
    EXPECT_EQ(player.DataMgr->localData, first) << "saving twice without changes writes the same text";
    EXPECT_EQ(first.find("PID"), std::string::npos);

    Restart();
    // Fetched again after the restart, because the reference taken before it may no longer name
    // the live controller.
    auto& again = PlayerDataCtr::I();
    EXPECT_EQ(again.CoinNum(), 250);
    EXPECT_EQ(again.SkinVideos().at(1003), 2);
    EXPECT_EQ(again.LevelStars()[1], 2);
    EXPECT_EQ(again.LoginDay(), 1) << "a second start on the same day counts no login day";
}

// With LevelId 7 the star list gets seven entries: index 0 unused, 1 to 6 with three stars each,
// and none yet for level 7, which is reached but not passed.
TEST_F(PlayerData, AnOlderLayoutKeepsItsValuesAndGetsTheMissingOnes) {
    std::filesystem::create_directories(GameFrame::GamePath::Instance().MineGameDataPath());
    {
        // Written by an earlier version: no role, no tickets, no date stamps.
        auto mgr = std::make_shared<PlayerDataMgr>();
        // The manager lives in its own block, so it is gone before Start() opens the same save.
        mgr->SaveLocalData(R"({"LevelId":7,"CoinNum":40,"SkinIDs":[1001,2001],"NowSkin":1001,"NowTheme":2001})");
    }
    Start();
    const PlayerModel& m = PlayerDataCtr::I().Model();
    EXPECT_EQ(m.LevelId, 7);
    EXPECT_EQ(m.CoinNum, 40);
    EXPECT_EQ(m.QuicklyModeTicket, 3);
    EXPECT_EQ(m.BattleModeTicket, 3);
    ASSERT_TRUE(m.RoleData.has_value()) << "a record without a role gets one";
    // The level reached without stored stars shows full stars behind it.
    EXPECT_EQ(m.LevelStars, (std::vector<int>{0, 3, 3, 3, 3, 3, 3}));
    // The settings-dependent first-run steps are not applied to a saved record.
    EXPECT_EQ(m.SkinIDs, (std::vector<int>{1001, 2001}));
}

TEST_F(PlayerData, ABrokenSaveIsKeptAsideAndTheGameStartsFresh) {
    std::filesystem::create_directories(GameFrame::GamePath::Instance().MineGameDataPath());
    // The broken text is stored through SaveLocalData, so it can be read back like any save and
    // the failure comes from the unclosed JSON, not from the encryption.
    std::make_shared<PlayerDataMgr>()->SaveLocalData("{\"LevelId\":[[[");
    Start();
    EXPECT_EQ(PlayerDataCtr::I().LevelId(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PlayerDataMgr"));
    bool keptAside = false;
    // The file is looked for by a part of its name, so the test does not depend on the full name
    // it is given.
    for (const auto& entry : std::filesystem::directory_iterator(GameFrame::GamePath::Instance().MineGameDataPath()))
        keptAside = keptAside || entry.path().filename().string().find("corrupt") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

TEST_F(PlayerData, CountersAreClampedToTheirBounds) {
    std::filesystem::create_directories(GameFrame::GamePath::Instance().MineGameDataPath());
    // Three kinds of bad number: coins past 32 bits and past the currency bound, a negative
    // integral, and 9000000000000000000, which still fits int64_t and so has to be caught by the
    // counter's own ceiling. Coins stop at their bound, the other two become 0.
    std::make_shared<PlayerDataMgr>()->SaveLocalData(
        R"({"CoinNum":5000000000,"RoleData":{"BattleIntegral":-20,"WeekIntegralMax":9000000000000000000}})");
    Start();
    auto& player = PlayerDataCtr::I();
    // Coins keep the bound every game keeps for a currency: past it, logged and read at it.
    EXPECT_EQ(player.CoinNum(), GameFrame::DataManagerHelper::MaxSavedCount);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CoinNum"));
    EXPECT_EQ(player.BattleIntegral(), 0);
    // Beyond the counters' ceiling: logged with its field and put back to the neutral 0.
    EXPECT_EQ(player.WeekIntegralMax(), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "RoleData.WeekIntegralMax"));
    // The balance is already at its bound, so adding must leave it there. The subtraction after it
    // goes far past zero and must stop at 0.
    player.AddOrSubCoin(PlayerModel::MaxCounter, false);
    EXPECT_EQ(player.CoinNum(), GameFrame::DataManagerHelper::MaxSavedCount);
    player.AddOrSubCoin(-PlayerModel::MaxCounter * 3, false);
    EXPECT_EQ(player.CoinNum(), 0) << "the balance never goes below zero";
}

TEST_F(PlayerData, OperationsChangeTheRecordAndSendTheirMessages) {
    Start();
    auto& player = PlayerDataCtr::I();
    // Count hands out a reference to a running counter. Copying it into a plain int would freeze
    // the number and hide the later messages.
    int& coinMessages = Count("REFRESHCOIN");
    int& ticketMessages = Count("REFRESHBATTLETICKET");

    player.AddOrSubCoin(0, false);
    EXPECT_EQ(coinMessages, 1) << "a zero change still refreshes";
    EXPECT_FALSE(player.TrySpendCoin(10));
    EXPECT_EQ(coinMessages, 1) << "a refused spend changes and sends nothing";
    player.AddOrSubCoin(10, false);
    EXPECT_TRUE(player.TrySpendCoin(10));
    EXPECT_EQ(player.CoinNum(), 0);

    // Stars for a level only go up: 2 is stored, the lower 1 is ignored, and 4 is refused with a
    // log line. Level 2 then extends the list by one entry.
    player.UpdateLevelStar(1, 2);
    player.UpdateLevelStar(1, 1);
    player.UpdateLevelStar(1, 4);
    EXPECT_EQ(player.LevelStars()[1], 2);
    EXPECT_TRUE(log().Contains("加星星数错误:4"));
    player.UpdateLevelStar(2, 3);
    EXPECT_EQ(player.LevelStars(), (std::vector<int>{0, 2, 3}));
    // A level past the last one must not lengthen the list, so the size stays 3.
    player.UpdateLevelStar(ChapterAndLevelCtr::I().LevelSum + 1, 3);
    EXPECT_EQ(player.LevelStars().size(), 3u);

    // The value is a signed streak. Three wins give 3, a loss jumps to -1 rather than 2, and the
    // next win gives 1 rather than 0.
    for (bool win : {true, true, true}) player.SetBattleVictory(win);
    EXPECT_EQ(player.BattleVictory(), 3);
    player.SetBattleVictory(false);
    EXPECT_EQ(player.BattleVictory(), -1);
    player.SetBattleVictory(true);
    EXPECT_EQ(player.BattleVictory(), 1);

    // Setting the integral overwrites it, but the week's maximum keeps its peak: after 80 and then
    // 30 it remains 80.
    player.SetBattleIntegral(80);
    player.SetBattleIntegral(30);
    EXPECT_EQ(player.BattleIntegral(), 30);
    EXPECT_EQ(player.WeekIntegralMax(), 80);

    // The two ticket messages counted below come from the set and from the one successful use; the
    // refused use sends none.
    player.SetBattleTicket(1);
    EXPECT_TRUE(player.UseBattleTicket());
    EXPECT_FALSE(player.UseBattleTicket()) << "no ticket below zero";
    EXPECT_EQ(player.BattleModeTicket(), 0);
    EXPECT_EQ(ticketMessages, 2);

    player.SaveCatBankCoin(-5);
    EXPECT_EQ(player.CatBankCoin(), 0);
    player.AddCatBankVideo();
    // Earlier steps have already sent coin messages, so the withdrawal is measured against this
    // count. It sends exactly one, even with an empty bank, and resets the video count.
    const int before = coinMessages;
    player.WithdrawCatBankCoin();
    EXPECT_EQ(coinMessages, before + 1);
    EXPECT_EQ(player.CatBankVideoCount(), 0);

    player.AddOpenedBoxes(3001);
    player.AddOpenedBoxes(3001);
    EXPECT_EQ(player.OpenedBoxes(), std::vector<int>{3001});
    EXPECT_TRUE(log().Contains("AddOpenedBoxes重复添加宝箱,id：3001"));
    // Skin 1001 belongs to the first-run record, so this is a repeat and has to be reported.
    player.AddUnlockSkin(1001);
    EXPECT_TRUE(log().Contains("新增皮肤已解锁?=>AddUnlockSkin:1001"));
    player.FinishGuideId(4);
    player.FinishGuideId(4);
    EXPECT_EQ(player.GuideIds(), std::vector<int>{4});
    EXPECT_FALSE(player.UseProp(0)) << "a locked prop is not used";
    // Index 40 lies beyond the six props and must be refused before it is used to read the list.
    EXPECT_FALSE(player.UseProp(40));
}

TEST_F(PlayerData, AddLevelStopsAtTheLastLevel) {
    Start();
    auto& player = PlayerDataCtr::I();
    const int sum = ChapterAndLevelCtr::I().LevelSum;
    // LevelId() returns a reference to the stored value, so the test can jump to just before the
    // end. Reaching the last level is not yet passing it: the first AddLevel gives sum, the second
    // leaves the level at sum and marks all levels as passed.
    player.LevelId() = sum - 1;
    player.AddLevel(false);
    EXPECT_EQ(player.LevelId(), sum);
    EXPECT_FALSE(player.IsPassAllLevel());
    player.AddLevel(false);
    EXPECT_EQ(player.LevelId(), sum);
    EXPECT_TRUE(player.IsPassAllLevel());
}

// No SkinVideos() call comes before the additions, so they must build on the saved counts by
// themselves: 2004 goes from 1 to 2. Starting from an empty table would give 1 and lose 1003.
TEST_F(PlayerData, SkinVideosCountBeforeTheirFirstReadAndSaveInOrder) {
    std::filesystem::create_directories(GameFrame::GamePath::Instance().MineGameDataPath());
    std::make_shared<PlayerDataMgr>()->SaveLocalData(
        R"({"SkinVideos":[{"SkinID":2004,"VideoNum":1},{"SkinID":1003,"VideoNum":2}]})");
    Start();
    auto& player = PlayerDataCtr::I();
    player.AddSkinVideo(0, 2004, false);
    player.AddSkinVideo(0, 1005, false);
    player.Save();
    // Saved entries keep their order from the file and a new skin goes last, giving 2004, 1003,
    // 1005. Sorting by id would put 1003 first.
    const auto& saved = player.Model().SkinVideos;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].SkinID, 2004);
    EXPECT_EQ(saved[0].VideoNum, 2);
    EXPECT_EQ(saved[1].SkinID, 1003);
    EXPECT_EQ(saved[2].SkinID, 1005);
    EXPECT_EQ(saved[2].VideoNum, 1);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
