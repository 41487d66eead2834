#include <gtest/gtest.h>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "native/NativeLayer.h"
#include "tests/support/EngineTest.h"

namespace native {
namespace {

using engine::AndroidJavaObject;

// Every answer the bridge object receives, as "method text".
class Receiver : public engine::Behaviour, public engine::MessageReceiver {
public:
    // Binds each callback name to a handler that appends to one shared list, so a test can check
    // the order of messages as well as their text. Callbacks not bound here, such as
    // payFailedCallback, leave no entry.
    Receiver() {
        for (const char* m : {"afterVideo", "setVideoButtonStatus", "startNewOrderCallback", "platSucceedCallback",
                              "getFailedOrdersByPlatCallback", "startRestoreStaticCallback", "loginAppServerCallback"}) {
            names.push_back(m);
        }
        OnMessage("afterVideo", &Receiver::afterVideo);
        OnMessage("setVideoButtonStatus", &Receiver::status);
        OnMessage("startNewOrderCallback", &Receiver::newOrder);
        OnMessage("platSucceedCallback", &Receiver::paid);
        OnMessage("getFailedOrdersByPlatCallback", &Receiver::failed);
        OnMessage("startRestoreStaticCallback", &Receiver::restore);
        OnMessage("loginAppServerCallback", &Receiver::login);
    }
    void afterVideo(const std::string& t) { got.push_back("afterVideo " + t); }
    void status(const std::string& t) { got.push_back("status " + t); }
    void newOrder(const std::string& t) { got.push_back("newOrder " + t); }
    void paid(const std::string& t) { got.push_back("paid " + t); }
    void failed(const std::string& t) { got.push_back("failed " + t); }
    void restore(const std::string& t) { got.push_back("restore " + t); }
    void login(const std::string& t) { got.push_back("login " + t); }
    std::vector<std::string> names;
    std::vector<std::string> got;
};

class NativeStandInTest : public engine::testing::EngineTest {
protected:
    // Settings are written before the layer is installed, so that it finds them when it starts.
    // The receiver is in place before any test makes a call. Without settings no file is written.
    std::shared_ptr<NativeLayer> Install(const std::string& settings = "") {
        if (!settings.empty()) engine::File::WriteAllText(NativeLayer::DefaultSettingsPath(), settings);
        auto layer = NativeLayer::Install();
        receiver = engine::GameObject::Create("PLXSDKManager")->AddComponent<Receiver>();
        return layer;
    }
    AndroidJavaObject G{"com.korvane.game.GameActHelper"};
    AndroidJavaObject A{"com.korvane.ad.AdsManagerTemplate"};
    engine::Ref<Receiver> receiver;
};

TEST_F(NativeStandInTest, AVideoFinishesWithSuccessAfterItsDelayAndTheButtonIsReadyAgain) {
    auto native = Install(R"({"standIn": {"videoDelaySeconds": 2}})");
    EXPECT_TRUE(A.CallStatic<bool>("isVideoReadyStatic"));
    EXPECT_TRUE(A.CallStatic<bool>("isShowVideoStatic"));
    // The argument comes back in the answer as "videoFlag":"2".
    A.CallStatic("showVideoStatic", 2);
    // 1.9 s is short of the two-second delay, and the next 0.2 s passes it at 2.1 s. The result
    // comes first, then the button's status.
    StepSeconds(1.9f);
    EXPECT_TRUE(receiver->got.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{R"(afterVideo {"videoFlag":"2","result":"0"})",
                                                        R"(status {"status":"2"})"}));
}

TEST_F(NativeStandInTest, APurchaseRunsItsOrderFlowWithOrderIdsUniqueToTheRun) {
    auto native = Install();
    EXPECT_TRUE(G.CallStatic<bool>("isSupportPayStatic"));
    // The same product twice, so the two order numbers cannot differ because of the product.
    G.CallStatic("newOrderInfoByGameStatic", std::string("store.gems"), std::string(""));
    G.CallStatic("newOrderInfoByGameStatic", std::string("store.gems"), std::string(""));
    StepFrames(1);
    ASSERT_EQ(native->Orders().size(), 2u);
    const std::string first = native->Orders()[0].orderNo;
    const std::string second = native->Orders()[1].orderNo;
    EXPECT_NE(first, second);
    // Each purchase sends two messages, newOrder and then paid. The first order fills entries 0
    // and 1 and the second 2 and 3, which puts the answers of the two polls further down at 4 and
    // 5.
    EXPECT_EQ(receiver->got[0], "newOrder {\"orderId\":\"" + first + "\"}");
    EXPECT_EQ(receiver->got[1], "paid {\"orderId\":\"" + first + "\"}");
    // Paid and not yet confirmed: the failed-order poll lists it, restore does not.
    G.CallStatic("buySuccessCallBackFormUserStatic", first);
    G.CallStatic("getFailedOrdersByPlatStatic");
    G.CallStatic("startRestoreStatic");
    StepFrames(1);
    EXPECT_EQ(receiver->got[4], R"(failed [{"orderNo":")" + second +
                                    R"(","prodId":"store.gems","platStatus":"1","clientStatus":"0"}])");
    EXPECT_EQ(receiver->got[5], R"(restore [{"orderNo":")" + first +
                                    R"(","prodId":"store.gems","platStatus":"1","clientStatus":"1"}])");
    // Another run numbers its orders apart.
    NativeLayer next(dataRoot().path() / "none.json");
    // This layer is built directly, not installed, so it has to be called itself, with the full
    // class name and signature that the proxies otherwise supply.
    next.CallStatic("com.korvane.game.GameActHelper", "newOrderInfoByGameStatic",
                    "(Ljava/lang/String;Ljava/lang/String;)V", {engine::Box(std::string("p")), engine::Box(std::string(""))});
    EXPECT_NE(next.Orders().back().orderNo, first);
}

