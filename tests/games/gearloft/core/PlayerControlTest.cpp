/*
 * Checks the player's currencies, counters, gift bags and sign-in day, and how they reach the
 * saved record and the preference store. Each test works on the PlayerControl singleton, whose
 * manager holds the data in memory. Saving writes a record file plus store copies of gold and
 * diamonds, and a restart loads them again. Timed work such as autosave and money refresh happens
 * only when Run drives the frames, and autosave also waits for SetActiveUpdate.
 */
#include "games/gearloft/core/player/PlayerControl.h"

#include <climits>

#include "engine/core/Time.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/resources/files/GamePath.h"
#include "games/gearloft/core/GameCombineDefine.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using GameFrame::UserDataPrefs;
using Player::PlayerControl;
using Player::PlayerManager;

class PlayerControlTest : public GearloftCoreTest {
protected:
    void SetUp() override {
        GearloftCoreTest::SetUp();
        LoadConfig();
        StartCore();
    }
    // The saved record as a fresh manager reads it.
    Player::PlayerData SavedRecord() {
        // A separate manager reads the file, so the result shows what was written and not what the
        // running player holds in memory.
        PlayerManager reader;
        return reader.LoadLocalRecord<Player::PlayerData>();
    }
    // Runs frames, letting the player controller do its per-frame work as the logic module does.
    void Run(float seconds) {
        // StepFrames moves the engine clock and Updata has to be called by hand after each step.
        // The loop may overshoot by up to a frame, so waits in the tests keep some distance from
        // the limits they check.
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            StepFrames(1);
            PlayerControl::I().Updata(kFrame, kFrame);
        }
    }
};

TEST_F(PlayerControlTest, NewPlayerStartsWithNothingAndTheFirstGiftBag) {
    auto& player = PlayerControl::I();
    EXPECT_TRUE(player.glods().IsZero());
    EXPECT_TRUE(player.stock().IsZero());
    EXPECT_EQ(player.Diamond(), 0);
    EXPECT_EQ(player.giftId(), 10002);
    EXPECT_EQ(player.dataManager->data.diamondReportTimes, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_FALSE(player.IsDayFirstSingIn());
}

TEST_F(PlayerControlTest, GoldChangeReachesTheSavedRecordWithinASecond) {
    auto& player = PlayerControl::I();
    // Without this the per-frame save does not run, as the next test shows.
    player.SetActiveUpdate(true);
    Run(1.1f);  // the first save of the session may follow at once; start from a quiet clock
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(12345), 0, false);
    Run(1.05f);
    EXPECT_EQ(SavedRecord().Glod, "12345");
    EXPECT_EQ(UserDataPrefs::GetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_Gold), "12345");
}

TEST_F(PlayerControlTest, NoSaveBeforeThePlayerIsInTheGame) {
    PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(500), 0, false);
    Run(2.0f);
    EXPECT_EQ(SavedRecord().Glod, "");
}

TEST_F(PlayerControlTest, SavedRecordWinsOverTheOlderStoreCopies) {
    auto& player = PlayerControl::I();
    player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 50, false);
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(900), 0, false);
    // Writes 50 diamonds and 900 gold to the record; the store is then given 10 and 5 so that the
    // two sources disagree at the next load.
    player.Save();
    // The store still holds an older summary (for example written before a last purchase).
    UserDataPrefs::SetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber, 10);
    UserDataPrefs::SetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_Gold, "5");
    StopCore();
    StartCore();
    EXPECT_EQ(PlayerControl::I().Diamond(), 50);
    EXPECT_EQ(PlayerControl::I().glods(), BigInteger(900));
}

TEST_F(PlayerControlTest, StoreSeedsAPlayerWithoutARecord) {
    // The order matters: stopping saves the record, so the file can only be deleted afterwards.
    // The store is also filled after the stop, so that nothing saved on the way out replaces 70
    // and 4200.
    StopCore();
    std::filesystem::remove(GameFrame::GamePath::Instance().MineGameDataPath() + "PlayerManager.txt");
    UserDataPrefs::SetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber, 70);
    UserDataPrefs::SetString(GameCombineDefine::Proj_GearloftAndProj_Wofr_Gold, "4200");
    StartCore();
    EXPECT_EQ(PlayerControl::I().Diamond(), 70);
    EXPECT_EQ(PlayerControl::I().glods(), BigInteger(4200));
}

