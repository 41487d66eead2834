/*
 * Follows the tracking entry from its first display to the paid reward, first through IDFAHelper
 * alone and then through TrackingEntryView. Opening the settings page sets a stored flag; the next
 * state refresh reports the close, clears the flag and makes the reward ready; taking the reward
 * is final and is saved. The view drives the same steps by checking the state repeatedly until the
 * reward is taken. Helper state and GlobalData are shared between views, which is why a rebuilt
 * window can carry on where the old one stopped.
 */
#include <gtest/gtest.h>

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/bridge/IDFAHelper.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/TrackingEntryView.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;
using testing::FakeNative;

class IDFAHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native = FakeNative::Install();
        UserDataPrefs::OnInit();
        // The game name becomes the end of the reported labels, as in "Click_Proj_pemto".
        AppSetting::SetMineGameName("Proj_pemto");
        // Answers true for DesignMode alone, and there only while the fixture's flag is on; other
        // switches read as closed.
        PLXSDKManager::nativeSwitchQuery = [this](SDKOpenFunction f) { return f == SDKOpenFunction::DesignMode && designMode; };
        IDFAHelper::reportEventOnlyOnce = [this](const std::string& e, const std::string& l) { reports.push_back(e + ":" + l); };
    }
    void TearDown() override {
        AppSetting::ResetForTests();
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        CLog::ResetForTests();
        EngineTest::TearDown();
    }
    std::shared_ptr<FakeNative> native;
    bool designMode = true;
    std::vector<std::string> reports;
};

// The parameter must be exactly "1": "1 " with a trailing blank is refused just like an empty
// value, so nothing is trimmed. With design mode off, the right parameter does not help either.
// The logged message tells the two refusals apart.
TEST_F(IDFAHelperTest, EntryShowsOnlyWithExactParameterOutsideReview) {
    struct Case {
        const char* param;
        bool design;
        bool shown;
        const char* message;
    };
    const Case cases[] = {{"1", true, true, "IDFA:iDFAState=NoOpenIDFA"},
                          {"1 ", true, false, "IDFA:在线参数配置错误"},
                          {"", true, false, "IDFA:在线参数配置错误"},
                          {"1", false, false, "IDFA:审核状态，不开启入口"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param) + (c.design ? " design" : " review"));
        native->answers["getOnlineConfigParams"] = std::string(c.param);
        designMode = c.design;
        // The manager's own state is set next to the flag behind the query, so a value held from
        // the previous row cannot decide this one.
        PLXSDKManager::Instance()->SetSDKFunctionState(SDKOpenFunction::DesignMode, c.design);
        // Two rows in a row expect the same message, and without clearing the second could pass on
        // the first one's line.
        log().Clear();
        EXPECT_EQ(IDFAHelper::RefreshIDFAEnterState(), c.shown);
        EXPECT_TRUE(log().Contains(LogLevel::Info, c.message));
    }
}

TEST_F(IDFAHelperTest, RewardIsFinalAndStoredAtOnce) {
    EXPECT_EQ(IDFAHelper::RefreshState(), IdfaAwardState::NoOpenIDFA);
    IDFAHelper::OnOpenClicked();
    EXPECT_EQ(reports, std::vector<std::string>{"IDFAreward:Click_Proj_pemto"});
    EXPECT_EQ(native->Count("showPreferences"), 1);
    IDFAHelper::ReceiveAward();
    EXPECT_EQ(IDFAHelper::RefreshState(), IdfaAwardState::ReceiveAward);
    // After the reward another click must not open the settings page again, so the count stays at
    // 1.
    IDFAHelper::OnOpenClicked();
    EXPECT_EQ(native->Count("showPreferences"), 1);
    // Dropping the loaded preferences and reading them again shows that the reward had already
    // been written out; a value held only in memory would be lost here.
    UserDataPrefs::ResetForTests();
    UserDataPrefs::OnInit();
    EXPECT_EQ(GlobalData::IDFAReceiveAward(), 1);
}

// The flag is the memory of a trip to the settings page. The refresh turns it into one Close
// report and resets it, so the same trip is not reported again.
TEST_F(IDFAHelperTest, OpenedFlagReportsCloseAndIsCleared) {
    IDFAHelper::SetAwardStateForTests(IdfaAwardState::NoReceiveAward);
    IDFAHelper::MarkOpened();
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 1);
    IDFAHelper::RefreshState();
    EXPECT_EQ(reports, std::vector<std::string>{"IDFAreward:Close_Proj_pemto"});
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 0);
}

