/*
 * Follows BaseUI windows through their whole life: showing, loading, binding, announcing, hiding
 * and closing. Most of this is spread over frames, so tests start an action through ui() and then
 * run frames until a condition holds. Results arrive by three routes: the shared journal of window
 * hooks, the list of window messages, and the open and close reports caught through UIReportHooks.
 * Tests that show windows call Start first; those on arguments and paths work on bare window
 * objects.
 */
#include "framework/ui/BaseUI.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/ExtensionMethods.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayer.h"
#include "tests/framework/ui/TestWindows.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {
namespace {

using UiTests::journal;
using namespace UiTests::Win;

struct OpenReport {
    std::string ui, mode, last, lastMode;
    bool operator==(const OpenReport&) const = default;
};
struct CloseReport {
    std::string ui;
    int ms;
    std::string mode;
};

// The window is taken by value, so the coroutine frame keeps it alive while suspended. The
// caller's flag must outlive the routine, and it turns true only if the button outlet is found on
// resuming.
engine::Routine WaitForOutlets(std::shared_ptr<ShopUI> window, bool* done) {
    co_await window->AwaitRoutine();
    *done = static_cast<bool>(window->Get("btnClose"));
}

class BaseUITest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The journal lives outside the fixture, so it is emptied before and after a test to keep
        // entries from leaking between them.
        journal.clear();
        UIReportHooks::openUI = [this](const std::string& ui, const std::string& mode, const std::string& last,
                                       const std::string& lastMode) { opens.push_back({ui, mode, last, lastMode}); };
        UIReportHooks::closeUI = [this](const std::string& ui, int ms, const std::string& mode) {
            closes.push_back({ui, ms, mode});
        };
        ListenWindowMessages(messages);
    }
    void TearDown() override {
        journal.clear();
        UiTest::TearDown();
    }
    void Start() {
        // The views have to exist before a window is shown, as loading looks for them.
        WriteStandardViews();
        StartUI();
    }
    template <class T>
    std::shared_ptr<T> OpenBound(engine::BoxArray args = {}) {
        auto window = ui()->Show<T>(std::move(args));
        // Show returns before the view is loaded, so frames run until the window is bound. A
        // timeout only records a failure: the window is returned even if it is null or unbound.
        EXPECT_TRUE(RunUntil([&] { return window && window->isInstance; }));
        return window;
    }
    static int SortingOf(const std::shared_ptr<BaseUI>& window) {
        auto canvas = window->viewObject->GetComponent<engine::UI::Canvas>();
        // A result of -1 stands for a window without its own canvas.
        return canvas ? canvas->sortingOrder : -1;
    }
    bool Contains(const std::string& entry) const {
        return std::find(journal.begin(), journal.end(), entry) != journal.end();
    }

    std::vector<OpenReport> opens;
    std::vector<CloseReport> closes;
    std::vector<std::string> messages;
};

TEST_F(BaseUITest, ArgumentsAreReadByTypeOrByIndex) {
    auto window = std::make_shared<ShopUI>();
    EXPECT_EQ(window->GetArg<int>(), 0);
    EXPECT_EQ(window->GetArg<int>(0), 0);
    window->_args = engine::BoxArray{5, std::string("text"), 7};
    // Without an index the first argument of the wanted type is returned, so int gives 5 and not
    // 7. A missing type, or an index past the end, gives the default value of that type.
    EXPECT_EQ(window->GetArg<int>(), 5);
    EXPECT_EQ(window->GetArg<std::string>(), "text");
    EXPECT_FALSE(window->GetArg<bool>());
    EXPECT_EQ(window->GetArg<int>(2), 7);
    EXPECT_EQ(window->GetArg<int>(3), 0);
    window->_args = engine::BoxArray{5, 6};
    EXPECT_EQ(window->GetArg<int>(2), 0);
}