TEST_F(NativeStandInTest, DaysSinceFirstLaunchFollowTheEngineClock) {
    // One minute before midnight: 61 s later it is 00:00:01 on March 2 and the count is 1, so
    // calendar dates are compared and not spans of 24 hours.
    SetWallClock(2026, 3, 1, 23, 59, 0);
    auto native = Install();
    EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 0);
    StepSeconds(61.0f, 0.5f);
    EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 1);
    EXPECT_GE(G.CallStatic<int32_t>("getDurationTimeStatic"), 61);
    // The first day is kept for later runs; a clock set back counts as day 0.
    SetWallClock(2026, 3, 11, 8);
    // From March 1 to March 11 is 10 days, although 8:00 is earlier in the day than the first
    // launch was. The newly installed layer has the first day from what the earlier one stored.
    EXPECT_EQ(NativeLayer::Install()->CallStatic("com.korvane.game.GameActHelper", "getDaysByFirstLaunch", "()I", {}).Get<int32_t>(), 10);
    SetWallClock(2026, 2, 1);
    // February 1 lies before the stored first day, and the count stops at 0 instead of going
    // negative.
    EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 0);
    EXPECT_EQ(G.CallStatic<int32_t>("getNetworkingStateStatic"), 1);
}

TEST_F(NativeStandInTest, RemoveAdsOnceBoughtStaysBoughtAtTheNextLaunch) {
    auto native = Install();
    EXPECT_FALSE(A.CallStatic<bool>("isOpenRemoveAds"));
    EXPECT_EQ(A.CallStatic<int32_t>("getRemoveAdsState"), 0);
    A.CallStatic("setRemoveAdsStatic");
    EXPECT_TRUE(A.CallStatic<bool>("isOpenRemoveAds"));
    EXPECT_EQ(A.CallStatic<int32_t>("getRemoveAdsState"), 1);
    // The next launch reads it from the stand-in's state, beside the day of the first launch.
    EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 0);
    auto next = NativeLayer::Install();
    // The proxy A is unchanged, but its calls now go to the layer installed last.
    EXPECT_TRUE(A.CallStatic<bool>("isOpenRemoveAds"));
    EXPECT_EQ(A.CallStatic<int32_t>("getRemoveAdsState"), 1);
    EXPECT_EQ(G.CallStatic<int32_t>("getDaysByFirstLaunch"), 0);
    // A test's own answer still wins.
    next->SetAnswer("isOpenRemoveAds", false);
    EXPECT_FALSE(A.CallStatic<bool>("isOpenRemoveAds"));
}

TEST_F(NativeStandInTest, LoginAnswersAGuestAndScriptedAnswersWin) {
    auto native = Install(R"({"standIn": {"video": false}, "loginServerStateStatic": 1})");
    G.CallStatic("loginAppServerStatic");
    StepFrames(1);
    ASSERT_EQ(receiver->got.size(), 1u);
    // rfind with position 0 tests for a prefix. The text after "guest" is left open.
    EXPECT_EQ(receiver->got[0].rfind(R"(login {"code":"0","userInfo":"{userId=guest)", 0), 0u);
    // A setting of the method wins over the stand-in's guest state.
    EXPECT_EQ(G.CallStatic<int32_t>("loginServerStateStatic"), 1);
    EXPECT_FALSE(A.CallStatic<bool>("isVideoReadyStatic"));
    // The scripted answer takes the place of the whole purchase flow, so no order is recorded. The
    // receiver does not listen for payFailedCallback, and its list still holds just the login
    // answer at the end.
    native->AnswerLater("newOrderInfoByGameStatic", "payFailedCallback", R"({"orderId":"","errorMsg":"no"})");
    G.CallStatic("newOrderInfoByGameStatic", std::string("p"), std::string(""));
    StepFrames(1);
    EXPECT_TRUE(native->Orders().empty());
    // With the defaults off, showing a video brings no message, even after two seconds.
    native->DisableDefaults();
    A.CallStatic("showVideoStatic", 0);
    StepSeconds(2.0f);
    EXPECT_EQ(receiver->got.size(), 1u);
}

}  // namespace
}  // namespace native