TEST_F(IDFAHelperTest, ViewShowsTheControlOfItsStateAndStopsCheckingAfterTheReward) {
    auto go = engine::GameObject::CreateUI("Entry");
    auto open = engine::GameObject::CreateUI("Open", go->transform())->AddComponent<engine::UI::Button>();
    auto receive = engine::GameObject::CreateUI("Receive", go->transform())->AddComponent<engine::UI::Button>();
    auto tips = engine::GameObject::CreateUI("Tips", go->transform());
    auto view = go->AddComponent<TrackingEntryView>();
    int rewards = 0;
    // The fields are filled in before the first frame is stepped, so the view has its controls
    // when it starts.
    view->btnOpenIDFA = open;
    view->btnReceiveAward = receive;
    view->objReceiveTips = tips;
    view->ReceiveAwardCallBack = [&] { ++rewards; };
    StepFrames(1);
    EXPECT_TRUE(open->gameObject()->activeSelf());
    EXPECT_FALSE(receive->gameObject()->activeSelf());
    EXPECT_FALSE(tips->activeSelf());
    // Calls the handler directly. The callback runs at once, the tips appear and the open button
    // goes away.
    view->OnReceiveClicked();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(tips->activeSelf());
    EXPECT_FALSE(open->gameObject()->activeSelf());
    // A check would report and clear the opened flag.
    GlobalData::SetIDFAIsOpen(1);
    StepSeconds(3);
    EXPECT_EQ(GlobalData::IDFAIsOpen(), 1);
    EXPECT_TRUE(reports.empty());
}

// Going to the settings page through the entry earns the reward: the view's next check finds the
// entry ready and takes it; a view opened while it is ready offers the receive button, which acts.
TEST_F(IDFAHelperTest, OpeningTheSettingsPageMakesTheRewardReady) {
    struct Case {
        bool restartView;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.restartView);
        // Both rows share the stored values and the helper's state, so the reward taken in the
        // first row has to be undone before the second.
        GlobalData::SetIDFAReceiveAward(0);
        GlobalData::SetIDFAIsOpen(0);
        IDFAHelper::SetAwardStateForTests(IdfaAwardState::NoIDFA);
        reports.clear();
        auto go = engine::GameObject::CreateUI("Entry");
        // Builds the entry with its three controls but without a reward callback, which the caller
        // has to set on each view it makes, the rebuilt one included.
        auto make = [&](const engine::Ref<engine::GameObject>& parent) {
            auto open = engine::GameObject::CreateUI("Open", parent->transform())->AddComponent<engine::UI::Button>();
            auto receive = engine::GameObject::CreateUI("Receive", parent->transform())->AddComponent<engine::UI::Button>();
            auto view = parent->AddComponent<TrackingEntryView>();
            view->btnOpenIDFA = open;
            view->btnReceiveAward = receive;
            view->objReceiveTips = engine::GameObject::CreateUI("Tips", parent->transform());
            return view;
        };
        int rewards = 0;
        // The fake's list is not cleared between the rows, so the check compares with the count
        // taken here.
        const int preferences = native->Count("showPreferences");
        auto view = make(go);
        view->ReceiveAwardCallBack = [&] { ++rewards; };
        StepFrames(1);
        ASSERT_EQ(IDFAHelper::awardState(), IdfaAwardState::NoOpenIDFA);
        view->btnOpenIDFA->onClick.Invoke();
        EXPECT_EQ(native->Count("showPreferences"), preferences + 1);
        if (c.restartView) {
            // The player comes back to a window built anew.
            engine::Object::DestroyImmediate(go);
            // Refreshing before the new view exists makes the reward ready beforehand. The view
            // then starts in that state and offers the button instead of taking the reward by its
            // own check.
            IDFAHelper::RefreshState();
            go = engine::GameObject::CreateUI("Entry");
            view = make(go);
            view->ReceiveAwardCallBack = [&] { ++rewards; };
            StepFrames(1);
            EXPECT_TRUE(view->btnReceiveAward->gameObject()->activeSelf());
            EXPECT_FALSE(view->btnOpenIDFA->gameObject()->activeSelf());
            view->btnReceiveAward->onClick.Invoke();
        } else {
            // Long enough for the living view's next check, which finds the reward ready and takes
            // it without a click.
            StepSeconds(1.5f);
        }
        EXPECT_EQ(rewards, 1);
        EXPECT_EQ(IDFAHelper::awardState(), IdfaAwardState::ReceiveAward);
        EXPECT_EQ(GlobalData::IDFAReceiveAward(), 1);
        EXPECT_EQ(reports, (std::vector<std::string>{"IDFAreward:Click_Proj_pemto", "IDFAreward:Close_Proj_pemto"}));
        // More time passes to show that the reward is paid once: later checks must not run the
        // callback again.
        StepSeconds(3);
        EXPECT_EQ(rewards, 1);
        // Removes the view so that it cannot go on checking the shared state during the next row.
        engine::Object::DestroyImmediate(go);
    }
}

// An unset hook must not stop the caller: the event is dropped, and the error names the hook and
// who is to fill it.
TEST_F(IDFAHelperTest, AnEmptyReportHookNamesItself) {
    IDFAHelper::reportEventOnlyOnce = nullptr;
    IDFAHelper::ReportEntryEvent("Click");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "hook IDFAHelper::reportEventOnlyOnce (App) is empty"));
}

}  // namespace
}  // namespace GameFrame
