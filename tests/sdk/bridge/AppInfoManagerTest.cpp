/*
 * Drives the AppInfoManager queries and setters against a fake native layer that records calls and
 * hands back answers keyed by method name. The tests follow a call down to its recorded method,
 * class and signature, follow the answer back up, and then ignore the SDK to see defaults returned
 * with no native call. Each test gets its own fake, while the AppSetting flags are static and
 * outlive a test unless they are reset.
 */
#include <gtest/gtest.h>

#include "framework/kernel/core/AppSetting.h"
#include "sdk/bridge/AppInfoManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using testing::FakeNative;

class AppInfoManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
    }
    void TearDown() override {
        // A leftover IsIgnoreSDK would keep the next test's calls from reaching its fake.
        AppSetting::ResetForTests();
        EngineTest::TearDown();
    }
    std::shared_ptr<FakeNative> native;
};

TEST_F(AppInfoManagerTest, EachQueryMakesOneCallOnItsHelperClass) {
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* className;
        // JNI descriptor, arguments in parentheses and then the result: (I)V takes an int and
        // returns nothing, ()J returns a long.
        const char* signature;
    };
    const char* G = "com.korvane.game.GameActHelper";
    const char* B = "com.korvane.common.BaseActivityHelper";
    const Case cases[] = {
        {[] { (void)AppInfoManager::GetAppChannelId(); }, "getAppChannelId", G, "()I"},
        {[] { AppInfoManager::SetAppChannelId(4); }, "setAppChannelId", G, "(I)V"},
        {[] { (void)AppInfoManager::GetFirstInstallTime(); }, "getFirstInstallTime", G, "()J"},
        {[] { (void)AppInfoManager::IsWifi(); }, "isWifi", G, "()Z"},
        {[] { (void)AppInfoManager::GetUUID(); }, "getUUID", G, "()Ljava/lang/String;"},
        {[] { AppInfoManager::SetGameId(7); }, "setGameId", G, "(I)V"},
        {[] { (void)AppInfoManager::GetOnlineConfigParams("EnShare"); }, "getOnlineConfigParams", B,
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { (void)AppInfoManager::GetOnlineConfigParamsByAppVer("k"); }, "getOnlineConfigParamsByAppVer", B,
         "(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { AppInfoManager::JumpToAppSetting(); }, "jumpToAppSetting", G, "()V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Emptied for each case, so the count and calls[0] below belong to this call alone.
        native->calls.clear();
        c.call();
        // Asserts rather than expects, because indexing an empty list below would be undefined.
        ASSERT_EQ(native->calls.size(), 1u);
        EXPECT_EQ(native->calls[0].method, c.method);
        EXPECT_EQ(native->calls[0].className, c.className);
        EXPECT_EQ(native->calls[0].signature, c.signature);
    }
}

TEST_F(AppInfoManagerTest, AnswersComeBackUnchangedAndUncached) {
    native->answers["getOnlineConfigParams"] = std::string("a");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("pingjia2020"), "a");
    native->answers["getOnlineConfigParams"] = std::string("b");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("pingjia2020"), "b");
    EXPECT_EQ(native->Count("getOnlineConfigParams"), 2);
    EXPECT_TRUE(log().Contains("调用代理层getOnlineConfigParams:param[pingjia2020]"));
    EXPECT_TRUE(log().Contains("返回值为：[b]"));
    // Too large for 32 bits, so narrowing the long anywhere on the way back would change it.
    native->answers["getAppBuildTime"] = int64_t{1700000000000};
    EXPECT_EQ(AppInfoManager::GetAppBuildTime(), 1700000000000);
    // With no answer stored the query gives nullopt, which callers can tell apart from an empty
    // string.
    native->answers.erase("getOnlineConfigParams");
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("x"), std::nullopt);
}

TEST_F(AppInfoManagerTest, IgnoredSdkAnswersDefaultsAndStillLogsSetters) {
    AppSetting::IsIgnoreSDK = true;
    // Differs from the default of 0 expected below, so a native answer leaking through would show.
    native->answers["getDesignModeStatic"] = int32_t{1};
    EXPECT_EQ(AppInfoManager::GetOnlineConfigParams("EnShare"), std::nullopt);
    EXPECT_EQ(AppInfoManager::GetDesignModeStatic(), 0);
    AppInfoManager::SetAppChannelId(3);
    AppInfoManager::SetGameId(5);
    EXPECT_TRUE(native->calls.empty());
    // The setters reach no native method here, yet their log lines with the arguments are still
    // written.
    EXPECT_TRUE(log().Contains("调用代理层setAppChannelId:channelId[3]"));
    EXPECT_TRUE(log().Contains("调用代理层setGameId:gameId[5]"));
}

TEST_F(AppInfoManagerTest, OtherPlatformOperationsHaveFixedAnswers) {
    // Runs with the SDK in use and ignored, as these answers must not depend on the flag.
    for (bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        AppSetting::IsIgnoreSDK = ignored;
        EXPECT_EQ(AppInfoManager::GetIDFA(), std::nullopt);
        EXPECT_EQ(AppInfoManager::GetATTrackStateStatic(), 0);
        AppInfoManager::ShowAllowedUserATTrackStatic();
    }
    EXPECT_TRUE(native->calls.empty());
    EXPECT_TRUE(log().Contains("调用代理层showAllowedUserATTrackStatic:"));
}

}  // namespace
}  // namespace GameFrame
