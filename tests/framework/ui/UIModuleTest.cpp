/*
 * Drives the UI module through its life on a canvas: start, opening and closing windows,
 * animations, language refresh and shutdown. A test writes the view files, starts the module and
 * shows windows by type or by name; opening and closing then finish over later frames, so most
 * checks step frames first. Results are read from three records that SetUp prepares: journal holds
 * the hooks the windows ran, messages the window messages, and closes the names given to the close
 * report hook. Comparing them shows which steps a way of closing takes and which it skips.
 */
#include "framework/ui/UIModule.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/IUILang.h"
#include "framework/ui/UIUtils.h"
#include "tests/framework/ui/TestWindows.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;
using UiTests::journal;
using UiTests::RecordingUI;
using namespace UiTests::Win;

// A localised label that counts its refreshes.
class CountingLang : public engine::Component, public IUILang {
public:
    CountingLang() = default;
    CountingLang(const CountingLang&) = default;
    const std::string& Key() const override { return key_; }
    void SetKey(std::string key) override { key_ = std::move(key); }
    // Key and Value share one string, so setting either changes both. That is enough here, as the
    // test reads only the refresh count.
    const std::string& Value() const override { return key_; }
    void SetValue(std::string value) override { key_ = std::move(value); }
    void Refresh() override { ++refreshes; }
    int refreshes = 0;

private:
    std::string key_;
};

class UIModuleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The journal belongs to the test support code and not to the fixture, so entries of an
        // earlier test would otherwise end up in the exact comparisons below.
        journal.clear();
        // Keeps the window name alone; tests compare how many reports came, not their other two
        // values.
        UIReportHooks::closeUI = [this](const std::string& ui, int, const std::string&) { closes.push_back(ui); };
        ListenWindowMessages(messages);
    }
    void TearDown() override {
        journal.clear();
        // The time scale is global and one test sets it to 0; without this a frozen clock could
        // reach the next test.
        engine::Time::SetTimeScale(1.0f);
        UiTest::TearDown();
    }
    // Tests that need a changed canvas or root view call the two steps themselves, so that they
    // can act between them.
    void Start() {
        WriteStandardViews();
        StartUI();
    }
    // Shows the window and steps frames until its view is bound. Bound doesn't mean fully open: an
    // opening animation may still be running and the OpenUI message still be due. A wait that
    // fails is only an EXPECT, so the window is returned and the calling test goes on.
    template <class T>
    std::shared_ptr<T> OpenBound(engine::BoxArray args = {}) {
        auto window = ui()->Show<T>(std::move(args));
        EXPECT_TRUE(RunUntil([&] { return window && window->isInstance; }));
        return window;
    }
    // Matches whole messages, so the text must carry prefix and name, as in "OpenUI:ShopUI". The
    // cast makes the signed result of std::count comparable with unsigned literals such as 0u.
    size_t Count(const std::string& message) const {
        return static_cast<size_t>(std::count(messages.begin(), messages.end(), message));
    }

    std::vector<std::string> messages;
    std::vector<std::string> closes;
};

