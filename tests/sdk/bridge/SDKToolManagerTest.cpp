/*
 * Checks the static wrappers around the native tool calls and the component that exposes them. A
 * wrapper logs its arguments, calls the fake native layer unless the SDK is ignored, then logs and
 * returns the result. Some wrappers first test a player setting, the notification permission or
 * the phone language, and these tests count calls to see whether the native side was reached. The
 * component asks the debug question when it is made, so answers and package flags must be set
 * before it is added.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/LangModule.h"
#include "engine/debuggui/LogViewer.h"
#include "sdk/bridge/ReportExtensionGameCustom.h"
#include "sdk/bridge/SDKToolManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using testing::FakeNative;

class SDKToolManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
    }
    // The tests change static settings, stored data and the language state, all of which would
    // otherwise carry over into the next test.
    void TearDown() override {
        AppSetting::ResetForTests();
        GlobalData::ResetForTests();
        UserDataPrefs::ResetForTests();
        LangModule::ResetForTests();
        EngineTest::TearDown();
    }
    std::shared_ptr<FakeNative> native;
};

TEST_F(SDKToolManagerTest, CallsCarryTheirArgumentsAndLogBothLines) {
    SDKToolManager::VibrateStatic(30, 2);
    ASSERT_EQ(native->calls.size(), 1u);
    EXPECT_EQ(native->calls[0].className, "com.korvane.game.GameActHelper");
    // In JNI notation this is a long and an int with no result. The signature has to match the
    // Java method exactly, or the lookup fails.
    EXPECT_EQ(native->calls[0].signature, "(JI)V");
    EXPECT_TRUE(log().Contains("调用代理层vibrateStatic:milliseconds[30]shakeLevel[2]"));
    EXPECT_TRUE(log().Contains("调用安卓vibrateStatic: milliseconds[30]shakeLevel[2]"));

    native->answers["playEffect"] = int32_t{9};
    EXPECT_EQ(SDKToolManager::PlayEffect("s/a.ogg", false, 1.0f, 0.0f, 0.5f), 9);
    // A string, a boolean and three floats, returning an int.
    EXPECT_EQ(native->calls.back().signature, "(Ljava/lang/String;ZFFF)I");
    // The log text is fixed too: a boolean prints as False with a capital, and whole floats print
    // without decimals, so 1.0 becomes 1.
    EXPECT_TRUE(log().Contains("调用代理层playEffect:path[s/a.ogg]isLoop[False]pitch[1]pan[0]gain[0.5]"));
    EXPECT_TRUE(log().Contains("返回值为：[9]"));
    EXPECT_TRUE(log().Contains("结果为:[9]"));
}

TEST_F(SDKToolManagerTest, TheAppDebugFlagLivesOnTheBaseActivityHelper) {
    native->answers["getAppDebugStatic"] = int32_t{1};
    EXPECT_EQ(SDKToolManager::GetAppDebugStatic(), 1);
    SDKToolManager::SetAppDebugStatic(0);
    // The two debug flag calls go to a different Java class from the other tool calls, so the
    // class name is checked for both the read and the write.
    EXPECT_EQ(native->calls[0].className, "com.korvane.common.BaseActivityHelper");
    EXPECT_EQ(native->calls[1].className, "com.korvane.common.BaseActivityHelper");
    EXPECT_EQ(native->calls[1].signature, "(I)V");
}

TEST_F(SDKToolManagerTest, IgnoredSdkGivesDefaultsWithoutCallsButStillLogs) {
    AppSetting::IsIgnoreSDK = true;
    // These answers differ from the defaults, so a 0 or an empty result shows that they were not
    // read.
    native->answers["getGameBanHaoType"] = int32_t{3};
    native->answers["getClipboardMsg"] = std::string("x");
    EXPECT_EQ(SDKToolManager::GetGameBanHaoType(), 0);
    EXPECT_FALSE(SDKToolManager::IsShowPolicy());
    EXPECT_EQ(SDKToolManager::PlayEffect("a", false), 0);
    EXPECT_EQ(SDKToolManager::GetEffectsVolume(), 0.0f);
    // A missing text stays distinct from an empty one in the result, although the log prints both
    // as empty brackets.
    EXPECT_EQ(SDKToolManager::GetClipboardMsg(), std::nullopt);
    SDKToolManager::ShowToast("hi");
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(log().Contains("调用代理层getClipboardMsg:"));
    EXPECT_TRUE(log().Contains("结果为:[]"));
    EXPECT_TRUE(log().Contains("调用代理层showToast:msg[hi]"));
    // The outer log line is written either way; the inner one belongs to the actual native call
    // and must be absent here.
    EXPECT_FALSE(log().Contains("调用安卓"));
}

TEST_F(SDKToolManagerTest, VibrationOverrideFollowsThePlayersSetting) {
    // Vibration has not been switched on yet, so the wrapper stops before its first log line as
    // well as before the call.
    SDKToolManager::VibrateStatic_Override(500, 1);
    EXPECT_TRUE(native->calls.empty());
    EXPECT_FALSE(log().Contains("vibrateStatic"));
    UserDataPrefs::OnInit();
    GlobalData::SetVibration(1);
    SDKToolManager::VibrateStatic_Override(500, 1);
    EXPECT_EQ(native->Count("vibrateStatic"), 1);
}

TEST_F(SDKToolManagerTest, NotificationOverridesAskFirst) {
    SDKToolManager::CreateUserNotificationInfoStatic_Override("t", "c", "2026-01-01 08:00:00", 0);
    SDKToolManager::CreateBadgeNumberNotificationInfoStatic_Override("2026-01-01 08:00:00");
    // Without a set answer the permission reads as not granted. Each wrapper asks once and stops,
    // so the two recorded calls are both questions.
    EXPECT_EQ(native->Count("isAllowedUserNotificationStatic"), 2);
    EXPECT_EQ(native->calls.size(), 2u);
    native->answers["isAllowedUserNotificationStatic"] = int32_t{1};
    SDKToolManager::CreateUserNotificationInfoStatic_Override("t", "c", "2026-01-01 08:00:00", 0);
    EXPECT_EQ(native->Count("createUserNotificationInfoStatic"), 1);
    EXPECT_TRUE(log().Contains(
        "调用代理层createUserNotificationInfoStatic:title[t]content[c]dateStr[2026-01-01 08:00:00]type[0]"));
}

TEST_F(SDKToolManagerTest, CheckAllowedUserNotificationRequestsOnlyWhenNotAllowed) {
    SDKToolManager::CheckAllowedUserNotification();
    EXPECT_TRUE(log().Contains("检查APP是否拥有消息权限结果=0"));
    // The result 0 triggers the request. After the answer becomes 1 the second check asks for
    // nothing, and the count stays at one.
    EXPECT_EQ(native->Count("showAllowedUserNotificationStatic"), 1);
    native->answers["isAllowedUserNotificationStatic"] = int32_t{1};
    SDKToolManager::CheckAllowedUserNotification();
    EXPECT_EQ(native->Count("showAllowedUserNotificationStatic"), 1);
}

TEST_F(SDKToolManagerTest, SensitiveWordsAreCheckedOnlyOnChinesePhones) {
    // The reset state counts as a Chinese phone, which lets the first half reach the native check.
    LangModule::ResetForTests();
    native->answers["checkSensitiveWord"] = std::string("ok");
    ASSERT_TRUE(LangModule::IsChinaPhone());
    EXPECT_EQ(SDKToolManager::CheckSensitiveWord_M("x"), "ok");
    EXPECT_EQ(native->Count("checkSensitiveWord"), 1);
    // Detection in the test environment turns the flag off. From here on the text is not sent
    // anywhere and the result is an empty string, not a missing value.
    LangModule::CheckIsChinaPhone();
    ASSERT_FALSE(LangModule::IsChinaPhone());
    // Drops the call recorded in the first half so the emptiness check covers the second one
    // alone.
    native->calls.clear();
    EXPECT_EQ(SDKToolManager::CheckSensitiveWord_M("x"), std::string());
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(log().Contains("目前手机为非简体环境不需要检测敏感词"));
}

TEST_F(SDKToolManagerTest, GameHomeIsOnThisEngineOnlyForEngineOne) {
    // Zero, two and a negative value show that the result is an exact match with 1 and not a test
    // for nonzero or positive.
    for (int engineValue : {0, 1, 2, -1}) {
        SCOPED_TRACE(engineValue);
        native->answers["getGameHomePageEngineStatic"] = int32_t{engineValue};
        EXPECT_EQ(SDKToolManager::IsGameHomeOnThisEngine(), engineValue == 1);
    }
}

TEST_F(SDKToolManagerTest, ADebugBuildShowsTheTestPackageToastOnceBeforeItsFirstFrame) {
    struct Case {
        bool debug;
        bool versionPackage;
        int toasts;
    };
    // A version package suppresses the toast even in a debug build, though the debug question
    // itself is still answered true.
    for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        // Packs both flags into one number for failure messages: 10 is debug alone, 11 is both and
        // 0 is neither.
        SCOPED_TRACE(c.debug * 10 + c.versionPackage);
        native->calls.clear();
        native->answers["isDebugVersion"] = c.debug;
        AppSetting::IsVersionPackage = c.versionPackage;
        auto go = engine::GameObject::Create("SDK");
        auto tools = go->AddComponent<SDKToolManager>();
        EXPECT_EQ(SDKToolManager::Instance(), tools);
        EXPECT_EQ(SDKToolManager::IsDebugVer(), c.debug);
        // Several frames are stepped so that a toast repeated per frame would push the count above
        // one.
        StepFrames(3);
        EXPECT_EQ(native->Count("showToast"), c.toasts);
        // Removes the component at once, so the next case gets its own instance with its own debug
        // answer.
        engine::Object::DestroyImmediate(go);
    }
}

// The debug question is answered when the tools component is made, and only then can the log
// viewer of a debug version be made: the test panel draws on it.
TEST_F(SDKToolManagerTest, ADebugVersionMakesTheLogViewerWhenTheToolsComponentIsMade) {
    struct Case {
        bool debug;
        bool versionPackage;
        bool viewer;
    };
    // The case that makes the viewer has to come last. The viewer is a separate object that
    // outlives the tools object destroyed below, so a later case expecting none would still find
    // it.
    for (const Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
        SCOPED_TRACE(c.debug * 10 + c.versionPackage);
        native->answers["isDebugVersion"] = c.debug;
        AppSetting::IsVersionPackage = c.versionPackage;
        auto go = engine::GameObject::Create("SDK");
        go->AddComponent<SDKToolManager>();
        EXPECT_EQ(static_cast<bool>(engine::GameObject::Find(engine::DebugGUI::LogViewer::kObjectName)), c.viewer);
        engine::Object::DestroyImmediate(go);
    }
    // The panel set up now finds the viewer, so a game's test functions are kept.
    ReportExtensionGameCustom::ResetForTests();
    // Functions are kept when a viewer exists to show them, which here is the one left by the last
    // case. The reporter is expected to be that same object.
    ReportExtensionGameCustom::AddFunction("加金币", [](const std::string&) {});
    ASSERT_NE(ReportExtensionGameCustom::Functions(), nullptr);
    EXPECT_EQ(ReportExtensionGameCustom::Functions()->size(), 1u);
    EXPECT_EQ(ReportExtensionGameCustom::reporter, engine::GameObject::Find(engine::DebugGUI::LogViewer::kObjectName));
    // Registered functions and the reporter are static, so they are cleared before the engine
    // objects they refer to go away.
    ReportExtensionGameCustom::ResetForTests();
}

}  // namespace
}  // namespace GameFrame
