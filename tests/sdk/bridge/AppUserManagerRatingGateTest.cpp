/*
 * Exercises the checks that ShowEvaluate_M makes before the rating prompt may appear. The fixture
 * arranges for them all to pass, through the fake's answers, replaceable source functions and a
 * window hook that counts its calls. Each refusal case then upsets one condition and expects its
 * log message and no window. The remaining tests cover the daily limit, the version package, an
 * empty hook and an ignored SDK.
 */
#include <gtest/gtest.h>

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using testing::FakeNative;

// The gate of the rating prompt, AppUserManager::ShowEvaluate_M.
class RatingGateTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
        UserDataPrefs::OnInit();
        GlobalData::isDebugBuildSource = [] { return true; };
        // Reads the member on each call, so a test moves to another day by assigning it.
        GlobalData::daysSinceFirstLaunchSource = [this] { return day; };
        native->answers["getNetworkingStateStatic"] = int32_t{1};
        native->answers["getDurationTimeStatic"] = int32_t{100};
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) {
            return (f == SDKOpenFunction::ShowEvaluate && evaluateSwitch) || (f == SDKOpenFunction::DesignMode && designMode);
        };
        AppUserManager::showEvaluateWindow = [this] {
            ++shown;
            // The hook records the day itself; the daily check compares against this value on the
            // next call.
            GlobalData::SetLastShowEvaluateUIDay(GlobalData::Day());
            return true;
        };
    }
    void TearDown() override {
        AppSetting::ResetForTests();
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        CLog::ResetForTests();
        MsgDispatcher::ClearEvent();
        EngineTest::TearDown();
    }

public:
    // Public because the arrange functions are not members and change the fixture through a
    // reference.
    std::shared_ptr<FakeNative> native;
    bool evaluateSwitch = true, designMode = true;
    int32_t day = 0;
    int shown = 0;
};

struct Refusal {
    const char* message;
    // A plain function pointer, so the lambdas cannot capture and get the running fixture as their
    // argument.
    void (*arrange)(RatingGateTest&);
};

class RatingGateRefusal : public RatingGateTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RatingGateRefusal, LogsItsMessageAndShowsNothing) {
    GetParam().arrange(*this);
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_TRUE(log().Contains(LogLevel::Info, GetParam().message));
    EXPECT_EQ(shown, 0);
}

// Two cases sit on a boundary: the duration case asks for 101 against the fake's 100, and the last
// one stores day 0 while the fixture's day is 0.
INSTANTIATE_TEST_SUITE_P(
    Checks, RatingGateRefusal,
    ::testing::Values(
        Refusal{"显示评价失败----网络未打开",
                [](RatingGateTest& t) { t.native->answers["getNetworkingStateStatic"] = int32_t{0}; }},
        Refusal{"显示评价失败----评价开关被关闭", [](RatingGateTest& t) { t.evaluateSwitch = false; }},
        Refusal{"显示评价失败----pingjia2020在线参数为0",
                [](RatingGateTest& t) { t.native->answers["getOnlineConfigParams"] = std::string("0"); }},
        Refusal{"显示评价失败----开了审核", [](RatingGateTest& t) { t.designMode = false; }},
        Refusal{"显示评价失败----已经弹出了评价", [](RatingGateTest&) { GlobalData::SetIsShowEvaluate(1); }},
        Refusal{"显示评价失败----时长还未达到", [](RatingGateTest&) { AppUserManager::SetFirstEvaluateTimes(101); }},
        Refusal{"显示评价失败----今天已经弹出了评价了",
                [](RatingGateTest&) { GlobalData::SetLastShowEvaluateUIDay(0); }}));

// The first call passes on day 0, so a day that was never stored must not read as 0. The second is
// refused, and day 1 lets the third through, which makes two windows.
TEST_F(RatingGateTest, ShowsOncePerDayNumberFromDayZero) {
    EXPECT_TRUE(AppUserManager::ShowEvaluate_M());
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    day = 1;
    EXPECT_TRUE(AppUserManager::ShowEvaluate_M());
    EXPECT_EQ(shown, 2);
}

// Success here does not mean a window appeared: both calls on the same day return true and the
// hook is never run.
TEST_F(RatingGateTest, VersionPackagePassesWithoutShowing) {
    AppSetting::IsVersionPackage = true;
    EXPECT_TRUE(AppUserManager::ShowEvaluate_M());
    EXPECT_TRUE(AppUserManager::ShowEvaluate_M());
    EXPECT_EQ(shown, 0);
}

// The stored day must stay as it was, or a prompt nobody saw would use up that day.
TEST_F(RatingGateTest, WithoutARatingWindowTheGateReportsNoSuccess) {
    AppUserManager::showEvaluateWindow = nullptr;
    const int32_t lastDay = GlobalData::LastShowEvaluateUIDay();
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "hook AppUserManager::showEvaluateWindow (App) is empty"));
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), lastDay);
}

// The fake still answers 1 for the network state, but with the SDK ignored that answer does not
// count and the network check refuses.
TEST_F(RatingGateTest, IgnoredSdkAlwaysRefusesAtTheNetworkCheck) {
    AppSetting::IsIgnoreSDK = true;
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "显示评价失败----网络未打开"));
}

}  // namespace
}  // namespace GameFrame
