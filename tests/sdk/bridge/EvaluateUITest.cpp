/*
 * Opens the rating window through AppUserManager::ShowEvaluate_M and follows a click into the
 * view, the stored counters, the native calls and the reported events. The gate decides from the
 * day, the stored counters and native answers whether to show; an online value picks the layout;
 * the view comes from packaged resources and hangs under a node of the UI module. Tests that
 * expect a window call StartWindows first, and the last one leaves it out to see the gate refuse.
 * The state is static throughout, so Reset runs before and after a test.
 */
#include "sdk/bridge/EvaluateUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetPacker.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/lang/GameFrameWorkLang.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/UIViewTypes.h"
#include "sdk/bridge/AppUserManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "tests/sdk/bridge/FakeNative.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using testing::FakeNative;

// The rating window on the app's own packaged view, opened through the gate.
class EvaluateUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to stay ahead of the lines below, because it clears reportEvent and the other state
        // they set up.
        Reset();
        native = FakeNative::Install();
        UserDataPrefs::OnInit();
        GlobalData::isDebugBuildSource = [] { return true; };
        // Reads the fixture's day at the moment of the call, so a test moves the calendar just by
        // assigning to day.
        GlobalData::daysSinceFirstLaunchSource = [this] { return day; };
        native->answers["getNetworkingStateStatic"] = int32_t{1};
        native->answers["getDurationTimeStatic"] = int32_t{100};
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return true; };
        EvaluateUI::InstallRatingWindow();
        // The analytics service records the counter events for this run.
        EvaluateUI::reportEvent = [this](const std::string& key, const std::string& label) {
            events.push_back(key + ":" + label);
        };
        UIViewTypes::Register();
    }
    void TearDown() override {
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        EvaluateUI::ResetForTests();
        // The hook captures the fixture; clearing it in TearDown keeps a later report from
        // reaching a destroyed object.
        EvaluateUI::reportEvent = nullptr;
        GameFrameEntry::ResetForTests();
        UIModule::ResetForTests();
        AppUserManager::ResetForTests();
        AppSetting::ResetForTests();
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        CLog::ResetForTests();
        MsgDispatcher::ClearEvent();
        engine::Resources::ResetForTests();
    }
    // Packs the app's resources and starts the window module on a canvas of that reference width.
    void StartWindows(float referenceWidth = 1080) {
        engine::PackOptions options;
        options.assetsRoot = std::filesystem::path(PLAYBOX_SOURCE_DIR) / "assets";
        options.outputRoot = dataRoot().path() / "packed";
        options.games = {"DwPuzzle"};
        // The name map is written as its plain bytes, so the pack is built without the app's own
        // encryption.
        options.encryptNameMap = [](std::string_view plain) { return std::vector<uint8_t>(plain.begin(), plain.end()); };
        ASSERT_TRUE(engine::AssetPacker::Pack(options).ok);
        // The module and the window load from this path, so it is set before Initialize. The
        // canvas, its tag and the camera child are also put in place before the module starts.
        engine::Paths::SetStreamingAssetsPath(options.outputRoot);
        auto canvas = engine::GameObject::CreateUI("GFUICanvas");
        canvas->SetTag("GFUICanvas");
        engine::GameObject::Create("UICamera", canvas->transform());
        canvas->AddComponent<engine::UI::Canvas>();
        canvas->AddComponent<engine::UI::CanvasScaler>()->referenceResolution = engine::Vector2(referenceWidth, 1920);
        bool done = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<UIModule>(), engine::Action<>([&done] { done = true; }));
        // Read right after the call with no frame in between, so initialisation has to finish
        // synchronously here.
        ASSERT_TRUE(done);
    }
    EvaluateUI& Window() { return *EvaluateUI::I(); }
    // Paths start at the window's root. A missing child gives an empty reference, which a test may
    // check; Click uses the result directly and therefore needs a path that exists and carries a
    // Button.
    engine::Ref<engine::GameObject> Find(const char* path) {
        auto t = Window().evaluateUIObject->transform()->Find(path);
        return t ? t->gameObject() : engine::Ref<engine::GameObject>();
    }
    // Fires the button's event directly, without pointer input or a hit test. A click therefore
    // arrives even if the button is hidden or covered, and ignoring a late click is up to the
    // window.
    void Click(const char* path) { Find(path)->GetComponent<engine::UI::Button>()->onClick.Invoke(); }
    std::vector<bool> LitStars() {
        std::vector<bool> lit;
        for (const auto& s : Window().stars) lit.push_back(s->gameObject()->activeSelf());
        return lit;
    }

    std::shared_ptr<FakeNative> native;
    int32_t day = 0;
    std::vector<std::string> events;
};

