// The player record's merge bookkeeping and its guards: the level progress key, the target at the
// last ball, the merge-reward timer and its once-only rewards, the city-game reward interval,
// and the skin unlocks that spend gold or energy.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/root/PemtoWindows.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/RootPlayHost.h"
#include "games/pemto/root/SkinRules.h"
#include "tests/support/EngineTest.h"

namespace Proj_pemto::testing {
namespace {

using Player::PlayerControl;

// A locked skin row of the skin table.
std::shared_ptr<SkinConfig> LockedSkin(int id, int posId, int skinType, int objType, int unlockType, int lockParam) {
    auto row = std::make_shared<SkinConfig>();
    row->id = id;
    row->posId = posId;
    row->skinType = skinType;
    row->objType = objType;
    row->icon = "icon";
    row->isLock = 1;
    row->unlockType = unlockType;
    row->lockParam = lockParam;
    return row;
}
using Player::PlayerManager;

// Each test starts from the same small tables and a fresh record. The merge-reward window is
// replaced by two hooks: one notes the ball it was opened for, the other reports windowOpen.
// Nothing in the fixture closes that window, so a test clears windowOpen itself.
class PlayerRecord : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controls, tables and hooks are static and outlive a test, so they are cleared before
        // the fixture builds its own as well as after it.
        Reset();
        GameFrame::UserDataPrefs::OnInit();
        auto& cfg = ConfigMgr::Instance();
        for (int id = 1; id <= 3; ++id) {
            auto level = std::make_shared<LevelConfig>();
            level->id = id;
            // Level 2 has a merge count of 0 for the progress test. Rows stop at 3, so levels 7
            // and 12 have no row.
            level->compoundCount = id == 2 ? 0 : 4;
            level->launchCount = 20;
            cfg.dicLevel.emplace(id, level);
        }
        // The points double with the id: 1 << 1 is 2 for ball 1 and 1 << 11 is 2048 for ball 11.
        // Ball 11 is the last row, which the tests use as the top ball.
        for (int id = 1; id <= 11; ++id) {
            auto ball = std::make_shared<BallPointConfig>();
            ball->id = id;
            ball->point = std::to_string(1 << id);
            // Ball 6 has reward type 1, paid once, and ball 7 type 2, paid every time. The other
            // balls have type 0, although 8 to 11 also carry a reward id.
            ball->rewardType = id == 6 ? 1 : (id == 7 ? 2 : 0);
            ball->getRewardId = id >= 6 ? 1 : 0;
            ball->skinId = id;
            ball->score = id * 2;
            cfg.dicBallPoint.emplace(id, ball);
        }
        PlayHost::Install(std::make_shared<RootPlayHost>());
        auto mgr = std::make_shared<PlayerManager>();
        mgr->writeLocal = false;
        mgr->userData = PlayerManager::NewRecord();
        mgr->userData.gameOver = false;
        mgr->userData.targetBallId = 7;
        PlayerControl::I().playerMgr = mgr;
        // The merge-reward window, as the window library answers.
        PemtoWindows::openCompoundUI = [this](int ball) {
            // Opening leaves the flag set, so a second reward finds the window busy until the test
            // clears it.
            opened.push_back(ball);
            windowOpen = true;
        };
        PemtoWindows::isCompoundUIOpen = [this] { return windowOpen; };
        // The once-only list lives in the table's saved ball model.
        Ball::BallControl::I().ballMgr = std::make_shared<Ball::BallManager>();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        // The window hooks capture the fixture and must not outlive it, so TearDown has to come
        // through here.
        GameFrame::HookRegistry::ClearOwner(PemtoWindows::Owner);
        Ball::BallControl::ResetInstance();
        LevelControl::ResetInstance();
        Skin::SkinControl::ResetInstance();
        PlayerControl::ResetInstance();
        Process::ProcessControl::ResetInstance();
        ConfigMgr::Reset();
        PlayHost::Reset();
        GameFrame::UserDataPrefs::ResetForTests();
    }
    // This is a reference to the live record, so a test that assigns through it changes what the
    // control works on.
    static Player::PlayerUserData& D() { return PlayerControl::I().Data(); }
    // The default of -1 lies outside the valid range, so a key that was never written cannot pass
    // for a progress of 0.
    static float Progress() { return GameFrame::UserDataPrefs::GetFloat(GameCollectionConst::nelt3D_pemto_LevelProgress, -1); }
    // Time passes in steps of 0.02, as a run of frames would bring it: Seconds(0.04f) makes two
    // updates.
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.02f) PlayerControl::I().Updata(0.02f, 0.02f);
    }
    std::vector<int> opened;
    bool windowOpen = false;
};