TEST_F(BaseUITest, PathIsTheLastNamespaceSegmentAndTheClassName) {
    EXPECT_EQ(ShopUI().UIPath(), "Win/ShopUI");
    EXPECT_EQ(Solo::SoloUI().UIPath(), "Solo/SoloUI");
    EXPECT_EQ(ShopUI().ClassName(), "ShopUI");
}

TEST_F(BaseUITest, OpeningBindsRefreshesThenAnnouncesOnALaterFrame) {
    Start();
    auto shop = ui()->Show<ShopUI>();
    ASSERT_TRUE(RunUntil([&] { return shop->isInstance; }));
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.InitializeComponent", "ShopUI.Initialize",
                                                 "ShopUI.InitializeSkin", "ShopUI.Awake", "ShopUI.Refresh"}));
    // Refresh has run by now but nothing is announced yet; OpenLater and the message follow on a
    // later frame.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(RunUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(journal.back(), "ShopUI.OpenLater");
    EXPECT_EQ(messages, std::vector<std::string>{"OpenUI:ShopUI"});
    EXPECT_EQ(shop->viewObject->transform()->parent()->gameObject()->name(), "UIWindow");
    EXPECT_TRUE(shop->Get<engine::UI::Button>("btnClose"));
}

TEST_F(BaseUITest, FullWindowsDrawInOpeningOrderByEitherFormula) {
    Start();
    for (bool by300 : {false, true}) {
        SCOPED_TRACE(by300);
        ui()->UIWindowSortingOrderBy300 = by300;
        auto shop = OpenBound<ShopUI>();
        auto bag = OpenBound<BagUI>();
        auto mail = OpenBound<MailUI>();
        // One formula starts at 100 and rises by 200 for each window, the other starts at 10 and
        // rises by 3.
        std::vector<int> expected = by300 ? std::vector<int>{100, 300, 500} : std::vector<int>{10, 13, 16};
        EXPECT_EQ((std::vector<int>{SortingOf(shop), SortingOf(bag), SortingOf(mail)}), expected);
        auto canvas = shop->viewObject->GetComponent<engine::UI::Canvas>();
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingLayerName(), "UIWindow");
        EXPECT_TRUE(shop->viewObject->GetComponent<engine::UI::GraphicRaycaster>());
        ui()->Close<ShopUI>();
        auto task = OpenBound<TaskUI>();
        // Closing the first window leaves two open, so the next one gets the value for third
        // place, 16 or 500, and not a fourth value.
        EXPECT_EQ(SortingOf(task), expected[2]);
        ui()->CloseAllNow();
        // A few frames let the closing finish before the other formula is tried with the same
        // windows.
        Frames(3);
    }
}

TEST_F(BaseUITest, OtherLayersGetNoOwnDrawingOrder) {
    Start();
    auto tip = OpenBound<TipUI>();
    EXPECT_FALSE(tip->viewObject->GetComponent<engine::UI::Canvas>());
    EXPECT_FALSE(tip->viewObject->GetComponent<engine::UI::GraphicRaycaster>());
    EXPECT_EQ(tip->viewObject->transform()->parent()->gameObject()->name(), "UIPopup");
}

TEST_F(BaseUITest, ClosingRunsTheHooksDestroysTheViewThenAnnounces) {
    Start();
    auto shop = OpenBound<ShopUI>();
    // Waiting for the open message first means that a second message can only belong to the close.
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 1; }));
    engine::Ref<engine::GameObject> view = shop->viewObject;
    journal.clear();
    ui()->Close<ShopUI>();
    // Close runs CloseBefore and forgets the window at once; Dispose and the message come on later
    // frames.
    EXPECT_EQ(journal, std::vector<std::string>{"ShopUI.CloseBefore"});
    EXPECT_FALSE(ui()->GetUI<ShopUI>());
    ASSERT_TRUE(RunUntil([&] { return messages.size() == 2; }));
    EXPECT_EQ(messages.back(), "CloseUI:ShopUI");
    EXPECT_EQ(journal, (std::vector<std::string>{"ShopUI.CloseBefore", "ShopUI.Dispose"}));
    EXPECT_FALSE(view);
    EXPECT_TRUE(shop->m_isDispose);
    EXPECT_FALSE(shop->_args);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].ui, "Win/ShopUI");
}

