/*
 * Drives the SDK bridge component from outside and observes its effects. A fake native layer holds
 * canned answers by method name and records calls, while service hooks stand in for the ads,
 * purchase and report code. Tests reach the bridge by direct calls, by messages sent to its object
 * name, or by injected keys and presses, then read the recorded calls, the log and the button
 * states. Switch states are cached in the manager and hooks are static, so the order of binding,
 * refreshing and stepping frames decides what a test sees.
 */
#include <gtest/gtest.h>

#include "engine/android/NativeMessages.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "sdk/bridge/AppInfoManager.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/IPLXVideoBtn.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::UI::Button;
using testing::FakeNative;

// Records the states pushed through the video button interface in order, so a test can check both
// which states arrived and how many. Show and hide requests are ignored.
class VideoButton : public engine::Behaviour, public IPLXVideoBtn {
public:
    void SetButtonState(BtnState s) override { states.push_back(s); }
    void VideoBtnShow(bool) override {}
    std::vector<BtnState> states;
};

class PLXSDKManagerTest : public engine::testing::EngineTest {
protected:
    // The base fixture is set up first and torn down last, so the steps here run in between. The
    // height of 1920 matters to the press test, whose heights of 1900, 900 and 50 mean top, middle
    // and bottom on this screen.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        native = FakeNative::Install();
    }
    void TearDown() override {
        AppSetting::ResetForTests();
        GameFrameEntry::ResetForTests();
        MsgDispatcher::ClearEvent();
        EngineTest::TearDown();
    }
    engine::Ref<Button> MakeButton(const std::string& name) {
        return engine::GameObject::CreateUI(name)->AddComponent<Button>();
    }
    // Creates the manager when there is none, which is why some tests call it and drop the result:
    // a message or key needs a living receiver.
    engine::Ref<PLXSDKManager> Manager() { return PLXSDKManager::Instance(); }
    // Addresses the manager by its object name, as the native side does, so the manager must exist
    // before the call. One frame is stepped before returning, which lets callers assert straight
    // away.
    void Send(const std::string& method, const std::string& text) {
        engine::NativeMessages::Send("PLXSDKManager", method, text);
        StepFrames(1);
    }
    // Holds the button down for one frame and releases it in the next, so that repeated calls
    // count as separate presses rather than one long one.
    void PressAt(float y) {
        engine::InputInjector::MouseMove({500, y});
        engine::InputInjector::MouseDown(0);
        StepFrames(1);
        engine::InputInjector::MouseUp(0);
        StepFrames(1);
    }
    std::shared_ptr<FakeNative> native;
};

TEST_F(PLXSDKManagerTest, InstanceLivesOnOnePersistentObjectNamedForTheNativeLayer) {
    auto manager = Manager();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->gameObject()->name(), "PLXSDKManager");
    EXPECT_EQ(Manager(), manager);
    EXPECT_EQ(manager->sdkObject(), manager->gameObject());
    // The old reference turns false once the object is gone, and the next request has to build a
    // new manager instead of handing back the dead one.
    manager->Shutdown();
    StepFrames(1);
    EXPECT_FALSE(manager);
    EXPECT_TRUE(Manager());
}

TEST_F(PLXSDKManagerTest, FirstInitAddsTheComponentsAndLaterOnesOnlyResetTheReports) {
    std::vector<std::string> order;
    int reportInits = 0;
    std::vector<bool> adsReport;
    // The three add hooks write to one shared list, so the check below covers their order as well
    // as whether they ran.
    PLXSDKManager::services.addAdsManager = [&](PLXSDKManager&) { order.push_back("ads"); };
    PLXSDKManager::services.addIapManager = [&](PLXSDKManager&) { order.push_back("iap"); };
    PLXSDKManager::services.addReportManager = [&](PLXSDKManager&) { order.push_back("report"); };
    PLXSDKManager::services.initReportManager = [&] { ++reportInits; };
    PLXSDKManager::services.setOpenAdsReport = [&](bool on) { adsReport.push_back(on); };

    PLXSDKManager::InitSDK();
    EXPECT_TRUE(log().Contains("初始化SDK"));
    EXPECT_TRUE(Manager()->IsInstance());
    EXPECT_EQ(order, (std::vector<std::string>{"ads", "iap", "report"}));
    EXPECT_TRUE(AppInfoManager::Instance());
    EXPECT_TRUE(AppUserManager::Instance());
    EXPECT_TRUE(SDKToolManager::Instance());
    // The start-up path asks the debug question a single time, although several components have
    // been added by then.
    EXPECT_EQ(native->Count("isDebugVersion"), 1);

    // Set to true beforehand so that the second call's reset to false becomes visible.
    PLXSDKManager::CloseAdsTips = true;
    PLXSDKManager::InitSDK();
    EXPECT_FALSE(PLXSDKManager::CloseAdsTips);
    // Still three entries, so the second call added nothing. The two report counters are totals
    // over both calls: one report init and one false passed to the ads report.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(reportInits, 1);
    EXPECT_EQ(adsReport, std::vector<bool>{false});
    EXPECT_EQ(Manager()->gameObject()->GetComponents<SDKToolManager>().size(), 1u);
}