TEST_F(PlayerRecord, LevelProgressKeyIsAlwaysAFractionWithinZeroAndOne) {
    // Level 1 has a merge count of 4: 2 merges give 2 / 4 = 0.5, and 9 merges would give 2.25,
    // which is held at 1.
    struct Case {
        int level, merges;
        float expected;
    } cases[] = {
        {1, 2, 0.5f}, {1, 9, 1.0f}, {2, 3, 0.0f}, {7, 3, 0.0f},  // merge count 0; a level without a row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        D().levelId = c.level;
        D().compoundCount = c.merges;
        PlayerControl::I().WriteLevelProgress();
        EXPECT_TRUE(std::isfinite(Progress()));
        EXPECT_FLOAT_EQ(Progress(), c.expected);
    }
}

TEST_F(PlayerRecord, AnUnknownLevelIdGoesToTheNearestLevelWithARow) {
    D().levelId = 12;
    PlayerControl::I().playerMgr->SetLevelData(false, true);
    EXPECT_EQ(D().levelId, 3);
    EXPECT_EQ(D().launchCount, 20);
    // The first argument asks for the step to the next level. Level 3 has no successor in the
    // table, so the id stays.
    PlayerControl::I().playerMgr->SetLevelData(true, true);
    EXPECT_EQ(D().levelId, 3) << "the last level stays the last";
}

TEST_F(PlayerRecord, MergeGivesLaunchesBackAndTheTopBallKeepsTheTargetWithoutAReport) {
    D().launchCount = 5;
    // This merge gives one launch back, 5 to 6.
    PlayerControl::I().ConmpoundBall(3);
    EXPECT_EQ(D().launchCount, 6);
    EXPECT_EQ(D().compoundCount, 1);
    // This merge gives two launches back, 6 to 8, and moves the target one row up, from 7 to 8.
    PlayerControl::I().ConmpoundBall(7);  // reaches the target
    EXPECT_EQ(D().launchCount, 8);
    EXPECT_EQ(D().targetBallId, 8);
    D().targetBallId = 11;
    PlayerControl::I().ConmpoundBall(11);  // the last row: no row after it to name in a report
    EXPECT_EQ(D().targetBallId, 11);
    EXPECT_EQ(D().compoundTopBallCount, 1);
    EXPECT_EQ(D().MaxTargetBallId, 11);
}

TEST_F(PlayerRecord, OneRewardCheckForTheLargestBallAfterTheDelay) {
    // Four merges half a second apart take about two seconds, yet nothing opens in that time: each
    // merge starts the wait again. The window comes only after the further 1.1 seconds, once, and
    // for ball 6, the largest of the series rather than the last.
    for (int ball : {5, 6, 6, 4}) {
        PlayerControl::I().ConmpoundBall(ball);
        Seconds(0.5f);
    }
    EXPECT_TRUE(opened.empty());
    Seconds(1.1f);
    EXPECT_EQ(opened, std::vector<int>{6});
}