TEST_F(UIModuleTest, InitPlacesTheRootOverTheCanvasAndKeepsTheCanvas) {
    Start();
    EXPECT_TRUE(ui()->isInitialized);
    ASSERT_TRUE(ui()->UIRoot);
    EXPECT_EQ(ui()->UIRoot->parent(), canvas_->transform());
    // Anchors at (0,0) and (1,1) with zero offsets stretch the root over its parent, so it follows
    // any canvas size.
    EXPECT_EQ(ui()->UIRoot->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(ui()->UIRoot->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(ui()->UIRoot->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(ui()->UIRoot->offsetMax(), engine::Vector2(0, 0));
    EXPECT_EQ(ui()->canvas, canvas_);
    EXPECT_TRUE(ui()->UICam);
    EXPECT_TRUE(ui()->CanvasComponent());
    EXPECT_TRUE(log().Contains("开始加载UIModule"));
    EXPECT_TRUE(log().Contains("初始化UIModule完成"));
    EXPECT_TRUE(ui()->Loading());
    bool again = false;
    // Initializing a started module again must still call the callback, and at once: no frame is
    // stepped before the check.
    GameFrameEntry::Initialize(ui(), engine::Action<>([&] { again = true; }));
    EXPECT_TRUE(again);
}

TEST_F(UIModuleTest, MissingUICameraIsLoggedAndTheModuleStillWorks) {
    WriteStandardViews();
    Pack();
    // The canvas is made by hand and StartUI gets false so that it uses this one. The camera has
    // to be gone before that call, as the module looks for it while starting.
    canvas_ = CreateUICanvas();
    engine::Object::DestroyImmediate(canvas_->transform()->Find("UICamera")->gameObject());
    StartUI(false);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UI相机未找到"));
    EXPECT_FALSE(ui()->UICam);
    EXPECT_TRUE(OpenBound<ShopUI>());
}

TEST_F(UIModuleTest, PortraitFixedWidthCanvasKeepsTheRootAt720Units) {
    struct Case {
        float width;
        bool portrait;
        float match;
        bool fixedWidth;
        float margin;
    };
    // The margin is half of what exceeds 720: (1080 - 720) / 2 = 180 and (900 - 720) / 2 = 90,
    // while 720 leaves 0. The third to fifth rows each switch off one of the three conditions,
    // portrait, match 1 and fixed width, and each alone brings the margin back to 0.
    const Case cases[] = {
        {1080, true, 1, true, 180}, {720, true, 1, true, 0},   {1080, false, 1, true, 0},
        {1080, true, 0, true, 0},   {1080, true, 1, false, 0}, {900, true, 1, true, 90},
    };
    WriteStandardViews();
    Pack();
    for (const Case& c : cases) {
        // Packs the case into one number for the failure text: the first row gives 1080 + 10 + 100
        // + 1000 = 2190. The six sums differ, so the number names its row.
        SCOPED_TRACE(c.width + c.match * 10 + c.portrait * 100 + c.fixedWidth * 1000);
        // The margins are set while the module starts, so each case needs a fresh start, with
        // canvas and settings in place before StartUI.
        GameFrameEntry::Shutdown();
        GameFrameEntry::ResetForTests();
        canvas_ = CreateUICanvas(c.width, 1920);
        scaler_->matchWidthOrHeight = c.match;
        AppSetting::IsPortrait = c.portrait;
        AppSetting::isHeightCtrWidthFixedWidth = c.fixedWidth;
        StartUI(false);
        EXPECT_EQ(ui()->UIRoot->offsetMin(), engine::Vector2(c.margin, 0));
        EXPECT_EQ(ui()->UIRoot->offsetMax(), engine::Vector2(-c.margin, 0));
    }
}

TEST_F(UIModuleTest, ShowingAnOpenWindowReturnsItWithItsFirstArguments) {
    Start();
    auto first = ui()->Show<ShopUI>({1});
    auto second = ui()->Show<ShopUI>({2});
    EXPECT_EQ(first, second);
    // The second call's argument 2 is dropped, since an open window is handed back untouched. This
    // holds from the first Show on, before any frame has run.
    EXPECT_EQ(second->GetArg<int>(), 1);
    EXPECT_EQ(ui()->GetUI<ShopUI>(), first);
    EXPECT_EQ(ui()->GetUI("ShopUI"), first);
    EXPECT_FALSE(ui()->GetUI<BagUI>());
}

TEST_F(UIModuleTest, ErrorWhileOpeningIsLoggedAndTheWindowStaysRegistered) {
    Start();
    auto broken = ui()->Show<BrokenUI>();
    EXPECT_TRUE(broken);
    // Logged with no frame stepped, so the failure happens inside Show, which still returns the
    // window.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "broken window"));
    EXPECT_EQ(ui()->GetUI<BrokenUI>(), broken);
    auto viaName = ui()->Open("UiTests.Win", "BrokenUI");
    EXPECT_EQ(viaName, broken);
}

TEST_F(UIModuleTest, ClosingAWindowThatIsNotOpenDoesNothing) {
    Start();
    ui()->Close<ShopUI>();
    ui()->CloseForName("Nothing");
    // Gives a late message time to arrive; without these frames an empty list would prove little.
    Frames(3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(UIModuleTest, ShowDuringTheCloseAnimationMakesANewWindow) {
    Start();
    auto first = OpenBound<ShopUI>();
    ui()->Close<ShopUI>();
    // Close takes the window out of the lookup at once, though its closing goes on. Both windows
    // share a name, so the end state is two open messages and one close message.
    auto second = ui()->Show<ShopUI>();
    EXPECT_NE(first, second);
    EXPECT_TRUE(RunUntil([&] { return Count("CloseUI:ShopUI") == 1 && Count("OpenUI:ShopUI") == 2; }));
}

TEST_F(UIModuleTest, OpenFindsTheClassByNamespaceAndName) {
    Start();
    auto opened = ui()->Open("UiTests.Win", "BagUI", {3});
    ASSERT_TRUE(opened);
    EXPECT_EQ(ui()->GetUI<BagUI>(), opened);
    EXPECT_TRUE(log().Contains("OpenUI:UiTests.Win.BagUI"));
    EXPECT_TRUE(log().Contains("UI-type:UiTests.Win.BagUI"));
    EXPECT_EQ(ui()->Open("UiTests.Win", "BagUI"), opened);

    // Two ways to fail, a name with no class and a class that is no window, give none and log the
    // full name.
    EXPECT_FALSE(ui()->Open("UiTests.Win", "NoSuchUI"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UiTests.Win.NoSuchUI"));
    EXPECT_FALSE(ui()->Open("UiTests.Win", "NotAWindow"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UiTests.Win.NotAWindow"));
    // Neither failed call may leave an entry behind; only BagUI is listed.
    EXPECT_EQ(ui()->UIList().size(), 1u);
}

TEST_F(UIModuleTest, WindowCountIgnoresOtherLayersAndLoadingWindows) {
    Start();
    OpenBound<ShopUI>();
    OpenBound<TipUI>();
    ui()->Show<BagUI>();
    // ShopUI counts, TipUI sits on another layer and BagUI has no view yet. No frame may run
    // between Show and this line, or BagUI could finish loading.
    EXPECT_EQ(ui()->GetWindowNum(), 1);
    ASSERT_TRUE(RunUntil([&] { return ui()->GetUI<BagUI>()->isInstance; }));
    EXPECT_EQ(ui()->GetWindowNum(), 2);
}

TEST_F(UIModuleTest, CloseAllEmptiesTheListsAtOnceWhileEachWindowStillReports) {
    Start();
    OpenBound<ShopUI>();
    OpenBound<BagUI>();
    journal.clear();
    ui()->CloseAll();
    EXPECT_TRUE(ui()->UIList().empty());
    EXPECT_TRUE(UIModule::ReportedUIList().empty());
    // The hooks run inside CloseAll, newest window first; the messages follow over later frames.
    EXPECT_EQ(journal, (std::vector<std::string>{"BagUI.CloseBefore", "ShopUI.CloseBefore"}));
    ASSERT_TRUE(RunUntil([&] { return Count("CloseUI:ShopUI") == 1 && Count("CloseUI:BagUI") == 1; }));
    EXPECT_EQ(closes.size(), 2u);
}

TEST_F(UIModuleTest, CloseHooksOfCloseAllStillFindTheOtherWindows) {
    Start();
    OpenBound<ShopUI>();
    OpenBound<BagUI>();
    std::vector<std::string> seen;
    // Runs from each window's close hook and notes whether both windows can still be looked up at
    // that moment, so the list may be emptied only after the last hook.
    RecordingUI::closeProbe = [&](RecordingUI& closing) {
        seen.push_back(closing.ClassName() + (ui()->GetUI("ShopUI") && ui()->GetUI("BagUI") ? ":both" : ":missing"));
    };
    ui()->CloseAll();
    // The probe is static and refers to locals of this test, so it must be cleared before they go
    // out of scope.
    RecordingUI::closeProbe = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"BagUI:both", "ShopUI:both"}));
    EXPECT_TRUE(ui()->UIList().empty());
}

TEST_F(UIModuleTest, CloseAllNowDestroysViewsWithoutReportsOrMessages) {
    Start();
    auto shop = OpenBound<ShopUI>();
    // Lets the open message arrive so that the clear below removes it; otherwise it could be taken
    // for one sent by CloseAllNow.
    Frames(2);
    messages.clear();
    // A handle of its own is needed, as disposing the window drops its viewObject. This one turns
    // false only because the object itself is destroyed.
    engine::Ref<engine::GameObject> view = shop->viewObject;
    ui()->CloseAllNow();
    EXPECT_FALSE(view);
    EXPECT_TRUE(ui()->UIList().empty());
    EXPECT_EQ(ui()->CloseAllCount(), 1);
    Frames(3);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(journal.back(), "ShopUI.Dispose");
}

TEST_F(UIModuleTest, MissingLayerIsReportedOnceAndWindowsOpenUnderTheCanvas) {
    WriteStandardViews();
    WriteUIRoot(false);
    StartUI();
    auto shop = OpenBound<ShopUI>();
    EXPECT_EQ(shop->viewObject->transform()->parent(), canvas_->transform());
    // Asks for the missing layer a second time. The count spans the whole log, so no other error
    // may occur either.
    ui()->_GetUINode("UIWindow");
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "未找到UI节点:UIWindow"));
}

TEST_F(UIModuleTest, StandardAnimationsWaitOnGameTime) {
    Start();
    auto fade = OpenBound<FadeUI>();
    engine::Time::SetTimeScale(0);
    StepSeconds(2.0f);
    Frames(3);
    // The open message waits for the fade to end, and at scale 0 two seconds of stepping don't
    // move it.
    EXPECT_EQ(Count("OpenUI:FadeUI"), 0u);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(RunUntil([&] { return Count("OpenUI:FadeUI") == 1; }, 60));
    auto title = fade->Get<engine::UI::Text>("txtTitle");
    EXPECT_FLOAT_EQ(title->color().a, 1.0f);
    ui()->Close<FadeUI>();
    StepSeconds(0.2f);
    // Only 0.2 seconds into the closing fade, so the text is partly faded.
    EXPECT_LT(title->color().a, 1.0f);
    EXPECT_TRUE(RunUntil([&] { return Count("CloseUI:FadeUI") == 1; }, 60));
}

TEST_F(UIModuleTest, ObjectAnimationsScaleAndFadeTheirTarget) {
    Start();
    auto shop = OpenBound<ShopUI>();
    auto view = shop->viewObject;
    UpdateManager::Instance()->StartCoroutine(UIUtils::ObjectAnim(view, EUIAnim::ScaleIn, 0.5f));
    // The coroutine's first step runs inside StartCoroutine, which sets the start scale before any
    // frame is drawn.
    EXPECT_EQ(view->transform()->localScale(), engine::Vector3(0, 0, 0));
    StepSeconds(0.6f);
    EXPECT_EQ(view->transform()->localScale(), engine::Vector3(1, 1, 1));
    UpdateManager::Instance()->StartCoroutine(UIUtils::ObjectAnim(view, EUIAnim::ScaleOut, 0.2f));
    StepSeconds(0.3f);
    EXPECT_EQ(view->transform()->localScale(), engine::Vector3(0, 0, 0));
    view->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    auto group = view->AddComponent<engine::UI::CanvasGroup>();
    UpdateManager::Instance()->StartCoroutine(UIUtils::ObjectAnim(view, EUIAnim::FadeOut, 0.35f));
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // With a CanvasGroup on the target the fade goes through the group, so the text keeps its own
    // alpha of 1.
    EXPECT_FLOAT_EQ(shop->Get<engine::UI::Text>("txtTitle")->color().a, 1.0f);
}

TEST_F(UIModuleTest, RefreshLangReachesActiveLocalisedComponentsUnderTheCanvas) {
    Start();
    auto shown = engine::GameObject::CreateUI("label", canvas_->transform())->AddComponent<CountingLang>();
    auto hidden = engine::GameObject::CreateUI("off", canvas_->transform());
    auto hiddenLang = hidden->AddComponent<CountingLang>();
    hidden->SetActive(false);
    auto outside = engine::GameObject::CreateUI("outside")->AddComponent<CountingLang>();
    ui()->RefreshLang();
    EXPECT_EQ(shown->refreshes, 1);
    EXPECT_EQ(hiddenLang->refreshes, 0);
    EXPECT_EQ(outside->refreshes, 0);
}

TEST_F(UIModuleTest, ShutdownDisposesWindowsAndDestroysTheCanvas) {
    Start();
    auto shop = OpenBound<ShopUI>();
    ASSERT_EQ(UIModule::ReportedUIList().size(), 1u);
    journal.clear();
    ui()->Shutdown();
    EXPECT_EQ(journal, std::vector<std::string>{"ShopUI.Dispose"});
    EXPECT_FALSE(canvas_);
    EXPECT_FALSE(ui()->isInitialized);
    EXPECT_TRUE(ui()->UIList().empty());
    // Shutdown only disposes: no CloseBefore hook and no close report, so the reported list keeps
    // its entry, unlike after CloseAll.
    EXPECT_EQ(UIModule::ReportedUIList().size(), 1u);
    Frames(3);
    EXPECT_TRUE(closes.empty());
}

TEST_F(UIModuleTest, WithoutTheTaggedCanvasTheModuleStartsAndWindowsStayViewless) {
    WriteStandardViews();
    // No canvas has been made and false keeps StartUI from making one. A window without a view
    // must still close and send its message.
    StartUI(false);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "GFUICanvas"));
    auto shop = ui()->Show<ShopUI>();
    Frames(5);
    EXPECT_TRUE(shop);
    ui()->Close<ShopUI>();
    EXPECT_TRUE(RunUntil([&] { return Count("CloseUI:ShopUI") == 1; }));
}

}  // namespace
}  // namespace GameFrame::testing
