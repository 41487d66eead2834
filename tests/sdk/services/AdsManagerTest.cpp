#include "sdk/services/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;

class AdsManagerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The game name is in place before the SDK starts.
        AppSetting::SetMineGameName("Proj_pemto");
        StartSdk();
    }
    // A request whose callback appends "flag:success" to `results`.
    void Request(VideFlag flag = VideFlag::Flag2) {
        // The flag arrives as text counted from zero: Flag2 is reported as "1", so a success reads
        // "1:1" and a failure "1:0".
        ads()->ShowVide(flag, [this](const std::string& f, bool ok) { results.push_back(f + ":" + (ok ? "1" : "0")); });
    }
    void Answer(const std::string& json) {
        native::NativeLayer::Send("afterVideo", json);
        // A native message is queued, and one frame is needed before its callback has run.
        StepFrames(1);
    }
    std::vector<std::string> results;
};

TEST_F(AdsManagerTest, RequestsWithinOneSecondOfTheLastAcceptedOneAreDroppedWithAFailure) {
    Request();
    // The native call does not follow the request at once, so time must pass before it is counted.
    // Half a second also keeps the next request inside the guard.
    StepSeconds(0.5f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 1);
    Request();
    // The dropped request still hears its answer, a frame later, so its window stops waiting.
    EXPECT_TRUE(results.empty());
    StepFrames(1);
    EXPECT_EQ(results, std::vector<std::string>{"1:0"});
    StepSeconds(0.3f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 1);
    // One second after the first accepted request, not after the dropped one.
    StepSeconds(0.2f);
    // Just over one second after the first request (0.5, a frame, 0.3 and 0.2). Had the dropped
    // request restarted the guard, only about half a second would have passed and this one would
    // be dropped too.
    Request();
    StepSeconds(0.3f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 2);
    EXPECT_TRUE(GlobalData::IsLookVideo());
    Answer(R"({"videoFlag":"1","result":"0"})");
    // Dropped, then superseded by the third request, then the third's own result.
    EXPECT_EQ(results, (std::vector<std::string>{"1:0", "1:0", "1:1"}));
}

TEST_F(AdsManagerTest, PausingTheGameStopsNeitherTheGuardNorTheWait) {
    GlobalData::PauseGame(true);
    Request();
    StepSeconds(0.25f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 1);
    // 0.25 and 0.8 make 1.05 seconds, just past the guard. Were the guard to run on paused game
    // time, the second request would be dropped and the call count would stay at 1.
    StepSeconds(0.8f);
    Request();
    StepSeconds(0.25f);
    EXPECT_EQ(native->CallCount("showVideoStatic"), 2);
    // The pause is global state, so it is lifted again before the test ends.
    GlobalData::PauseGame(false);
}

// One native answer with its expected outcome: the "flag:success" text given to the caller and the
// number of "onEvent" reports.
struct VideoResult {
    const char* json;
    const char* delivered;
    int reports;
};

class AdsVideoResult : public AdsManagerTest, public ::testing::WithParamInterface<VideoResult> {};

TEST_P(AdsVideoResult, CallsBackOnceAndReportsOnlyAWatchedVideo) {
    // Turns event reporting on, so that a count of 0 comes from the video's result and not from a
    // closed switch.
    ads()->IsOpenAdsRepory = true;
    Request();
    StepSeconds(0.3f);
    // Events sent before the answer would otherwise be counted as reports of the result.
    native->ClearCalls();
    Answer(GetParam().json);
    EXPECT_EQ(results, std::vector<std::string>{GetParam().delivered});
    EXPECT_FALSE(GlobalData::IsLookVideo());
    EXPECT_EQ(native->CallCount("onEvent"), GetParam().reports);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "解析视频回调：videoFlag[1] result["));
}

// Only result "0" is a watched video. Another code and a missing result both fail without a
// report.
INSTANTIATE_TEST_SUITE_P(Results, AdsVideoResult,
                         ::testing::Values(VideoResult{R"({"videoFlag":"1","result":"0"})", "1:1", 1},
                                           VideoResult{R"({"videoFlag":"1","result":"2"})", "1:0", 0},
                                           VideoResult{R"({"videoFlag":"1"})", "1:0", 0}));

TEST_F(AdsManagerTest, ARepeatedResultRewardsNothingMore) {
    Request();
    StepSeconds(0.3f);
    Answer(R"({"videoFlag":"1","result":"0"})");
    // The first answer already used up the pending request, so this one finds no callback to run.
    Answer(R"({"videoFlag":"1","result":"0"})");
    EXPECT_EQ(results, std::vector<std::string>{"1:1"});
    EXPECT_FALSE(ads()->HasPendingVideo());
}

TEST_F(AdsManagerTest, ASecondAcceptedRequestTakesTheFirstResultAndTheFirstCallerHearsFailure) {
    ads()->ShowVide(VideFlag::Flag1, [this](const std::string& f, bool) { results.push_back("first " + f); });
    // Exactly the guard's length, so the second request is accepted and replaces the first.
    StepSeconds(1.0f);
    ads()->ShowVide(VideFlag::Flag2, [this](const std::string& f, bool) { results.push_back("second " + f); });
    StepSeconds(0.3f);
    // The answer carries the first request's flag but goes to the pending second caller, who
    // receives the flag from the message: "second 0", not "second 1". The next answer then finds
    // nothing pending.
    Answer(R"({"videoFlag":"0","result":"0"})");
    Answer(R"({"videoFlag":"1","result":"0"})");
    EXPECT_EQ(results, (std::vector<std::string>{"first 0", "second 0"}));
}