TEST_F(PlayerRecord, OnceRewardIsRememberedWhenPaidAndWaitsForAnOpenWindow) {
    // A reference to the saved list, so the later checks see each change without fetching it
    // again.
    auto& given = Ball::BallControl::I().ballMgr->GetUserBallData().getRewardCompoundPointIds;
    windowOpen = true;  // another merge reward is showing
    PlayerControl::I().CompoundGetReward(6);
    // The repeated request must not show ball 6 twice: the two closings below bring 6 and then 7.
    PlayerControl::I().CompoundGetReward(6);
    PlayerControl::I().CompoundGetReward(7);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(given.empty()) << "nothing is remembered before it is paid";
    // The flag has to be cleared before the closing is reported, since the next waiting reward
    // opens only when no window is showing. Opening it sets the flag again, hence the same pair of
    // steps further down.
    windowOpen = false;
    PlayerControl::I().CompoundRewardClosed();
    EXPECT_EQ(opened, std::vector<int>{6});
    // Paying is what puts ball 6 on the list. Ball 7 opens next and never gets there.
    PlayerControl::I().CompoundRewardPaid(6);
    windowOpen = false;
    PlayerControl::I().CompoundRewardClosed();
    EXPECT_EQ(opened, (std::vector<int>{6, 7}));
    EXPECT_EQ(given, std::vector<int>{6});
    windowOpen = false;
    PlayerControl::I().CompoundGetReward(6);
    PlayerControl::I().CompoundGetReward(7);
    EXPECT_EQ(opened, (std::vector<int>{6, 7, 7})) << "once only for 6, every time for 7";
}

TEST_F(PlayerRecord, CityGameRewardIntervalBelowOneGivesNoReward) {
    using GameFrame::UserDataPrefs;
    D().IsStartGameCollection_Nelk3D = true;
    UserDataPrefs::SetString(GameCollectionConst::nelt3D_pemto_EquipUnlockInfo, "3;4;");
    // Both levels are counted although neither interval can yield a reward, so the count stands at
    // 2 afterwards.
    for (int interval : {0, -2}) {
        ConfigMgr::Instance().settingConfig.Nelt_LevelReward = interval;
        PlayerControl::I().AddGameCollectionLevel();
    }
    EXPECT_EQ(D().GameCollection_Nelk3D_LevelCount, 2);
    EXPECT_EQ(UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_RandomEquipInfo), "");
    ConfigMgr::Instance().settingConfig.Nelt_LevelReward = 1;
    // With an interval of 1 every level is due a decoration. Three levels meet two entries, 3 and
    // 4, so the third draw finds nothing left.
    PlayerControl::I().AddGameCollectionLevel();
    PlayerControl::I().AddGameCollectionLevel();
    PlayerControl::I().AddGameCollectionLevel();
    const auto drawn = GameCollectionConst::GetIntListByStr(UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_RandomEquipInfo));
    EXPECT_EQ(drawn.size(), 2u) << "every decoration drawn once, then nothing";
}

TEST_F(PlayerRecord, CurrenciesAndCountersAtTheEdgeOfTheirTypeSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMaxGold = static_cast<int>(GameFrame::DataManagerHelper::MaxSavedCount);
    auto& c = PlayerControl::I();
    // The member pointer lets one loop set and read a different counter for each case. Most starts
    // sit at or next to a limit, so a plain sum would overflow: kMax - 1 plus kMax for the score,
    // kMin + 1 minus 7 for the energy.
    struct Case {
        const char* name;
        int Player::PlayerUserData::*field;
        int start;
        std::function<void()> add;
        int expected;
    } cases[] = {
        // Gold keeps the bound every game keeps for a currency, never below 0.
        {"gold up", &Player::PlayerUserData::gold, kMax, [&] { c.AddGold(500); }, kMaxGold},
        {"gold down", &Player::PlayerUserData::gold, kMin, [&] { c.AddGold(-500); }, 0},
        {"energy up", &Player::PlayerUserData::energy, kMax, [&] { c.AddEnergy(7); }, kMax},
        {"energy down", &Player::PlayerUserData::energy, kMin + 1, [&] { c.AddEnergy(-7); }, kMin},
        {"score", &Player::PlayerUserData::score, kMax - 1, [&] { c.AddPlayerScore(kMax); }, kMax},
        {"merges", &Player::PlayerUserData::compoundCount, kMax, [&] { c.AddCompoundCount(); }, kMax},
        {"launches", &Player::PlayerUserData::launchCount, kMax, [&] { c.AddLaunchCount(); }, kMax},
        {"merge payout", &Player::PlayerUserData::launchCount, kMax, [&] { c.ConmpoundBall(7); }, kMax},
        {"gold kept", &Player::PlayerUserData::gold, 40, [&] { c.AddGold(-15); }, 25},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Only the case's own field is set. All cases share one record, so what an earlier case
        // did to the other fields stays.
        D().*k.field = k.start;
        k.add();
        EXPECT_EQ(D().*k.field, k.expected);
    }
    D().compoundCount = kMax;
    // The merge payout case has already merged ball 7 and moved the target on, so it is put back
    // for this merge to reach it again.
    D().targetBallId = 7;
    c.ConmpoundBall(7);
    EXPECT_EQ(D().compoundCount, kMax);
    // A count that wrapped round to a negative number would show here as a progress other than 1.
    EXPECT_FLOAT_EQ(Progress(), 1.0f);
}

