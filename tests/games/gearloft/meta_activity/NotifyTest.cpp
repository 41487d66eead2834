/*
 * Checks which notifications a save of the game's data schedules, and for what time. Scheduling
 * hangs on the save: a test sets modules, hooks or energy, calls SaveData, then looks up the
 * result by priority, where one slot holds one notification. InitNotify has to run first, as saves
 * before it leave the schedule without a value.
 */
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/time/TimeHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/world/travel/TravelControl.h"
#include "tests/games/gearloft/meta_activity/ActivityTest.h"

namespace Proj_Gearloft::testing {
namespace {

class NotifyTest : public ActivityTest {
protected:
    // Stands for the start press. The first test sets the hook alone and gets no schedule, so
    // InitNotify is the step that matters.
    void Enter() {
        AppNotifyManager::enteredGame = [] { return true; };
        AppNotifyControl::I().InitNotify();
    }
    static void OpenModules() {
        for (auto& [id, item] : Module::ModuleOpenControl::I().moduleOpenMgr->moduleDic) item->state = Module::ModuleState::Open;
    }
    // Counts from the clock at the moment of the call, so it matches a schedule only if the clock
    // has not moved since the save.
    static std::string At(int64_t seconds) { return GameFrame::TimeHelper::ToSDKNotificationData(0, 0, 0, static_cast<float>(seconds)); }
    // Needs a schedule, so call it after Enter and a save; the optional is dereferenced unchecked.
    // An empty string means that the priority has no entry, and find keeps the lookup from adding
    // one.
    static std::string TimeOf(int32_t priority) {
        auto& map = *AppNotifyControl::I().appNotifys;
        auto found = map.find(priority);
        return found == map.end() ? std::string() : found->second->notifyTimeStr;
    }
    static std::string ClassOf(int32_t priority) {
        auto& map = *AppNotifyControl::I().appNotifys;
        auto found = map.find(priority);
        return found == map.end() ? std::string() : found->second->config->className;
    }
};

TEST_F(NotifyTest, NothingIsScheduledOrCancelledBeforeTheStartPress) {
    StartActivities();
    AppNotifyManager::enteredGame = [] { return true; };
    GameFrame::DataManagerPool::Instance().SaveData();
    EXPECT_FALSE(AppNotifyControl::I().appNotifys.has_value());
    EXPECT_FALSE(log().Contains("进行推送"));
}

TEST_F(NotifyTest, EverySaveAfterTheStartPressReschedulesOnePerPriority) {
    StartActivities();
    OpenModules();
    Enter();
    // The fraction is cut off, not rounded: 90.7 is expected as 90 seconds, not 91.
    HintSources::carShowCountDown = [] { return 90.7f; };
    HintSources::sellTime = [] { return 30.0f * 60; };
    HintSources::anyStallInLoop = [] { return true; };
    GameFrame::DataManagerPool::Instance().SaveData();
    // Sign-in and cumulative login share priority 1: the first row due wins.
    EXPECT_EQ(ClassOf(1), "AddupLoginNotify");
    EXPECT_EQ(TimeOf(1), At(3600));
    EXPECT_EQ(TimeOf(3), At(90));
    // The time is not the sell time itself: 30 minutes left gives 20 minutes ahead, and 12 left
    // gives 5 further down.
    EXPECT_EQ(TimeOf(5), At(20 * 60));
    EXPECT_EQ(TimeOf(6), At(4 * 3600));
    EXPECT_EQ(ClassOf(2), "");
    EXPECT_TRUE(log().Contains("进行推送: CarShowNotify 时间:" + At(90)));
    // Claimed today: the sign-in takes the slot.
    ASSERT_TRUE(AddupLoginControl::I().GetReward());
    HintSources::sellTime = [] { return 12.0f * 60; };
    // Rebuilds the schedule without another InitNotify, so slots 1 and 5 both change.
    GameFrame::DataManagerPool::Instance().SaveData();
    EXPECT_EQ(ClassOf(1), "SevenDaysInNotify");
    EXPECT_EQ(TimeOf(5), At(5 * 60));
}

TEST_F(NotifyTest, TravelNotificationWaitsForTheStartOfTheRefilledHour) {
    StartActivities();
    OpenModules();
    Enter();
    // Energy 10 short of 10 with 5 an hour: two hours, at the top of that hour.
    TravelControl::I().travelMgr->data.Power = 0;
    GameFrame::DataManagerPool::Instance().SaveData();
    EXPECT_EQ(TimeOf(7), "2026-03-10 12:00:00");
    // Four short at 5 an hour rounds up to one hour.
    TravelControl::I().travelMgr->data.Power = 6;
    GameFrame::DataManagerPool::Instance().SaveData();
    EXPECT_EQ(TimeOf(7), At(3600));
}

TEST_F(NotifyTest, LockedModulesAndUnknownClassesScheduleNothing) {
    StartActivities();
    // OpenModules is left out on purpose here, so rows tied to a locked module drop out.
    Enter();
    ConfigMgr::Instance().dicAppNotify.begin()->second->className = "NoSuchNotify";
    GameFrame::DataManagerPool::Instance().SaveData();
    // Only the rows without a module: sign-in (1) and offline (6, no automatic stall: not due).
    EXPECT_EQ(ClassOf(1), "SevenDaysInNotify");
    EXPECT_EQ(AppNotifyControl::I().appNotifys->size(), 1u);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
