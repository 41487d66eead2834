/*
 * Drives AppUserManager against a recording Java layer and checks both directions of the bridge.
 * Outgoing operations are read back from the fake's call list, with class, method, signature and
 * arguments. Incoming results are sent as text messages to the object named PLXSDKManager and end
 * up in a RecordingLogin that the test has registered. The settings the tests switch are static,
 * so the fixture resets them after a test; the fake is installed before InitSDK so that start-up
 * already talks to it.
 */
#include <gtest/gtest.h>

#include "engine/android/NativeMessages.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using testing::FakeNative;

// Stores the strings of a callback as one row in order of arrival, so a test compares a whole
// callback at once and also sees how often it came. IsInstance answers from a plain flag, which
// lets a test switch the per-frame step on without registering a second object.
struct RecordingLogin : ILoginProcedure {
    bool initialised = true;
    int updates = 0;
    std::vector<std::vector<std::string>> logins, uploads, downloads;
    bool IsInstance() const override { return initialised; }
    void UpdateLogin() override { ++updates; }
    void OnLoginResult(const std::string& code, const std::string& userInfo) override {
        logins.push_back({code, userInfo});
    }
    void OnUploadCloudDataResult(const std::string& code, const std::string& key) override {
        uploads.push_back({code, key});
    }
    void OnCloudDataResult(const std::string& code, const std::string& key, const std::string& info) override {
        downloads.push_back({code, key, info});
    }
};

class AppUserManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
        // Start-up may leave calls in the fake's list, so tests that check the size of the list
        // clear it first. The frame stepped afterwards gives objects created here their first
        // update.
        PLXSDKManager::InitSDK();
        StepFrames(1);
    }
    void TearDown() override {
        // IsIgnoreSDK and IsVersionPackage are static; left on, they would silence the bridge in
        // whichever test runs next.
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    // Delivers a message the way Java does, by object name, method name and one text. The frame is
    // stepped here so that callers can look at the result straight away.
    void Send(const std::string& method, const std::string& text) {
        engine::NativeMessages::Send("PLXSDKManager", method, text);
        StepFrames(1);
    }
    std::shared_ptr<FakeNative> native;
};

// The signatures are JNI descriptors: parameter types in the parentheses, the return type after
// them. So "()I" takes nothing and returns an int, and two "Ljava/lang/String;" followed by ")V"
// take two strings and return nothing. JNI resolves a method by name and descriptor at run time,
// so a mismatch with the Java side shows up on the device and not when the C++ is built.
TEST_F(AppUserManagerTest, EachOperationCallsItsJavaMethodWithItsSignature) {
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
    };
    const Case cases[] = {
        {[] { (void)AppUserManager::GetShareMode(); }, "getShareMode", "()I"},
        {[] { AppUserManager::ShareImage("t", "c", "u", "f"); }, "shareImage",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { AppUserManager::ShareText("t", "c", "u"); }, "shareText",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { (void)AppUserManager::GetShareUrl(); }, "getShareUrl", "()Ljava/lang/String;"},
        {[] { (void)AppUserManager::GetEvaluateMode(); }, "getEvaluateMode", "()I"},
        {[] { AppUserManager::ShowEvaluate(); }, "showEvaluate", "()V"},
        {[] { AppUserManager::CheckNeedCertification(); }, "checkNeedCertification", "()V"},
        {[] { AppUserManager::ShowCertification(); }, "showCertification", "()V"},
        {[] { (void)AppUserManager::LoginServerStateStatic(); }, "loginServerStateStatic", "()I"},
        {[] { AppUserManager::LoginAppServerStatic(); }, "loginAppServerStatic", "()V"},
        {[] { AppUserManager::LoginUploadUserDataStatic("K_u1", "{}"); }, "loginUploadUserDataStatic",
         "(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { AppUserManager::LoginGetUserDataStatic("K_u1"); }, "loginGetUserDataStatic", "(Ljava/lang/String;)V"},
        {[] { (void)AppUserManager::LoginGetCurrentUserInfo(); }, "loginGetCurrentUserInfo", "()Ljava/lang/String;"},
        {[] { AppUserManager::LoginDismissDialog(); }, "loginDismissDialog", "()V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        native->calls.clear();
        c.call();
        // The list was emptied just before the call, so a size of 1 proves that the operation
        // makes a single native call. It also guards the calls[0] reads below, which is why it is
        // an ASSERT.
        ASSERT_EQ(native->calls.size(), 1u);
        EXPECT_EQ(native->calls[0].className, "com.korvane.game.GameActHelper");
        EXPECT_EQ(native->calls[0].method, c.method);
        EXPECT_EQ(native->calls[0].signature, c.signature);
    }
}

TEST_F(AppUserManagerTest, IgnoredSdkCallsNothingAndAnswersDefaults) {
    AppSetting::IsIgnoreSDK = true;
    native->calls.clear();
    EXPECT_EQ(AppUserManager::LoginServerStateStatic(), 0);
    EXPECT_FALSE(AppUserManager::GetShareUrl());
    EXPECT_FALSE(AppUserManager::LoginGetCurrentUserInfo());
    // The log line is still written although nothing reaches Java. No native link is available, so
    // the content is the title joined with nothing, "Title", and the url is empty; the second
    // argument does not show up in the line.
    AppUserManager::ShowShare("Title", "ignored");
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "调用代理层shareText:title[Title]content[Title]url[]"));
}