TEST_F(PlayerControlTest, ConsumeRefusesNegativeAmountsAndAmountsNotHeld) {
    auto& player = PlayerControl::I();
    // The currency decides which amount counts: diamonds use the plain integer and gold uses the
    // BigInteger, so the other one is passed as 0.
    player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 10, false);
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(100), 0, false);
    MessageCounter stones(GlobalEventType::RefreshStone);
    struct Case {
        VirtualCurrency currency;
        int64_t big;
        int64_t count;
        bool spent;
    };
    // The cases run in order on one balance. The four refusals must leave 10 diamonds and 100 gold
    // untouched, so that the two spends end at 10 - 4 = 6 and 100 - 60 = 40. Only the successful
    // diamond spend sends RefreshStone.
    const Case cases[] = {
        {VirtualCurrency::Diamond, 0, -5, false}, {VirtualCurrency::Diamond, 0, 11, false},
        {VirtualCurrency::Gold, -50, 0, false},   {VirtualCurrency::Gold, 101, 0, false},
        {VirtualCurrency::Diamond, 0, 4, true},   {VirtualCurrency::Gold, 60, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.currency)) + ":" + std::to_string(c.big + c.count));
        EXPECT_EQ(player.ConsumeVirtualCurrency(c.currency, BigInteger(c.big), c.count), c.spent);
    }
    EXPECT_EQ(player.Diamond(), 6);
    EXPECT_EQ(player.glods(), BigInteger(40));
    EXPECT_EQ(stones.count, 1);
    EXPECT_EQ(player.dataManager->data.consumeDiamond, 4);
}

TEST_F(PlayerControlTest, DiamondsAndCountersSaturateInsteadOfOverflowing) {
    auto& player = PlayerControl::I();
    player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), INT64_MAX - 1, false);
    // INT64_MAX - 1 plus 10 does not fit in 64 bits. The balance stops at MaxSavedCount, while the
    // running total getDiamond has its own limit and stops at INT64_MAX.
    player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), 10, false);
    // Diamonds stop at the bound every game keeps for a currency, which the load checks too.
    EXPECT_EQ(player.Diamond(), GameFrame::DataManagerHelper::MaxSavedCount);
    EXPECT_EQ(player.dataManager->data.getDiamond, INT64_MAX);
    // These counters are kept as decimal text. One step past the 32-bit maximum must count on
    // normally, while the 64-bit maximum plus 5 stays where it is.
    player.dataManager->data.ADClickCount = "2147483647";
    player.AddADClickCount();
    EXPECT_EQ(player.GetADClickCount(), "2147483648");
    player.dataManager->data.OpenGoldBox = "9223372036854775807";
    player.AddGoldBoxCount(5);
    EXPECT_EQ(player.GetGoldBoxCount(), "9223372036854775807");
    // The store copy for the sister game is the same amount.
    player.Save();
    EXPECT_EQ(UserDataPrefs::GetInt(GameCombineDefine::Proj_GearloftAndProj_Wofr_DiamondNumber),
              GameFrame::DataManagerHelper::MaxSavedCount);
}

TEST_F(PlayerControlTest, MoneyRefreshIsThrottledToOnePerHalfSecond) {
    auto& player = PlayerControl::I();
    player.SetActiveUpdate(true);
    // Lets any refresh still due from the start go out before counting begins.
    Run(0.6f);
    MessageCounter money(GlobalEventType::RefreshMoney);
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(1), 0, false);
    Run(0.05f);
    EXPECT_EQ(money.count, 1);
    // Changes within the next half second wait for the next throttled refresh.
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(1), 0, false);
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(1), 0, false);
    // About 0.35 seconds after the first refresh the two new changes are still held back. The next
    // 0.3 seconds pass the half-second mark, and both go out as a single refresh.
    Run(0.3f);
    EXPECT_EQ(money.count, 1);
    Run(0.3f);
    EXPECT_EQ(money.count, 2);
    // A call that asks for a refresh sends one at once.
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(1), 0, true);
    EXPECT_EQ(money.count, 3);
}

