/*
 * Checks when the notification and tracking permissions are asked for. A pacer per permission
 * holds two thresholds, a number of entries and a number of seconds played, and the permission
 * manager asks its pacers on every attempt. Thresholds come from an online parameter or stored
 * text in the form count_seconds. The notice pacer fixes its design mode decision and thresholds
 * when it is created, so tests prepare the mode, parameter and stored values before defining a
 * permission.
 */
#include <gtest/gtest.h>

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/NoticePermissionPacing.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/PermissionMgr.h"
#include "sdk/bridge/TrackingPermissionPacing.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using testing::FakeNative;

class PermissionMgrTest : public engine::testing::EngineTest {
protected:
    // Stored data is initialised before a test body reads or writes it, and design mode starts
    // open, which is the mode the notice requests need.
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
        UserDataPrefs::OnInit();
        SetDesignMode(true);
    }
    // Defined pacers, settings and stored values live in static state, so they are cleared here to
    // keep one test's thresholds out of the next.
    void TearDown() override {
        PermissionMgr::ClearPermissions();
        AppSetting::ResetForTests();
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        CLog::ResetForTests();
        EngineTest::TearDown();
    }
    // Sets both the query and the cached state, so a cached read and a refreshed one agree.
    // Switches other than design mode answer false.
    void SetDesignMode(bool open) {
        PLXSDKManager::nativeSwitchQuery = [open](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode && open; };
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, open);
    }
    // A null value removes the answer altogether, which differs from setting an empty text.
    void SetParam(const char* value) {
        native->answers.erase("getOnlineConfigParams");
        if (value) native->answers["getOnlineConfigParams"] = std::string(value);
    }
    int Requests(const char* method) const { return native->Count(method); }
    std::shared_ptr<FakeNative> native;
};

TEST_F(PermissionMgrTest, ThresholdTextParsesOrKeepsWhatItRead) {
    struct Case {
        const char* text;
        bool ok;
        int32_t count;
        float seconds;
    };
    // The text needs exactly two numeric parts. The count is stored before the seconds are read,
    // so 4_y fails but leaves 4 behind, while x_5 fails on the count and changes nothing.
    const Case cases[] = {{"3_120", true, 3, 120}, {"2_7.5", true, 2, 7.5f}, {"3", false, 2, 60},
                          {"1_2_3", false, 2, 60}, {"x_5", false, 2, 60},   {"4_y", false, 4, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TrackingPermissionPacing pacer;
        pacer.needOpenUICount = 2;
        pacer.needGameTimes = 60;
        EXPECT_EQ(pacer.ParsingParams(c.text), c.ok);
        EXPECT_EQ(pacer.needOpenUICount, c.count);
        EXPECT_EQ(pacer.needGameTimes, c.seconds);
    }
}

TEST_F(PermissionMgrTest, NoticeThresholdsComeFromParameterStoredTextOrFirstEntry) {
    struct Case {
        const char* param;
        const char* stored;
        int32_t count;
        float seconds;
        const char* storedAfter;
    };
    // A valid parameter wins and is stored. With the unusable parameter 3, the stored 2_30 takes
    // over; if the stored text is bad too, it is erased and the thresholds fall to 1 and 0. An
    // empty parameter also gives 1 and 0, but leaves the stored 2_30 unread and untouched.
    const Case cases[] = {
        {"3_120", "", 3, 120, "3_120"},
        {"3", "2_30", 2, 30, "2_30"},
        {"3", "bad", 1, 0, ""},
        {"", "2_30", 1, 0, "2_30"},
        {nullptr, "", 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param ? c.param : "(none)");
        SetParam(c.param);
        // Must come before the pacer is constructed, since its constructor reads this value.
        GlobalData::SetNoticeTouchtime(c.stored);
        NoticePermissionPacing pacer;
        EXPECT_TRUE(pacer.isNeedRequestPermission);
        EXPECT_EQ(pacer.needOpenUICount, c.count);
        EXPECT_EQ(pacer.needGameTimes, c.seconds);
        EXPECT_EQ(GlobalData::NoticeTouchtime(), c.storedAfter);
    }
}

TEST_F(PermissionMgrTest, NoticeIsRequestedOnceStoredAndNotAgainNextStart) {
    SetParam("3_120");
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    // Both thresholds must be met, and reaching them exactly is enough: 2 entries with 500 seconds
    // lack an entry, 3 with 119 lack a second, and 3 with 120 ask.
    PermissionMgr::TryRequestPermissions(2, 500);
    PermissionMgr::TryRequestPermissions(3, 119);
    EXPECT_EQ(Requests("showAllowedUserNotificationStatic"), 0);
    PermissionMgr::TryRequestPermissions(3, 120);
    EXPECT_EQ(Requests("showAllowedUserNotificationStatic"), 1);
    EXPECT_EQ(GlobalData::NoticeCount(), 1);
    // Clearing and defining again stands in for a new start. The stored count of 1 survives it, so
    // the new pacer is created with nothing left to request.
    PermissionMgr::ClearPermissions();
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    EXPECT_FALSE(PermissionMgr::Pacer(PermissionType::Push)->isNeedRequestPermission);
}

TEST_F(PermissionMgrTest, ReviewModeBlocksNoticeAndLetsTrackingThroughFromSecondEntry) {
    SetDesignMode(false);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    // With design mode off the tracking thresholds are 2 entries and 60 seconds: 1 with 100 and 2
    // with 59 are both short.
    PermissionMgr::TryRequestPermissions(1, 100);
    PermissionMgr::TryRequestPermissions(2, 59);
    EXPECT_FALSE(log().Contains(LogLevel::Info, "IDFA:申请IDFA权限"));
    PermissionMgr::TryRequestPermissions(2, 60);
    // Tracking asks again here, giving two log lines, so a request does not switch its pacer off.
    PermissionMgr::TryRequestPermissions(3, 61);
    EXPECT_EQ(log().CountContaining("IDFA:申请IDFA权限"), 2);
    EXPECT_EQ(Requests("showAllowedUserNotificationStatic"), 0);
}

TEST_F(PermissionMgrTest, TrackingWinsOverNoticeAtTheSameEntry) {
    // The mode is switched around the two definitions so that each pacer is created in the mode
    // that lets it agree.
    SetDesignMode(false);
    PermissionMgr::DefineRequestPermission(PermissionType::IDFA);
    SetDesignMode(true);
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    SetDesignMode(false);
    // The notice pacer, defined in design mode, still agrees: it was fixed when created.
    ASSERT_TRUE(PermissionMgr::Pacer(PermissionType::Push)->ShouldRequest(5, 500));
    // Both pacers would agree now, yet one attempt makes one request, and tracking takes it.
    PermissionMgr::TryRequestPermissions(5, 500);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "IDFA:申请IDFA权限"));
    EXPECT_EQ(Requests("showAllowedUserNotificationStatic"), 0);
}

