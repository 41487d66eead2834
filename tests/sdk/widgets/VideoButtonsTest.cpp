#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Screen.h"
#include "sdk/widgets/ModelVideoBtn.h"
#include "sdk/widgets/PLXVideoBtn.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "sdk/widgets/VideoBtnManager.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

class VideoButtonsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AppSetting::SetMineGameName("Proj_pemto");
        // One row for each show type. The table and the native answers are in place before the SDK
        // starts, and a video is allowed but not ready, so buttons begin as not clickable.
        auto table = std::make_shared<VideoBtnManager::Table>();
        (*table)[1] = VideoBtnData{1, VideFlag::Flag2, BtnShowType::SingleShow, -1, "", "", "lbl"};
        (*table)[2] = VideoBtnData{2, VideFlag::Flag1, BtnShowType::Condition, -1, "", "", "cond"};
        (*table)[3] = VideoBtnData{3, VideFlag::Flag2, BtnShowType::MultipleShow, 5, "", "", ""};
        VideoBtnManager::SetVideoBtnData(table);
        native->SetAnswer("isShowVideoStatic", true);
        native->SetAnswer("isVideoReadyStatic", false);
        StartSdk();
    }
    // A button of the row, created inactive so that its row id is set before it wakes.
    template <class T>
    engine::Ref<T> Make(int32_t id, bool ui = true) {
        auto go = ui ? engine::GameObject::CreateUI("VideoBtn" + std::to_string(id)) : engine::GameObject::Create("Model");
        go->SetActive(false);
        auto button = go->AddComponent<T>();
        button->videoID = id;
        go->SetActive(true);
        // Gives the woken button a frame to start before a test looks at its state.
        StepFrames(1);
        return button;
    }
    // Counts the recorded trackVideoStatic calls whose first argument is the given type; each
    // comparison adds 0 or 1. In the tests below a readiness check tracks 1, a ready result also
    // tracks 2, and a click tracks 3.
    int Tracks(int32_t type) const {
        int n = 0;
        for (const native::NativeCall& c : native->Calls()) n += c.method == "trackVideoStatic" && c.args[0].Get<int32_t>() == type;
        return n;
    }
};

TEST_F(VideoButtonsTest, TheNativeButtonStatusReachesEveryBoundButton) {
    auto uiButton = Make<UIVideoBtn>(1);
    auto modelButton = Make<ModelVideoBtn>(1, false);
    EXPECT_EQ(uiButton->btnstate(), BtnState::ActiveNotClick);
    EXPECT_EQ(modelButton->btnstate(), BtnState::ActiveNotClick);
    // A sent message takes effect on a later frame, hence the step before the states are read.
    native::NativeLayer::Send("setVideoButtonStatus", R"({"status":"2"})");
    StepFrames(1);
    EXPECT_EQ(uiButton->btnstate(), BtnState::Active);
    EXPECT_EQ(modelButton->btnstate(), BtnState::Active);
    // Read without refresh: the native answer is still false, so true can come only from the state
    // stored by the message.
    EXPECT_TRUE(PLXSDKManager::Instance()->GetSDKOpenFunctionState(SDKOpenFunction::VideoIsReady, false));
    // The same status ends differently by button type: the UI button goes back to ActiveNotClick,
    // while the model button takes Hide.
    native::NativeLayer::Send("setVideoButtonStatus", R"({"status":"0"})");
    StepFrames(1);
    EXPECT_EQ(uiButton->btnstate(), BtnState::ActiveNotClick);
    // "0" only stores Hide: the object stays shown.
    EXPECT_EQ(modelButton->btnstate(), BtnState::Hide);
    EXPECT_TRUE(modelButton->gameObject()->activeSelf());
}