TEST_F(EvaluateUITest, TheGateShowsTheStarLayoutOnTheTopLayerAndRecordsTheShowing) {
    StartWindows();
    ASSERT_TRUE(AppUserManager::ShowEvaluate_M());
    auto view = Window().evaluateUIObject;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->transform()->parent(), GameFrameEntry::GetModule<UIModule>()->_GetUINode("UIMessage"));
    // A reference width of 1080 leaves the view at scale 1. The old-layout test uses 720 and
    // expects 0.5, so the scale is not simply the ratio of the widths.
    EXPECT_EQ(view->transform()->localScale().x, 1.0f);
    // No online value is answered in this test, so this is the default layout.
    EXPECT_EQ(Window().evaluateType, EvaluateType::new2Point5);
    EXPECT_FALSE(Find("Old")->activeSelf());
    EXPECT_TRUE(Find("New")->activeSelf());
    EXPECT_FALSE(Find("New/Choise")->activeSelf());
    EXPECT_FALSE(Find("New/NewBtnTrue")->activeSelf());
    EXPECT_TRUE(Find("New/NewBtnNext")->activeSelf());
    EXPECT_EQ(Window().Btnstras.size(), 5u);
    // Count and day are stored when the window is shown, not when it is closed; that is what makes
    // the second request on the same day fail below.
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 1);
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"xingpinjia:open1"});
    // Once a day.
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(EvaluateUITest, FewStarsOpenTheFeedbackChoiceAndASecondClickDoesNothing) {
    StartWindows();
    ASSERT_TRUE(AppUserManager::ShowEvaluate_M());
    Click("New/NoChoise/3");
    // Picking a star already finishes the prompt for good, before the player decides about
    // feedback.
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_EQ(LitStars(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(Find("New/Choise")->activeSelf());
    EXPECT_TRUE(Find("New/NewBtnTrue")->activeSelf());
    EXPECT_TRUE(Find("New/NewBtnFasle")->activeSelf());
    EXPECT_FALSE(Find("New/NewBtnNext")->activeSelf());
    // The button that opens the feedback page says feedback, in every language of the table.
    EXPECT_EQ(Find("New/NewBtnTrue/Text")->GetComponent<engine::UI::Text>()->text(),
              GameFrameWorkLang::Get(std::string("EvaluateUI.FeedBack")));
    for (int l = 0; l < static_cast<int>(ELangType::AR); ++l) {
        const auto language = static_cast<ELangType>(l);
        SCOPED_TRACE(l);
        const std::string feedback = GameFrameWorkLang::Get("EvaluateUI.FeedBack", language);
        EXPECT_NE(feedback, "EvaluateUI.FeedBack");
        EXPECT_FALSE(feedback.empty());
        // The text has to differ from the plain confirm text as well, so a translation that merely
        // repeats it fails.
        EXPECT_NE(feedback, GameFrameWorkLang::Get("EvaluateUI.True", language));
    }
    // Five stars would go to the store in this layout, as the threshold test shows. The first
    // choice stands, so no store call is made and no second click event is reported.
    Click("New/NoChoise/5");
    EXPECT_EQ(native->Count("showEvaluate"), 0);
    Click("New/NewBtnTrue");
    EXPECT_EQ(native->Count("showFeedback"), 1);
    EXPECT_FALSE(Window().evaluateUIObject->activeSelf());
    EXPECT_EQ(events, (std::vector<std::string>{"xingpinjia:open1", "xingpinjia:click3"}));
}

// With "2.5" only five stars lead to the store; with "2.4" four are enough. So four stars open the
// store under "2.4" but the feedback choice under "2.5". Going to the store closes the window,
// while the feedback choice keeps it open.
TEST_F(EvaluateUITest, StoreThresholdFollowsTheLayout) {
    struct Case {
        const char* param;
        const char* star;
        bool toStore;
    };
    const Case cases[] = {{"2.5", "5", true}, {"2.5", "4", false}, {"2.4", "4", true}, {"2.4", "3", false}};
    StartWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.param) + " " + c.star);
        EvaluateUI::ResetForTests();
        // The previous row finished the prompt and used up today's showing. Flag, count and day go
        // back to their unused values, or the gate would refuse this row.
        GlobalData::SetIsShowEvaluate(0);
        GlobalData::SetShowEvaluateUICount(0);
        GlobalData::SetLastShowEvaluateUIDay(-1);
        native->answers["getOnlineConfigParams"] = std::string(c.param);
        native->calls.clear();
        ASSERT_TRUE(AppUserManager::ShowEvaluate_M());
        Click((std::string("New/NoChoise/") + c.star).c_str());
        EXPECT_EQ(native->Count("showEvaluate"), c.toStore ? 1 : 0);
        EXPECT_EQ(Window().evaluateUIObject->activeSelf(), !c.toStore);
    }
}