TEST_F(PermissionMgrTest, TrackingNeverAgreesInDesignModeWithoutUsableParameter) {
    // The last text is well formed, and 9 entries with 900 seconds would exceed it, so that
    // refusal has to come from the tracking state.
    for (const char* param : {"", "abc", "2_60"}) {
        SCOPED_TRACE(param);
        SetParam(param);
        TrackingPermissionPacing pacer;
        // The tracking state of this platform is 0, never -1.
        EXPECT_FALSE(pacer.ShouldRequest(9, 900));
    }
}

TEST_F(PermissionMgrTest, RepeatsUnknownTypesAndMissingPacersOnlyLog) {
    // With no permission defined the attempt ends before the tracking search is logged.
    PermissionMgr::TryRequestPermissions(1, 1);
    EXPECT_FALSE(log().Contains(LogLevel::Info, "IDFA:寻找定义的权限"));
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    PermissionRequestPacing* first = PermissionMgr::Pacer(PermissionType::Push);
    // A repeated definition keeps the existing pacer, and with it whatever it has recorded, rather
    // than replacing it.
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    EXPECT_EQ(PermissionMgr::Pacer(PermissionType::Push), first);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "权限申请错误---重复的权限申请=[Push]"));
    // A type outside the known ones creates no pacer, so looking it up gives null.
    PermissionMgr::DefineRequestPermission(static_cast<PermissionType>(7));
    EXPECT_FALSE(PermissionMgr::Pacer(static_cast<PermissionType>(7)));
    PermissionMgr::ActivelyRequestPermission(PermissionType::IDFA);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "没有定义[IDFA]权限"));
}

TEST_F(PermissionMgrTest, ActiveNoticeRequestPromptsFirstThenOpensSettings) {
    PermissionMgr::DefineRequestPermission(PermissionType::Push);
    // A request started by the player does not wait for entries or seconds. The first shows the
    // system prompt; later ones lead to the app settings.
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);
    EXPECT_EQ(Requests("showAllowedUserNotificationStatic"), 1);
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);
    EXPECT_EQ(Requests("jumpToAppSetting"), 1);
    // The mode is read at the time of this request, so the existing pacer does not keep it open
    // and the settings count stays at 1.
    SetDesignMode(false);
    PermissionMgr::ActivelyRequestPermission(PermissionType::Push);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "审核开，不进行推送权限申请！！！！"));
    EXPECT_EQ(Requests("jumpToAppSetting"), 1);
}

TEST_F(PermissionMgrTest, PermissionsAreTrueOnlyForAnswerOne) {
    // The answer is compared with 1, not tested for being nonzero, so 2 counts as not granted.
    native->answers["isAllowedUserNotificationStatic"] = int32_t{2};
    EXPECT_FALSE(PermissionMgr::UserNotificationPermission());
    native->answers["isAllowedUserNotificationStatic"] = int32_t{1};
    EXPECT_TRUE(PermissionMgr::UserNotificationPermission());
    EXPECT_FALSE(PermissionMgr::IDFAPermission());
}

}  // namespace
}  // namespace GameFrame
