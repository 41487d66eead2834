#include <gtest/gtest.h>

#include "framework/kernel/core/AppSetting.h"
#include "sdk/bridge/IDFAHelper.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

using ServiceHooksTest = ServicesTest;

// The services' own installation fills the bridge's report hook: the tracking entry's reports
// reach the native layer as once-per-install events.
TEST_F(ServiceHooksTest, TheTrackingEntryReportsOncePerInstallThroughTheInstalledHook) {
    StartSdk();
    AppSetting::SetMineGameName("DwPuzzle");
    ASSERT_TRUE(static_cast<bool>(IDFAHelper::reportEventOnlyOnce));
    native->ClearCalls();
    IDFAHelper::ReportEntryEvent("Click");
    ASSERT_EQ(native->CallCount("onEventOnlyOnce"), 1);
    EXPECT_EQ(native->LastCall("onEventOnlyOnce")->args[0].Get<std::string>(), "IDFAreward");
    EXPECT_EQ(native->LastCall("onEventOnlyOnce")->args[1].Get<std::string>(), "Click_DwPuzzle");
    AppSetting::ResetForTests();
}

}  // namespace
}  // namespace GameFrame::testing