TEST_F(PlayerControlTest, DiamondSectionsFollowTheSectionTable) {
    // The index is not a rank: 200000 gives 44 while the larger 210000 gives 36, so never compare
    // indexes to order amounts. A negative amount falls into section 0. A lower bound belongs to
    // its section, so 999 is still in section 6 and 1000 starts section 7.
    const std::pair<int64_t, int32_t> cases[] = {{0, 0},       {10, 1},      {999, 6},    {200000, 44},
                                                 {210000, 36}, {220000, 37}, {-5, 0},     {1000, 7}};
    for (const auto& [value, index] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(PlayerManager::SectionIndex(value), index);
    }
    EXPECT_EQ(PlayerManager::SectionLowerBound(999), 500);
    EXPECT_EQ(PlayerManager::SectionLowerBound(250000), 200000);
}

TEST_F(PlayerControlTest, FirstSignInOfTheDayNeedsAnEarlierSaveOnAnotherDay) {
    SetWallClock(2026, 12, 31, 10);
    auto& player = PlayerControl::I();
    EXPECT_FALSE(player.IsDayFirstSingIn());
    player.Save();
    EXPECT_FALSE(player.IsDayFirstSingIn());
    // Only 23 hours after the save, yet a new day, because the calendar date decides and not the
    // time passed. The step over the year's end also catches a comparison of day or month numbers
    // alone.
    SetWallClock(2027, 1, 1, 9);
    EXPECT_TRUE(player.IsDayFirstSingIn());
}

TEST_F(PlayerControlTest, GiftBagsAdvanceThroughTheGiftList) {
    auto& player = PlayerControl::I();
    ASSERT_TRUE(player.GetGiftBagItemConfig(-1));
    // Passing -1 asks for the current gift bag instead of a given id.
    EXPECT_EQ(player.GetGiftBagItemConfig(-1)->id, 10002);
    player.SetGiftBagItemConfig();
    EXPECT_EQ(player.giftId(), 10003);
    player.SetGiftBagItemConfig();
    player.SetGiftBagItemConfig();
    // Past the end of the list the current id becomes -1, and the lookup then returns null, so
    // callers have to check the result.
    EXPECT_EQ(player.giftId(), -1);
    EXPECT_EQ(player.GetGiftBagItemConfig(-1), nullptr);
    player.AddDesignModelGiftItemId(10002);
    EXPECT_TRUE(player.CheckDesignModelGiftItemId(10002));
}

TEST_F(PlayerControlTest, CarShowClearsTheCurrenciesAndCollectedGold) {
    auto& player = PlayerControl::I();
    player.AddVirtualCurrency(VirtualCurrency::Gold, BigInteger(700), 0, false);
    player.AddVirtualCurrency(VirtualCurrency::Stock, BigInteger(30), 0, false);
    EXPECT_EQ(player.dataManager->GetLastCarShowCollectGold(), BigInteger(700));
    // The player controller reacts to these as a listener, so the core must be running. The checks
    // below cover the effect of the two messages together.
    GameFrame::MsgDispatcher::SendMessageGetKey(GlobalEventType::HoldCarShowResponse, {});
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::CollectGoldZero);
    EXPECT_TRUE(player.glods().IsZero());
    EXPECT_TRUE(player.stock().IsZero());
    EXPECT_TRUE(player.dataManager->GetLastCarShowCollectGold().IsZero());
    // The highest amount of gold held is a separate record and survives the clearing.
    EXPECT_EQ(player.GetMaxGoldNum(), "700");
}

}  // namespace
}  // namespace Proj_Gearloft::testing