TEST_F(VideoButtonsTest, APressOnTheModelsColliderPlaysTheVideoAndRewardsOnce) {
    native->defaults().video = true;
    // The video finishes half a second after it starts, so the one second stepped after the click
    // is enough for its result to arrive.
    native->defaults().videoDelaySeconds = 0.5f;
    native->SetAnswer("isVideoReadyStatic", true);
    engine::Screen::SetResolution(1000, 1000);
    auto camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    // Half the view height is 5 units, so 10 units fill 1000 pixels, 100 per unit. The button
    // stands at the origin, seen at pixel (500, 500), and its unit box covers 450 to 550 on both
    // axes.
    cam->orthographicSize = 5;
    auto button = Make<ModelVideoBtn>(1, false);
    button->gameObject()->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
    std::vector<std::string> events;
    button->AddVideoBtnEvent([&](bool canPlay) { events.push_back(canPlay ? "click:ready" : "click:not ready"); });
    button->AddVideoPlayCallBack([&](bool watched) { events.push_back(watched ? "watched" : "failed"); });
    EXPECT_EQ(button->btnstate(), BtnState::Active);
    // Drops the calls made while the button was created, so the counts below belong to this click.
    native->ClearCalls();
    engine::InputInjector::MouseMove({500, 500});
    StepFrames(1);
    // Press and release fall in separate frames, so that each is seen as its own input event.
    engine::InputInjector::MouseDown(0);
    StepFrames(1);
    engine::InputInjector::MouseUp(0);
    StepFrames(1);
    StepSeconds(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"click:ready", "watched"}));
    EXPECT_EQ(Tracks(3), 1);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 1);
    std::vector<std::string> counters;
    for (const native::NativeCall& c : native->Calls()) {
        if (c.method == "onEvent") counters.push_back(c.args[0].Get<std::string>() + "|" + c.args[1].Get<std::string>());
    }
    // One click reports two counters: the first under the plain name with the game as label, the
    // second under the name joined with the game and with the row's ReportLable, "lbl".
    EXPECT_EQ(counters, (std::vector<std::string>{"videoalive|Proj_pemto", "videoalive_Proj_pemto|lbl"}));
    // The video's answer arriving again gives nothing more.
    native::NativeLayer::Send("afterVideo", R"({"videoFlag":"1","result":"0"})");
    StepFrames(1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(VideoButtonsTest, AConditionButtonShowsOnlyWhileAVideoIsReady) {
    auto button = Make<UIVideoBtn>(2);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    // Creating the button already ran a check, so its tracking calls are cleared before counting.
    native->ClearCalls();
    EXPECT_FALSE(button->CheckCanShowVideo());
    // The state is ActiveNotClick although the object is inactive; for a Condition row the
    // visibility is decided separately from the state.
    EXPECT_EQ(button->btnstate(), BtnState::ActiveNotClick);
    EXPECT_EQ(Tracks(1), 1);
    EXPECT_EQ(Tracks(2), 0);
    native->SetAnswer("isVideoReadyStatic", true);
    // Nothing pushes the new answer to the button here; this check asks again, shows the object
    // and tracks type 2 for the first time.
    EXPECT_TRUE(button->CheckCanShowVideo());
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->btnstate(), BtnState::Active);
    EXPECT_EQ(Tracks(2), 1);
}

TEST_F(VideoButtonsTest, ANotReadyClickTellsTheWindowAndStartsNoVideo) {
    auto button = Make<UIVideoBtn>(1);
    std::vector<bool> clicks;
    int ordinary = 0;
    button->AddVideoBtnEvent([&](bool ready) { clicks.push_back(ready); });
    button->onClick += [&] { ++ordinary; };
    engine::UI::PointerEventData click;
    button->OnPointerClick(click);
    // The event listener still runs, with false, so a window can tell the player that no video is
    // ready.
    EXPECT_EQ(clicks, std::vector<bool>{false});
    // Leaves time for a delayed start, so that the zero count below is not merely too early.
    StepSeconds(0.5f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 0);
    EXPECT_EQ(Tracks(3), 1);
    // Setting the id the button already has is recognised and logged.
    button->ResetVideoBtnData(1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "设置的ID与已有的ID是一样的=[1]"));
}

// Three clicks, one per state: a fresh button passes the click to onClick, ActiveNotClick sends it
// to TSonClick instead, and Hide swallows it. Each counter therefore ends at 1.
TEST_F(VideoButtonsTest, APlainVideoButtonGatesItsClicksByState) {
    auto go = engine::GameObject::CreateUI("Plain");
    auto button = go->AddComponent<PLXVideoBtn>();
    int ordinary = 0, notReady = 0;
    button->onClick += [&] { ++ordinary; };
    *button->TSonClick() += [&] { ++notReady; };
    engine::UI::PointerEventData click;
    button->OnPointerClick(click);
    button->SetButtonState(BtnState::ActiveNotClick);
    button->OnPointerClick(click);
    button->SetButtonState(BtnState::Hide);
    button->OnPointerClick(click);
    EXPECT_EQ(ordinary, 1);
    EXPECT_EQ(notReady, 1);
}

}  // namespace
}  // namespace GameFrame::testing