TEST_F(PLXSDKManagerTest, ButtonsBoundBeforeTheEndOfTheFirstFrameGetNoAction) {
    native->answers["isShowPolicy"] = true;
    PLXSDKManager::InitSDK();
    auto early = MakeButton("early");
    // The early button is shown, because the policy switch is open, but no action is registered
    // for the function yet. Visibility and action are thus settled separately.
    Manager()->BindFunctionBtn(SDKOpenFunction::ShowPolicy, {early}, {});
    EXPECT_TRUE(early->gameObject()->activeSelf());
    StepFrames(1);
    // Binding takes the action that exists at that moment. After one frame the action is there, so
    // this button gets it, while the early one is not wired afterwards and its press reaches
    // nothing.
    auto late = MakeButton("late");
    Manager()->BindFunctionBtn(SDKOpenFunction::ShowPolicy, {late}, {});
    early->Press();
    EXPECT_EQ(native->Count("gotoPrivacyPolicyStatic"), 0);
    late->Press();
    EXPECT_EQ(native->Count("gotoPrivacyPolicyStatic"), 1);
    // Having an action is a matter of registration, not of being a switch: the wifi function can
    // be queried but has nothing to run.
    EXPECT_TRUE(Manager()->HasFunctionAction(SDKOpenFunction::isNeedResotre));
    EXPECT_FALSE(Manager()->HasFunctionAction(SDKOpenFunction::IsWifi));
}

TEST_F(PLXSDKManagerTest, SwitchesComeFromTheirFacades) {
    struct Case {
        SDKOpenFunction function;
        const char* method;
        engine::Box answer;
        bool open;
    };
    // Boolean facades open on true, whereas the two integer ones open on 0, so 2 for design mode
    // and 1 for the licence number read closed. Policy and user protocol share one facade. The
    // value 99 matches no switch and reads closed even though the wifi answer is true.
    const Case cases[] = {
        {SDKOpenFunction::InstallVersion, "isInstallVersion", true, true},
        {SDKOpenFunction::IsWifi, "isWifi", true, true},
        {SDKOpenFunction::DesignMode, "getDesignModeStatic", int32_t{0}, true},
        {SDKOpenFunction::DesignMode, "getDesignModeStatic", int32_t{2}, false},
        {SDKOpenFunction::ShowGameBanHao, "getGameBanHaoType", int32_t{0}, true},
        {SDKOpenFunction::ShowGameBanHao, "getGameBanHaoType", int32_t{1}, false},
        {SDKOpenFunction::ShowPolicy, "isShowPolicy", true, true},
        {SDKOpenFunction::ShowUserProtocol, "isShowPolicy", true, true},
        {SDKOpenFunction::ShowUserProtocol, "isShowPolicy", false, false},
        {SDKOpenFunction::ShowShare, "isShowShare", true, true},
        {SDKOpenFunction::ShowLogin, "showLogin", true, true},
        {SDKOpenFunction::GDPRUser, "isRequestLocationInEeaOrUnknownStatic", true, true},
        {SDKOpenFunction::ShowOppoGameCenter, "canShowOppoGameCenterStatic", true, true},
        {SDKOpenFunction::ShowEvaluate, "isShowEvaluate", true, true},
        {static_cast<SDKOpenFunction>(99), "isWifi", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Replaces the whole answer table, so an answer from an earlier case cannot leak into this
        // one.
        native->answers = {{c.method, c.answer}};
        // The refresh argument is needed because some functions appear twice. Design mode is first
        // answered 0 and then 2; a cached read would still report it open the second time.
        EXPECT_EQ(Manager()->GetSDKOpenFunctionState(c.function, true), c.open);
    }
}

TEST_F(PLXSDKManagerTest, VersionPackagesCloseShareAndLogin) {
    // Both native answers are true, so the closed result can come from the package flag alone.
    AppSetting::IsVersionPackage = true;
    native->answers = {{"isShowShare", true}, {"showLogin", true}};
    EXPECT_FALSE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::ShowShare, true));
    EXPECT_FALSE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::ShowLogin, true));
}

