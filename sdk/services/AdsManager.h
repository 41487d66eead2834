#pragma once
// AdsManager: the one door through which the games show ads: rewarded videos, interstitials,
// the banner, native feed ads ("InformationFlow") and the remove-ads state. A component of the
// "PLXSDKManager" object, so the native layer's afterVideo and setVideoButtonStatus answers
// reach it. Facade calls log "调用代理层…" and give false / 0 while the SDK is ignored.
//
//   AdsManager::Instance()->ShowVide(VideFlag::Flag1, [](const std::string& flag, bool watched) {
//       if (watched) GrantReward();
//   });
//
// Each accepted video request gets exactly one result: the callback is taken when the result
// arrives, so a repeated afterVideo rewards nothing more.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/android/MessageReceiver.h"
#include "sdk/bridge/VideFlag.h"

namespace GameFrame {

class AdsManager : public engine::Behaviour, public engine::MessageReceiver {
public:
    using VideoCallBack = std::function<void(const std::string& videoFlag, bool success)>;
    using IntArray = std::vector<int32_t>;

    AdsManager();

    // Placement name of interstitials; "<game>,<mode>" once a game mode starts.
    std::string GameName = "SDKTest";
    // Whether a finished video is reported to analytics.
    bool IsOpenAdsRepory = false;
    float FirstInterstTimes = 0.0f;
    // Unscaled time before which a new video request is dropped.
    float ShowVideoInterval = 0.0f;
    std::array<int32_t, 3> TitleColor{0, 0, 0};
    std::array<int32_t, 3> ActionBackgroundColor{0, 0, 0};
    std::array<int32_t, 3> ActionColor{0, 0, 0};
    int32_t InformationFlowscene = 2;
    int32_t InformationFlowID = 99;
    int32_t currInformationFlowId = -1;
    engine::Ref<engine::RectTransform> LstInformationFlowRoot;

    // None while the component does not exist.
    static engine::Ref<AdsManager> Instance() { return instance_; }

    void Awake() override;
    void OnDestroy() override;

    // Rewarded video.
    void ShowVide(VideFlag videFlag, VideoCallBack CallBack);
    void ShowVide(int32_t videFlag, VideoCallBack CallBack);
    void afterVideo(const std::string& json);
    void setVideoButtonStatus(const std::string& json);
    static bool IsCanShowVideo();
    static bool isVideoReady();
    static bool IsShowVideoStatic();
    static bool IsVideoReadyStatic();
    static void ShowVideoStatic(int32_t flag);
    // Whether a video request waits for its result.
    bool HasPendingVideo() const { return static_cast<bool>(videoPlayAction); }

    // Interstitial and banner.
    void SetFirstInterstTimes(float seconds) { FirstInterstTimes = seconds; }
    void ShowInterst();
    static void ShowInterstitialStatic(const std::string& game);
    static void ShowBanner(int32_t Pos = 1, bool filterHighMemorySDK = true);
    static void ShowBannerStatic(int32_t pos);
    static void ShowBannerStatic(int32_t pos, bool filterHighMemorySDK);
    static void HideBanner();
    static void HideBannerStatic();

    // Remove-ads.
    static bool IsOpenRemoveAds();
    static int32_t GetRemoveAdsState();
    static void SetRemoveAdsStatic();
    static void SetRemoveAds_M();
    static void SetRestoreAdsStatic();

    // Native feed ads.
    void SetInformationFlowUIColor(int32_t titleColorR, int32_t titleColorG, int32_t titleColorB,
                                   int32_t actionBackgroundColorR, int32_t actionBackgroundColorG,
                                   int32_t actionBackgroundColorB, int32_t actionColorR, int32_t actionColorG,
                                   int32_t actionColorB);
    // The widget handle, or -1 when none is shown (remove-ads on, status 0, a root without its
    // "PictureRect" / "FooterRect" children).
    int32_t ShowInformationFlow(const engine::Ref<engine::RectTransform>& root);
    void RemoveInformationFlow(int32_t id);
    void NotifyScreenSizeChanged();
    static int32_t GetAdsStatusStatic(int32_t scene, int32_t id);
    static int32_t ShowAdsStatic(int32_t scene, int32_t id, const IntArray& rootRect, const IntArray& pictureRect,
                                 const IntArray& footerRect, const IntArray& titleColor,
                                 const IntArray& actionBackgroundColor, const IntArray& actionColor);
    static void RemoveAdsWidgetStatic(int32_t index);
    static void SetAdsVisibleStatic(int32_t index, bool visible);
    // [left, top, width, height] with top measured from the screen's top edge; points are
    // top-left, bottom-left, top-right, bottom-right in screen pixels (y up).
    static IntArray CalculationPlatformRect(const std::array<engine::Vector2, 4>& points);

    static void ResetForTests() { instance_ = nullptr; }

private:
    engine::Routine VideoRequest(int32_t videFlag, VideoCallBack CallBack);
    engine::Routine RefreshInformationFlow();
    IntArray ScreenRectOf(const engine::Ref<engine::RectTransform>& rect) const;

    static inline engine::Ref<AdsManager> instance_;
    VideoCallBack videoPlayAction;
    // The flag of the pending request, for its answer when a later request takes over.
    std::string videoPlayFlag_;
};

}  // namespace GameFrame