TEST_F(EvaluateUITest, TheOldLayoutLabelsItsButtonsAndGoRateFinishesThePrompt) {
    // Set before the window opens, because the layout is chosen at the showing.
    native->answers["getOnlineConfigParams"] = std::string("1");
    StartWindows(720);
    ASSERT_TRUE(AppUserManager::ShowEvaluate_M());
    EXPECT_EQ(Window().evaluateType, EvaluateType::old);
    EXPECT_EQ(Window().evaluateUIObject->transform()->localScale().x, 0.5f);
    EXPECT_TRUE(Find("Old")->activeSelf());
    EXPECT_FALSE(Find("New")->activeSelf());
    EXPECT_FALSE(Find("Old/txtTitle")->GetComponent<engine::UI::Text>()->text().empty());
    EXPECT_FALSE(Find("Old/btnGoEvaluate")->GetComponent<engine::UI::Text>()->text().empty());
    Click("Old/btnGoEvaluate");
    EXPECT_EQ(native->Count("showEvaluate"), 1);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    EXPECT_FALSE(Window().evaluateUIObject->activeSelf());
    // The old layout reports under its own event key, "pingjia", so the two layouts can be counted
    // apart.
    EXPECT_EQ(events, (std::vector<std::string>{"pingjia:open1", "pingjia:like"}));
}

TEST_F(EvaluateUITest, TheThirdShowingFinishesThePromptAndReusesTheWindow) {
    StartWindows();
    // One showing a day on days 0, 1 and 2, closed with the next button and without a rating. The
    // third showing sets the finished flag by itself, so day 3 is refused although nothing was
    // shown on it yet.
    for (int32_t d = 0; d < 3; ++d) {
        day = d;
        ASSERT_TRUE(AppUserManager::ShowEvaluate_M());
        Click("New/NewBtnNext");
    }
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 3);
    EXPECT_EQ(GlobalData::IsShowEvaluate(), 1);
    day = 3;
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_EQ(events.back(), "xingpinjia:close");
}

TEST_F(EvaluateUITest, WithoutTheWindowAssetTheGateRefusesAndStoresNothing) {
    // Points at a folder with no packed resources, so the view cannot be loaded.
    engine::Paths::SetStreamingAssetsPath(dataRoot().path() / "nothing");
    EXPECT_FALSE(AppUserManager::ShowEvaluate_M());
    EXPECT_EQ(GlobalData::ShowEvaluateUICount(), 0);
    // The day stays at -1, meaning no showing so far. A showing that fails does not use up the day
    // or one of the three attempts.
    EXPECT_EQ(GlobalData::LastShowEvaluateUIDay(), -1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UI/EvaluateUI"));
}

}  // namespace
}  // namespace GameFrame