TEST_F(BaseUITest, ReportsNameThePlayModeAndTheLastStillOpenWindow) {
    Start();
    AppSetting::SetMineGameModelName("Challenge");
    OpenBound<ShopUI>();
    // "None" is reported as an empty mode. The mode given for the last window is the one it was
    // opened under, so ShopUI keeps "Challenge".
    AppSetting::SetMineGameModelName("None");
    OpenBound<BagUI>();
    ui()->Close<BagUI>();
    ASSERT_TRUE(RunUntil([&] { return closes.size() == 1; }));
    OpenBound<MailUI>();
    // MailUI names ShopUI as the last window because BagUI has closed by then.
    EXPECT_EQ(opens, (std::vector<OpenReport>{{"Win/ShopUI", "Challenge", "", ""},
                                              {"Win/BagUI", "", "Win/ShopUI", "Challenge"},
                                              {"Win/MailUI", "", "Win/ShopUI", "Challenge"}}));
    EXPECT_EQ(closes[0].mode, "");
    EXPECT_EQ(UIModule::ReportedUIList().size(), 2u);
}

TEST_F(BaseUITest, CloseReportCarriesTheTimeShownOnTheUnscaledClock) {
    Start();
    OpenBound<ShopUI>();
    // At a quarter of normal speed, two unscaled seconds are only 500 ms of scaled time, so the
    // lower bound of 2000 shows which clock is used.
    engine::Time::SetTimeScale(0.25f);
    float shownAt = engine::Time::unscaledTime();
    StepSeconds(2.0f);
    // Hiding a window sends the close report at once, so no frames are needed before reading it.
    ui()->SetActive<ShopUI>(false);
    int expected = static_cast<int>(std::lround((engine::Time::unscaledTime() - shownAt) * 1000.0));
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(closes[0].ms, expected, 1);
    EXPECT_GE(closes[0].ms, 2000);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(BaseUITest, HidingAndShowingAgainReportsEachOnceAndLogsRepeats) {
    Start();
    auto shop = OpenBound<ShopUI>();
    ui()->SetActive<ShopUI>(false);
    // A repeated hide is logged and not reported again, and the same goes for a repeated show.
    // That leaves two open reports, from opening and from showing again, and one close report.
    ui()->SetActive<ShopUI>(false);
    EXPECT_TRUE(log().Contains("Report:[Win/ShopUI]UI关闭上报出现异常，已经上报过了"));
    // Hiding is done by scaling the view to zero.
    EXPECT_EQ(shop->viewObject->transform()->localScale(), engine::Vector3(0, 0, 0));
    ui()->SetActive<ShopUI>(true);
    ui()->SetActive<ShopUI>(true);
    EXPECT_TRUE(log().Contains("Report:[Win/ShopUI]UI打开上报出现异常，已经上报过了"));
    EXPECT_EQ(opens.size(), 2u);
    EXPECT_EQ(closes.size(), 1u);
}

TEST_F(BaseUITest, WindowClosedWhileLoadingStillAnnouncesAndDropsItsView) {
    Start();
    auto shop = ui()->Show<ShopUI>();
    ui()->Close<ShopUI>();
    // These frames give the pending load time to finish, so a view that arrives after the close
    // would be seen under UIWindow.
    Frames(10);
    EXPECT_EQ(messages, std::vector<std::string>{"CloseUI:ShopUI"});
    EXPECT_FALSE(shop->isInstance);
    EXPECT_TRUE(opens.empty());
    EXPECT_TRUE(closes.empty());
    EXPECT_TRUE(log().Contains("Report:[Win/ShopUI]UI关闭上报出现异常，已经上报过了"));
    EXPECT_EQ(ui()->_GetUINode("UIWindow")->childCount(), 0);
    // The wait must end even though the view was never bound, or code awaiting the window would
    // hang.
    EXPECT_TRUE(shop->Await().IsCompleted());
}

TEST_F(BaseUITest, WindowWithoutAnAssetStaysViewlessAndClosable) {
    Start();
    auto missing = ui()->Show<MissingUI>();
    // A fixed number of frames is used because isInstance cannot be waited for when there is no
    // view to bind.
    Frames(5);
    EXPECT_FALSE(missing->viewObject);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UI/Win/MissingUI"));
    ui()->Close<MissingUI>();
    EXPECT_TRUE(RunUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"CloseUI:MissingUI"});
}