TEST_F(PLXSDKManagerTest, WithTheNativeLayerOffOnlyDesignModeAndLicenceNumberReadOpen) {
    AppSetting::IsIgnoreSDK = true;
    for (int f = 0; f <= 20; ++f) {
        auto function = static_cast<SDKOpenFunction>(f);
        SCOPED_TRACE(f);
        // With calls suppressed the facades return defaults: false closes the boolean switches,
        // while 0 is the open value for these two integer ones.
        bool expected =
            function == SDKOpenFunction::DesignMode || function == SDKOpenFunction::ShowGameBanHao;
        EXPECT_EQ(Manager()->GetSDKOpenFunctionState(function, true), expected);
    }
    // The defaults must come from the bridge itself; closed switches alone would not show that the
    // native side was left alone.
    EXPECT_TRUE(native->calls.empty());
}

TEST_F(PLXSDKManagerTest, AStateIsAskedOnceUnlessRefreshed) {
    native->answers["isWifi"] = true;
    // The first unrefreshed read finds no cached value, so it asks and stores true.
    EXPECT_TRUE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::IsWifi, false));
    // The native answer changes but the cached true is still returned, and the count stays at one.
    // The refreshed read below then picks up false.
    native->answers["isWifi"] = false;
    EXPECT_TRUE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::IsWifi, false));
    EXPECT_EQ(native->Count("isWifi"), 1);
    EXPECT_FALSE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::IsWifi, true));
    // Writes the cache directly. The native answer is still false at this point, so the true read
    // next can come from nowhere else.
    Manager()->SetSDKFunctionState(SDKOpenFunction::IsWifi, true);
    EXPECT_TRUE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::IsWifi, false));
}

TEST_F(PLXSDKManagerTest, ReshowingFollowsTheCachedStateAndDestroyedButtonsAreDropped) {
    native->answers["isShowPolicy"] = true;
    auto a = MakeButton("a");
    auto b = MakeButton("b");
    // The same button is passed twice on purpose. Duplicates are kept, giving three entries, and
    // after the destroyed one is dropped two entries for the same button remain.
    Manager()->BindFunctionBtn(SDKOpenFunction::ShowPolicy, {a, b, a}, {});
    EXPECT_EQ(Manager()->BoundButtons(SDKOpenFunction::ShowPolicy).size(), 3u);
    Manager()->SetSDKFunctionState(SDKOpenFunction::ShowPolicy, false);
    engine::Object::DestroyImmediate(b->gameObject());
    // Runs while the list still holds the destroyed button, so reshowing has to skip dead entries
    // by itself and may not rely on a prior cleanup.
    Manager()->ReshsdkFunctionBtnState(SDKOpenFunction::ShowPolicy);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Manager()->CheckNull(SDKOpenFunction::ShowPolicy);
    EXPECT_EQ(Manager()->BoundButtons(SDKOpenFunction::ShowPolicy).size(), 2u);
    // No button was bound for this function, so the cleanup has to cope with a missing list.
    Manager()->CheckNull(SDKOpenFunction::ShowRealName);
}