TEST_F(AppUserManagerTest, ShareJoinsTitleAndNativeLinkWithoutSeparator) {
    struct Case {
        const char* enShare;  // null: not answered
        const char* title;
    };
    const Case cases[] = {{nullptr, "Play!http://l"}, {"", "Play!http://l"}, {"Online", "Onlinehttp://l"}};
    native->answers["getShareUrl"] = std::string("http://l");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Takes away the previous row's answer; a null row needs the name to be absent from the
        // table, which is a different case from an empty string.
        native->answers.erase("getOnlineConfigParams");
        if (c.enShare) native->answers["getOnlineConfigParams"] = std::string(c.enShare);
        native->calls.clear();
        AppUserManager::ShowShare("Play!", "http://unused");
        ASSERT_EQ(native->Count("shareText"), 1);
        // The share call is the last one made, after the lookups it depends on, so back() finds
        // it. A native call added after sharing would break this.
        const auto& args = native->calls.back().args;
        EXPECT_EQ(args[0].Get<std::string>(), c.title);
        EXPECT_EQ(args[1].Get<std::string>(), c.title);
        EXPECT_EQ(args[2].Get<std::string>(), "http://l");
    }
}

TEST_F(AppUserManagerTest, VersionPackageNeverOffersShareOrLogin) {
    native->answers["isShowShare"] = true;
    native->answers["showLogin"] = true;
    // With the flag off both answers are true, which proves that the false answers further down
    // come from the flag and not from the fake.
    EXPECT_TRUE(AppUserManager::IsShowShare_Override());
    EXPECT_TRUE(AppUserManager::ShowLogin_Override());
    AppSetting::IsVersionPackage = true;
    native->calls.clear();
    EXPECT_FALSE(AppUserManager::IsShowShare_Override());
    EXPECT_FALSE(AppUserManager::ShowLogin_Override());
    // The flag is tested before Java is asked, so no call is recorded.
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(AppUserManagerTest, LoginCallbacksReachTheRegisteredProcedureFieldByField) {
    RecordingLogin login;
    AppUserManager::SetLoginProcedure(&login);
    // The code arrives here as a number and in the next message as a string; the procedure gets
    // text in both cases, "1" and "2".
    Send("loginAppServerCallback", R"({"code":1,"userInfo":"{id=u1,type=0}"})");
    Send("loginUploadUserDataCallback", R"({"code":"2","key":"PlayerManager_u1"})");
    // The info field is itself JSON carried as a string. The backslashes belong to the outer JSON,
    // so after parsing the procedure receives {"a":1} as plain text.
    Send("loginGetUserDataCallback", R"({"code":"1","key":"K_u1","info":"{\"a\":1}"})");
    // Text that cannot be parsed is still passed on, with three empty strings, so a procedure must
    // be ready for an empty code and key.
    Send("loginGetUserDataCallback", "not json");
    ASSERT_EQ(login.logins.size(), 1u);
    EXPECT_EQ(login.logins[0], (std::vector<std::string>{"1", "{id=u1,type=0}"}));
    ASSERT_EQ(login.uploads.size(), 1u);
    EXPECT_EQ(login.uploads[0], (std::vector<std::string>{"2", "PlayerManager_u1"}));
    ASSERT_EQ(login.downloads.size(), 2u);
    EXPECT_EQ(login.downloads[0], (std::vector<std::string>{"1", "K_u1", "{\"a\":1}"}));
    EXPECT_EQ(login.downloads[1], (std::vector<std::string>{"", "", ""}));
}

// Checks that what is logged about a call leaves out the player's id and save text. In a key the
// part up to the underscore stays readable and the rest is masked: "PlayerManager_secretUser" is
// logged as "PlayerManager_***".
TEST_F(AppUserManagerTest, UserRecordsServerKeysAndSaveTextsStayOutOfTheLog) {
    RecordingLogin login;
    AppUserManager::SetLoginProcedure(&login);
    native->answers["loginGetCurrentUserInfo"] = std::string("{id=secretUser}");
    (void)AppUserManager::LoginGetCurrentUserInfo();
    AppUserManager::LoginUploadUserDataStatic("PlayerManager_secretUser", "{\"coins\":\"savedText\"}");
    Send("loginAppServerCallback", R"({"code":"1","userInfo":"{id=secretUser}"})");
    EXPECT_FALSE(log().Contains(LogLevel::Info, "secretUser"));
    EXPECT_FALSE(log().Contains(LogLevel::Info, "savedText"));
    // Proves that the upload was logged at all; without it the two checks above would also pass on
    // a silent log.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "keyInfo[PlayerManager_***]"));
}

TEST_F(AppUserManagerTest, CallbacksWithoutProcedureAreDroppedAndDeadProcedureIsForgotten) {
    Send("loginAppServerCallback", R"({"code":"1"})");
    {
        // The inner scope ends the procedure's life while it is still registered. The test does
        // not unregister it, so the pointer has to be cleared by the procedure's own end.
        RecordingLogin login;
        AppUserManager::SetLoginProcedure(&login);
        ASSERT_EQ(AppUserManager::LoginProcedure(), &login);
    }
    EXPECT_EQ(AppUserManager::LoginProcedure(), nullptr);
    Send("loginAppServerCallback", R"({"code":"1"})");
    // The per-frame step also goes through the registered pointer, so a few frames are run after
    // the object is gone.
    StepFrames(2);
}

// The procedure is asked on each frame whether it is initialised, so turning the flag on takes
// effect without registering again: three frames give no updates before and exactly three after.
TEST_F(AppUserManagerTest, PerFrameStepRunsOnlyForAnInitialisedProcedure) {
    RecordingLogin login;
    login.initialised = false;
    AppUserManager::SetLoginProcedure(&login);
    StepFrames(3);
    EXPECT_EQ(login.updates, 0);
    login.initialised = true;
    StepFrames(3);
    EXPECT_EQ(login.updates, 3);
}

TEST_F(AppUserManagerTest, MissingBannerResourceOnlyLogs) {
    auto manager = AppUserManager::Instance();
    ASSERT_TRUE(manager);
    // The test resources package no banner.
    manager->ShowAntiAddiction(true, 1, "", "");
    // Closing follows a showing that built no banner, so it has to cope with having nothing to
    // close.
    manager->CloseAntiAddiction();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "防沉迷"));
}

}  // namespace
}  // namespace GameFrame