TEST_F(BaseUITest, OverrideOfDisposeWithoutTheBaseStillLosesItsView) {
    Start();
    auto leaky = OpenBound<LeakyUI>();
    engine::Ref<engine::GameObject> view = leaky->viewObject;
    ui()->Close<LeakyUI>();
    // Searches by content, not by count, since the open message may or may not have been sent
    // before the close.
    ASSERT_TRUE(RunUntil([&] { return std::find(messages.begin(), messages.end(), "CloseUI:LeakyUI") != messages.end(); }));
    EXPECT_FALSE(view);
}

TEST_F(BaseUITest, AwaitingCodeResumesOnceTheOutletsAreBound) {
    Start();
    auto shop = ui()->Show<ShopUI>();
    engine::Task<> ready = shop->Await();
    // Await is called while loading is under way, so the task starts out pending. Both it and the
    // coroutine must finish once binding is done.
    EXPECT_FALSE(ready.IsCompleted());
    bool routineDone = false;
    UpdateManager::Instance()->StartCoroutine(WaitForOutlets(shop, &routineDone));
    ASSERT_TRUE(RunUntil([&] { return routineDone; }));
    EXPECT_TRUE(ready.IsCompleted());
}

TEST_F(BaseUITest, LoadingNodeShowsWhileTheViewLoads) {
    Start();
    auto loading = ui()->Loading();
    ASSERT_TRUE(loading);
    // The node starts out hidden, so the full scale seen next can only come from showing
    // LoadingUI.
    ExtensionMethods::SetVisible(loading, false);
    auto window = ui()->Show<LoadingUI>();
    EXPECT_EQ(loading->transform()->localScale(), engine::Vector3(1, 1, 1));
    ASSERT_TRUE(RunUntil([&] { return window->isInstance; }));
    EXPECT_EQ(loading->transform()->localScale(), engine::Vector3(0, 0, 0));
    ui()->Show<ShopUI>();
    // ShopUI starts loading too but leaves the node hidden, so showing it depends on the window.
    EXPECT_EQ(loading->transform()->localScale(), engine::Vector3(0, 0, 0));
}

TEST_F(BaseUITest, CloseSelfRunsTheCloseActionFirst) {
    Start();
    auto shop = OpenBound<ShopUI>();
    // The action looks the window up as it runs, so its entry tells whether the window was still
    // registered at that moment.
    shop->CloseAction = [&] { journal.push_back(ui()->GetUI<ShopUI>() ? "action-while-open" : "action-late"); };
    journal.clear();
    shop->CloseSelf();
    EXPECT_EQ(journal, (std::vector<std::string>{"action-while-open", "ShopUI.CloseBefore"}));
    EXPECT_FALSE(ui()->GetUI<ShopUI>());
}

TEST_F(BaseUITest, CustomisedOpenWaitsForTheWindowsOwnRoutine) {
    Start();
    auto custom = OpenBound<CustomUI>();
    EXPECT_TRUE(Contains("CustomUI.OpenAnimCustomize"));
    // The view is bound and the opening routine has started, but two frames do not end it, so
    // OpenLater must still be held back.
    Frames(2);
    EXPECT_FALSE(Contains("CustomUI.OpenLater"));
    EXPECT_TRUE(RunUntil([&] { return Contains("CustomUI.OpenLater"); }, 5));
}

}  // namespace
}  // namespace GameFrame::testing