TEST_F(PLXSDKManagerTest, VideoButtonStateFollowsReadinessOnlyWhileVideosAreOpen) {
    bool canShow = false;
    PLXSDKManager::services.isCanShowVideo = [&] { return canShow; };
    auto button = MakeButton("video");
    auto video = button->gameObject()->AddComponent<VideoButton>();
    auto plain = MakeButton("plain");
    // The plain button carries no video interface. It shares the list to show that pushing states
    // passes over such buttons.
    Manager()->BindFunctionBtn(SDKOpenFunction::AdsVideo, {button, plain}, {});
    // Videos are closed here, so the change is dropped and no state is recorded.
    Manager()->ChangeVideoBtnState(false);
    EXPECT_TRUE(video->states.empty());

    canShow = true;
    // Changing the hook's answer is not enough, since the closed state is cached. This refresh
    // stores the open state that the next calls depend on.
    Manager()->GetSDKOpenFunctionState(SDKOpenFunction::AdsVideo, true);
    int readyQueries = 0;
    PLXSDKManager::services.isVideoReady = [&] {
        ++readyQueries;
        return true;
    };
    // Pushes the not-clickable state and leaves readiness cached as false. The query count of zero
    // shows that the given value is used without consulting the readiness hook.
    Manager()->ChangeVideoBtnState(false);
    EXPECT_FALSE(Manager()->GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false));
    EXPECT_EQ(readyQueries, 0);
    // Now the hook does answer, with true, so the recorded sequence grows from the not-clickable
    // state to the active one.
    Manager()->CheckVideoIsReady();
    EXPECT_EQ(video->states, (std::vector<BtnState>{BtnState::ActiveNotClick, BtnState::Active}));
}

TEST_F(PLXSDKManagerTest, TheVideoActionToastsWhileNoVideoIsReady) {
    PLXSDKManager::AdsVideoFunction();
    EXPECT_EQ(native->Count("showToast"), 1);
    // Mutes the toast while the video is still not ready. It is switched off again before the
    // third call, so that call's silence is due to readiness and not to the mute.
    PLXSDKManager::CloseAdsTips = true;
    PLXSDKManager::AdsVideoFunction();
    PLXSDKManager::CloseAdsTips = false;
    Manager()->SetSDKFunctionState(SDKOpenFunction::VideoIsReady, true);
    PLXSDKManager::AdsVideoFunction();
    EXPECT_EQ(native->Count("showToast"), 1);
}

TEST_F(PLXSDKManagerTest, BackKeyAnswersPassTheCodeAsText) {
    struct Case {
        const char* payload;
        const char* code;
    };
    // A code may arrive as text or as a number, and both become the text 1. An object without a
    // code, an array and malformed text are all refused; an empty expected code marks those cases.
    const Case cases[] = {
        {"{}", ""}, {R"({"code":"1"})", "1"}, {R"({"code":1})", "1"}, {"[1]", ""}, {"oops", ""}};
    std::vector<std::string> codes;
    Manager()->BackPressed += [&](std::string code) { codes.push_back(code); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // Events and log are emptied for each case, otherwise the refusal line of an earlier
        // payload would satisfy a later check.
        codes.clear();
        log().Clear();
        Send("onBackPressedCallback", c.payload);
        if (*c.code) {
            EXPECT_EQ(codes, std::vector<std::string>{c.code});
        } else {
            // A refused payload raises no event at all, rather than an event with an empty code.
            EXPECT_TRUE(codes.empty());
            EXPECT_TRUE(log().Contains("callback data invalid"));
        }
    }
    // The second message name raises the same event. The list holds just this code because the
    // last case above left it empty.
    Send("onBackPressedCallbackIOS", R"({"code":"2"})");
    EXPECT_EQ(codes, std::vector<std::string>{"2"});
}

TEST_F(PLXSDKManagerTest, StartGameRequestsReachTheRegisteredCallback) {
    Manager();
    // Without a registered callback the request ends in a log line and is not kept: the list
    // filled later holds the two later requests alone.
    Send(PLXSDKManager::StartGameCallbackName, R"({"gameName":"Proj_pemto"})");
    EXPECT_TRUE(log().Contains("没有启动游戏的回调"));
    std::vector<std::string> started;
    Manager()->AdddStartGameAction([&](const std::string& name) { started.push_back(name); });
    Send(PLXSDKManager::StartGameCallbackName, R"({"gameName":"Proj_pemto"})");
    // A payload without a game name still runs the callback, with an empty string, so receivers
    // must accept that.
    Send(PLXSDKManager::StartGameCallbackName, "{}");
    EXPECT_EQ(started, (std::vector<std::string>{"Proj_pemto", ""}));
    EXPECT_TRUE(log().Contains("收到平台层启动游戏需求:{}"));
}

TEST_F(PLXSDKManagerTest, ScreenSizeChangesGoToTheAds) {
    int notified = 0;
    PLXSDKManager::services.notifyScreenSizeChanged = [&] { ++notified; };
    Manager();
    // The text is free-form: it is logged as it came and does not affect the notification.
    Send("notifyScreenSizeChanged", "anything");
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(log().Contains("notifyScreenSizeChanged:anything"));
}