TEST_F(AdsManagerTest, WithTheSdkIgnoredARequestFailsAtOnceWithoutWaitingForAVideo) {
    AppSetting::IsIgnoreSDK = true;
    Request();
    StepSeconds(0.3f);
    EXPECT_EQ(results, std::vector<std::string>{"1:0"});
    EXPECT_FALSE(GlobalData::IsLookVideo());
    EXPECT_EQ(native->CallCount("showVideoStatic"), 0);
    EXPECT_FALSE(AdsManager::IsOpenRemoveAds());
    EXPECT_EQ(AdsManager::GetRemoveAdsState(), 0);
}

TEST_F(AdsManagerTest, TheStandInFinishesAVideoWithSuccessAfterItsDelay) {
    native->defaults().video = true;
    native->defaults().videoDelaySeconds = 1.0f;
    Request(VideFlag::Flag3);
    StepSeconds(0.9f);
    EXPECT_TRUE(results.empty());
    // Together 1.4 seconds, which covers the one-second video and the short delay before it is
    // shown.
    StepSeconds(0.5f);
    EXPECT_EQ(results, std::vector<std::string>{"2:1"});
    EXPECT_FALSE(GlobalData::IsLookVideo());
    EXPECT_TRUE(AdsManager::isVideoReady());
}

TEST_F(AdsManagerTest, InterstitialShowsFromTheFirstInterstitialTimeOnAndNeverWithRemoveAds) {
    native->SetAnswer("getDurationTimeStatic", 30);
    // The play time equals the limit of 30, so this checks that the boundary itself already allows
    // the ad.
    ads()->SetFirstInterstTimes(30.0f);
    ads()->ShowInterst();
    EXPECT_EQ(native->CallCount("showInterstitialStatic"), 1);
    EXPECT_EQ(native->LastCall("showInterstitialStatic")->args[0].Get<std::string>(), "SDKTest");
    native->SetAnswer("isOpenRemoveAds", true);
    native->ClearCalls();
    ads()->ShowInterst();
    ads()->ShowBanner(1, true);
    EXPECT_EQ(native->CallCount("showInterstitialStatic"), 0);
    EXPECT_EQ(native->CallCount("showBannerStatic"), 0);
    // One query for the interstitial and one for the banner: the state is asked for each time, so
    // a purchase made in between takes effect at once.
    EXPECT_EQ(native->CallCount("isOpenRemoveAds"), 2);
    native->SetAnswer("getRemoveAdsState", 1);
    AdsManager::SetRemoveAds_M();
    EXPECT_TRUE(log().Contains(LogLevel::Info, "已经处于去广告状态了"));
    EXPECT_EQ(native->CallCount("setRemoveAdsStatic"), 0);
}

TEST_F(AdsManagerTest, PlatformRectMeasuresTopFromTheScreensTopEdge) {
    engine::Screen::SetResolution(1080, 1920);
    AdsManager::IntArray rect = AdsManager::CalculationPlatformRect(
        {engine::Vector2(100, 1900), engine::Vector2(100, 1500), engine::Vector2(700.9f, 1900), engine::Vector2(700, 1500)});
    // The corner with y 1900 lies 1920 - 1900 = 20 below the top edge. The width 700.9 - 100 =
    // 600.9 is cut to 600, and the height is 1900 - 1500 = 400, giving left, top, width, height.
    EXPECT_EQ(rect, (AdsManager::IntArray{100, 20, 600, 400}));
}

TEST_F(AdsManagerTest, FeedAdRootWithoutItsParts) {
    auto root = engine::GameObject::CreateUI("FeedRoot");
    auto picture = engine::GameObject::CreateUI("PictureRect", root->transform());
    picture->AddComponent<engine::UI::Image>();
    // No "FooterRect" child: an error and no widget, instead of a crash.
    EXPECT_EQ(ads()->ShowInformationFlow(root->transform().As<engine::RectTransform>()), -1);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "FooterRect"));
    EXPECT_EQ(native->CallCount("showAdsStatic"), 0);
    auto footer = engine::GameObject::CreateUI("FooterRect", root->transform());
    footer->AddComponent<engine::UI::Image>();
    native->SetAnswer("getAdsStatusStatic", 2);
    native->SetAnswer("showAdsStatic", 7);
    EXPECT_EQ(ads()->ShowInformationFlow(root->transform().As<engine::RectTransform>()), 7);
    // Showing the widget adds a mask under the picture and switches the picture's own image off.
    EXPECT_TRUE(picture->transform()->Find("PictureMask"));
    EXPECT_FALSE(picture->GetComponent<engine::UI::Image>()->enabled());
    // The argument does not choose the widget: the native call receives 7, the id kept from the
    // show, and the kept id then returns to -1.
    ads()->RemoveInformationFlow(5);
    EXPECT_EQ(native->LastCall("removeAdsWidgetStatic")->args[0].Get<int32_t>(), 7);
    EXPECT_EQ(ads()->currInformationFlowId, -1);
}

}  // namespace
}  // namespace GameFrame::testing
