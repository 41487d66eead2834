/*
 * Checks event counters, game value lookups, saved statistics and day labels against a started
 * core. The fixture loads the authored tables, puts stub answers behind two game hooks and only
 * then starts the controllers, so stall values come from the test itself. The static calls on
 * GameStatisticsExpansion share one set of counters, which the statistics manager writes to disk;
 * stopping and starting the core shows what is read back.
 */
#include "games/gearloft/core/statistics/GameStatisticsControl.h"

#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "tests/games/gearloft/core/GearloftCoreTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::LogLevel;
using E = StatisticsEvent;

class GameStatisticsTest : public GearloftCoreTest {
protected:
    void SetUp() override {
        GearloftCoreTest::SetUp();
        LoadConfig();
        // The lambda reads openStalls at each call, so a test can change the count after the core
        // has started.
        GearloftHooks::openStallNum = [this] { return openStalls; };
        GearloftHooks::collectTimes = [] { return 7; };
        StartCore();
    }
    static int Int(const engine::Box& box) {
        int value = -1;
        box.TryConvert(value);
        return value;
    }
    int openStalls = 0;
};

TEST_F(GameStatisticsTest, CountersCountAndValueIdsAreNotCounters) {
    GameStatisticsExpansion::AddEventCount(E::ReBuildCount, 2);
    GameStatisticsExpansion::AddEventCount(E::ReBuildCount, 3);
    // GameValue is counted like an ordinary event despite its name, while GameCurrGlods is refused
    // with a warning and its count stays 0.
    GameStatisticsExpansion::AddEventCount(E::GameValue, 1);
    GameStatisticsExpansion::AddEventCount(E::GameCurrGlods, 5);
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::ReBuildCount), 5);
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::GameValue), 1);
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::GameCurrGlods), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "上报事件[GameCurrGlods]属于游戏数值属性"));
    GameStatisticsExpansion::ResetEventCount(E::ReBuildCount);
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::ReBuildCount), 0);
}

TEST_F(GameStatisticsTest, ValueFunctionsAnswerByTheirArguments) {
    engine::BoxArray three{engine::Box(3)};
    engine::BoxArray none;
    // The argument is the number of stalls asked for: 3 open against 3 gives 1, and 2 open against
    // 3 gives 0. An empty argument list gives 0 instead of failing.
    openStalls = 3;
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::OpenStallCount, &three)), 1);
    openStalls = 2;
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::OpenStallCount, &three)), 0);
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::OpenStallCount, &none)), 0);
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::StallGetCount, &none)), 0);
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::StallGetCount, &three)), 7);
    EXPECT_TRUE(GameStatisticsExpansion::GameValue(E::GameCurrGlods, nullptr).Is<engine::BigInteger>());
    EXPECT_TRUE(GameStatisticsExpansion::GameValue(E::GameValue, &none).IsEmpty());
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "[GameValue]没有注册对应的获取游戏数值函数"));
    // The second registration is refused with an error and the first function stays in place, so
    // the last check still gets 7 and not 99.
    GameStatisticsExpansion::RegisteredValueFunc(E::StallGetCount, [](const engine::BoxArray*) { return engine::Box(99); });
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[StallGetCount]重复注册ValueFunc函数"));
    EXPECT_EQ(Int(GameStatisticsExpansion::GameValue(E::StallGetCount, &three)), 7);
}

TEST_F(GameStatisticsTest, CountersSurviveSaveAndLoadAndTouchedOnesAreListed) {
    GameStatisticsExpansion::AddEventCount(E::Aircraft, 4);
    // Merely reading an unused counter creates its entry, which is why the saved text must also
    // list event 2 with count 0.
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::SellCount), 0);
    auto manager = GameStatistics::GameStatisticsControl::I().dataManager;
    manager->OnSave();
    const std::string saved = manager->ReadLocalData();
    EXPECT_NE(saved.find(R"("StatisticsEvent":3)"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("StatisticsEvent":2,"count":0)"), std::string::npos) << saved;
    StopCore();
    StartCore();
    EXPECT_EQ(GameStatisticsExpansion::EventCount(E::Aircraft), 4);
}

TEST_F(GameStatisticsTest, SavingRecordsTheVersionTheInstallMovesTo) {
    // Saving stores the number after versionId, so 2 becomes v3.
    ConfigMgr::Instance().versionId = 2;
    GameStatistics::GameStatisticsControl::I().dataManager->OnSave();
    EXPECT_EQ(GameFrame::UserDataPrefs::GetString(ConfigMgr::versionKey), "v3");
}

TEST_F(GameStatisticsTest, DayKeyPrefixesLabelsThatAskForIt) {
    int today = 3;
    // The first key built on a day sends GameEnterNewDay and a later one on the same day stays
    // silent. The count therefore goes 1, 1, and then 2 once today is 4 and MakeLabel builds the
    // prefix.
    GameFrame::GlobalData::daysSinceFirstLaunchSource = [&] { return today; };
    MessageCounter newDay("GameEnterNewDay");
    EXPECT_EQ(ReportManager::GetDayKey() + "_Guide_Progress_5", "Day3_Guide_Progress_5");
    EXPECT_EQ(newDay.count, 1);
    EXPECT_EQ(ReportManager::GetDayKey(), "Day3");
    EXPECT_EQ(newDay.count, 1);
    today = 4;
    EXPECT_EQ(ReportManager::MakeLabel("_DailyTask_Progress_2", true), "Day4_DailyTask_Progress_2");
    EXPECT_EQ(newDay.count, 2);
    EXPECT_EQ(ReportManager::MakeLabel("Day0_Box_Use_4001", false), "Day0_Box_Use_4001");
}

}  // namespace
}  // namespace Proj_Gearloft::testing
