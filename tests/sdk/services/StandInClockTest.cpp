/*
 * Moves the wall clock across midnight and checks that GlobalData's day check dispatches
 * GameEnterNewDay once, with the new day first and the previous day second. The day count is read
 * through SDKToolManager, with the native layer's clock default switched on.
 */
#include <gtest/gtest.h>

#include "framework/kernel/core/GlobalEventType.h"
#include "sdk/bridge/SDKToolManager.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

class StandInClockTest : public ServicesTest {};

TEST_F(StandInClockTest, ANewDayBeginsWhenTheEngineClockPassesMidnight) {
    // Set before the layer is installed again, so the layer that answers for the clock starts on
    // the evening of 4 May.
    SetWallClock(2026, 5, 4, 23, 59, 30);
    InstallNative();
    native->defaults().clock = true;
    GlobalData::daysSinceFirstLaunchSource = [] { return SDKToolManager::GetDaysByFirstLaunch(); };
    std::vector<std::string> days;
    MsgDispatcher::AddEventListener(GlobalEventType::GameEnterNewDay,
                                    MsgDispatcher::EventHandler([&](const engine::BoxArray* args) {
                                        days.push_back(std::to_string((*args)[0].Get<int32_t>()) + "<-" +
                                                       std::to_string((*args)[1].Get<int32_t>()));
                                    }));
    GlobalData::SetDay(0);
    GlobalData::CheckNewDay();
    EXPECT_TRUE(days.empty());
    // 23:59:30 plus 31 seconds is 00:00:01 the next day, so the count goes from 0 to 1 and the
    // listener records "1<-0".
    StepSeconds(31.0f, 0.5f);
    GlobalData::CheckNewDay();
    EXPECT_EQ(days, std::vector<std::string>{"1<-0"});
    GlobalData::CheckNewDay();
    EXPECT_EQ(days.size(), 1u);
}

}  // namespace
}  // namespace GameFrame::testing