TEST_F(PLXSDKManagerTest, TheBackKeySendsAndroidBackKeyAndOpensTheExitDialog) {
    int sent = 0;
    MsgDispatcher::AddEventListener("AndroidBackKey", [&](const engine::BoxArray*) { ++sent; });
    Manager();
    // Before initialisation the key press sends no event.
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(sent, 0);
    PLXSDKManager::InitSDK();
    // The key has to go up first, because a key that is still held does not count as newly
    // pressed.
    engine::InputInjector::KeyUp(engine::KeyCode::Escape);
    StepFrames(1);
    engine::InputInjector::KeyDown(engine::KeyCode::Escape);
    StepFrames(1);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(native->Count("showExitDialog"), 1);
}

TEST_F(PLXSDKManagerTest, TheBKeyRestartsTheGameOnlyOnceStarted) {
    int exits = 0;
    MsgDispatcher::AddEventListener("ReadyExitGame", [&](const engine::BoxArray*) { ++exits; });
    Manager();
    engine::InputInjector::KeyDown(engine::KeyCode::B);
    StepFrames(1);
    // The key is ignored until initialisation. As with the back key, it is then released and
    // pressed afresh to produce a new key-down.
    EXPECT_EQ(exits, 0);
    engine::InputInjector::KeyUp(engine::KeyCode::B);
    StepFrames(1);
    PLXSDKManager::InitSDK();
    engine::InputInjector::KeyDown(engine::KeyCode::B);
    StepFrames(1);
    EXPECT_EQ(exits, 1);
}

TEST_F(PLXSDKManagerTest, SixPressesInTheBandsWithinASecondFlipTheDebugFlag) {
    // The gap is the extra time in seconds stepped after every press; zero leaves just the two
    // frames a press takes.
    struct Case {
        const char* name;
        std::vector<float> heights;
        float gap;
        int flips;
    };
    // Five presses at 1900 and one at 50 add up to six, so both bands feed one count. A press at
    // 900 throws away the five before it, leaving one at the end. In the last case five gaps of
    // 0.3 put at least 1.5 seconds between the first and sixth press, too long for one second.
    const Case cases[] = {
        {"five top one bottom", {1900, 1900, 1900, 1900, 1900, 50}, 0.0f, 1},
        {"middle press clears", {1900, 1900, 1900, 1900, 1900, 900, 50}, 0.0f, 0},
        {"spread over two seconds", {50, 50, 50, 50, 50, 50}, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting gives every case a fresh manager with no presses counted so far. Resolution
        // and fake native layer are then set up again as in the fixture.
        RestartEngine();
        engine::Screen::SetResolution(1080, 1920);
        native = FakeNative::Install();
        PLXSDKManager::InitSDK();
        StepSeconds(1.5f);
        for (float y : c.heights) {
            PressAt(y);
            if (c.gap > 0) StepSeconds(c.gap);
        }
        StepFrames(1);
        EXPECT_EQ(native->Count("setAppDebugStatic"), c.flips);
        // The fake has no answer set for the current flag, so a flip has to switch it on, which is
        // the value 1.
        for (const auto& call : native->calls) {
            if (call.method == "setAppDebugStatic") {
                EXPECT_EQ(call.args[0].Get<int32_t>(), 1);
            }
        }
    }
}

TEST_F(PLXSDKManagerTest, AddingAComponentWithoutTheBridgeObjectIsAnError) {
    // The component sits on an ordinary object and no bridge object was made, so adding a
    // component yields an empty reference and an error line.
    auto stray = engine::GameObject::Create("Stray")->AddComponent<PLXSDKManager>();
    EXPECT_FALSE(stray->AddSdkComponent<AppInfoManager>());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "PLXSDKManager对象未找到"));
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame {
namespace {

// Without the services above the bridge the switches answer neutrally, and each empty hook is
// named once in the log however often it is asked.
TEST_F(PLXSDKManagerTest, AnEmptyServiceHookAnswersNeutrallyAndIsNamedOnce) {
    PLXSDKManager::services = {};
    // Asking three times separates logging once per hook from logging once per question.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Manager()->GetState(SDKOpenFunction::AdsVideo));
    EXPECT_EQ(log().CountContaining("hook PLXSDKManager::services.isCanShowVideo (App) is empty"), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "hook PLXSDKManager::services.isCanShowVideo (App) is empty"));
}

}  // namespace
}  // namespace GameFrame