TEST_F(PlayerRecord, ASaveDuringTheLoadingWindowWaitsForItToClose) {
    bool loading = true;
    // The flag is captured by reference, so changing it below changes what the hook answers.
    PemtoWindows::isLoadingUIOpen = [&loading] { return loading; };
    auto& mgr = *PlayerControl::I().playerMgr;
    mgr.playerBallId = {3, 4};
    mgr.OnSave();
    EXPECT_TRUE(mgr.savePending);
    EXPECT_TRUE(mgr.userData.launchBallId.empty()) << "nothing written while loading";
    // Updates alone do not release the save while the hook still reports the loading window.
    Seconds(0.1f);
    EXPECT_TRUE(mgr.savePending);
    loading = false;
    Seconds(0.04f);
    EXPECT_FALSE(mgr.savePending);
    EXPECT_EQ(mgr.userData.launchBallId, (std::vector<int>{3, 4})) << "written once the window closed";
    // Released before the window closed: written then.
    loading = true;
    mgr.playerBallId = {5};
    mgr.OnSave();
    mgr.OnRelease();
    EXPECT_FALSE(mgr.savePending);
    EXPECT_EQ(mgr.userData.launchBallId, (std::vector<int>{5}));
}

TEST_F(PlayerRecord, BoughtSkinsSpendOnlyWhenLockedAndAffordable) {
    ConfigMgr::Instance().dicSkin[1002] = LockedSkin(1002, 1, 1, 2, 1, 100);  // gold 100
    ConfigMgr::Instance().dicSkin[1003] = LockedSkin(1003, 2, 1, 3, 4, 30);   // energy 30
    auto mgr = std::make_shared<Skin::SkinManager>();
    mgr->writeLocal = false;
    mgr->playerSkinData[1002] = {1002, 0, false};
    mgr->playerSkinData[1003] = {1003, 0, false};
    Skin::SkinControl::I().skinMgr = mgr;
    // The price is 100, so 60 must be refused without taking any of it.
    D().gold = 60;
    EXPECT_FALSE(Skin::SkinRules::UnlockOnceSkin(1002)) << "short of gold";
    EXPECT_EQ(D().gold, 60);
    D().gold = 250;
    EXPECT_TRUE(Skin::SkinRules::UnlockOnceSkin(1002));
    // The 150 left would cover the price again, so this refusal comes from the skin being owned
    // and not from a lack of gold.
    EXPECT_FALSE(Skin::SkinRules::UnlockOnceSkin(1002)) << "already unlocked";
    EXPECT_EQ(D().gold, 150);
    // A balance equal to the price is enough and leaves exactly 0.
    D().energy = 30;
    EXPECT_TRUE(Skin::SkinRules::UnlockOnceSkin(1003));
    EXPECT_FALSE(Skin::SkinRules::UnlockOnceSkin(1003));
    EXPECT_EQ(D().energy, 0);
    EXPECT_FALSE(Skin::SkinRules::IsSkinItemUnlock(1002)) << "an owned skin is never free to unlock";
}

}  // namespace
}  // namespace Proj_pemto::testing
