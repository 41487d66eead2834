/*
 * Runs ads for the games: it decides whether an ad may be shown, passes the request through
 * BridgeCall::Facade to AdsAndroid, and takes in the native layer's answers. A rewarded video is
 * asynchronous: ShowVide starts the VideoRequest coroutine, which stores the callback and calls
 * native, and afterVideo later takes that callback out and runs it. Feed ads are synchronous:
 * ShowInformationFlow measures UI nodes, asks native for a widget and keeps its handle for removal
 * or for a refresh after a screen change. The static methods are mostly thin facades that hold no
 * state.
 */
#include "sdk/services/AdsManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/BridgeCall.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/bridge/Util.h"
#include "sdk/services/AdsAndroid.h"
#include "sdk/services/ReportManager.h"

namespace GameFrame {
namespace {

// The guard blocks new requests for one second; the wait delays an accepted request before it is
// answered or sent. Since the guard is set before the wait begins, it covers the wait as well.
constexpr float kVideoGuardSeconds = 1.0f;
constexpr float kVideoWaitSeconds = 0.2f;

bool SwitchOpen(SDKOpenFunction function) {
    return PLXSDKManager::Instance()->GetSDKOpenFunctionState(function, false);
}

// Arrays are logged by type name only, so the log never shows the rect or colour values
// themselves.
std::string ArrayArgs(const char* name) {
    return BridgeLog::Arg(name, AdsAndroid::ArrayLogText);
}

}  // namespace

// The strings are the names under which the native answers arrive, so renaming a handler must
// leave them unchanged.
AdsManager::AdsManager() {
    OnMessage("afterVideo", &AdsManager::afterVideo);
    OnMessage("setVideoButtonStatus", &AdsManager::setVideoButtonStatus);
}

void AdsManager::Awake() {
    instance_ = SelfRef<AdsManager>();
}

// Clears the shared reference only if it still points here. If another component's Awake has
// replaced it in the meantime, destroying this one must not take that newer instance away.
void AdsManager::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// ---- rewarded video ----

void AdsManager::ShowVide(VideFlag videFlag, VideoCallBack CallBack) {
    ShowVide(static_cast<int32_t>(videFlag), std::move(CallBack));
}

void AdsManager::ShowVide(int32_t videFlag, VideoCallBack CallBack) {
    StartCoroutine(VideoRequest(videFlag, std::move(CallBack)));
}

// Both parameters are taken by value because the coroutine goes on after ShowVide has returned;
// references to the caller's arguments could dangle after the first co_await.
engine::Routine AdsManager::VideoRequest(int32_t videFlag, VideoCallBack CallBack) {
    // Unscaled and real time: pausing the game stops neither the guard nor the wait.
    const float now = engine::Time::unscaledTime();
    // With a request accepted at 10.0 the limit becomes 11.0: one at 10.5 is dropped, one at 11.0
    // passes. A dropped request does not move the limit, so repeated tapping cannot extend the
    // block.
    if (now < ShowVideoInterval) {
        // Dropped by the guard, yet answered: a caller waiting for the result would wait for ever.
        // A frame later, so the answer never arrives inside the caller's own request.
        CLog::LogFrame("视频请求过于频繁,直接返回失败: flag[" + std::to_string(videFlag) + "]");
        co_await engine::NextFrame{};
        if (CallBack) CallBack(std::to_string(videFlag), false);
        co_return;
    }
    // Must come before the wait; otherwise a second request made during those 0.2 seconds would be
    // accepted too.
    ShowVideoInterval = now + kVideoGuardSeconds;
    co_await engine::WaitForSecondsRealtime{kVideoWaitSeconds};
    const std::string flagText = std::to_string(videFlag);
    // This exit and the two after it answer the caller directly and never touch videoPlayAction,
    // so an earlier request still waiting for native keeps its place.
    if (AppSetting::IsVersionPackage) {
        if (CallBack) CallBack(flagText, true);
        co_return;
    }
    // The skip counts as a watched video, but only outside release versions; in a release version
    // JumpVideo is not even read.
    if (!GlobalData::IsReleaseVersion() && GlobalData::JumpVideo()) {
        if (CallBack) CallBack(flagText, true);
        co_return;
    }
    if (PLXSDKManager::IsIgnoreSDK()) {
        // No native layer will answer: a waiting flag would stop real-time timers for good.
        CLog::LogFrame("SDK未接入,视频直接返回失败: flag[" + flagText + "]");
        if (CallBack) CallBack(flagText, false);
        co_return;
    }
    // A later accepted request takes over the pending result; the earlier caller hears failure.
    const std::string earlierFlag = std::exchange(videoPlayFlag_, flagText);
    // The new flag and callback are both in place before the earlier caller is told, so whatever
    // that callback does, it sees the new request as the pending one. An empty earlier callback
    // means nobody was waiting, and the call is skipped.
    if (VideoCallBack earlier = std::exchange(videoPlayAction, std::move(CallBack))) earlier(earlierFlag, false);
    // Set before the native call, because afterVideo clears it: setting it afterwards could
    // overwrite the clearing if the answer came quickly.
    GlobalData::SetIsLookVideo(true);
    ShowVideoStatic(videFlag);
}

// Ends the request that VideoRequest sent. A payload of videoFlag "1" and result "0" runs the
// callback with ("1", true). Any other result, including a missing one or an unreadable payload,
// which both read as empty text, is a failure. The flag handed to the callback is the one in the
// payload, not the stored videoPlayFlag_.
void AdsManager::afterVideo(const std::string& json) {
    GlobalData::SetIsLookVideo(false);
    std::optional<Util::Json> map = Util::DataParse(json);
    const std::string videoFlag = Util::GetText(map, "videoFlag");
    const std::string result = Util::GetText(map, "result");
    engine::Log::Info("解析视频回调：videoFlag[" + videoFlag + "] result[" + result + "] ");
    const bool success = result == "0";
    if (success && IsOpenAdsRepory) {
        if (auto report = PLXSDK::ReportManager::Instance()) report->ReportVideo(videoFlag);
    }
    if (!videoPlayAction) return;
    // One result per accepted request: a repeated answer finds no callback.
    VideoCallBack callBack = std::move(videoPlayAction);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // This happens before the callback runs, so HasPendingVideo is already false inside it and a
    // request started from there finds the slot free.
    videoPlayAction = nullptr;
    callBack(videoFlag, success);
}

// Passes the native button state on in two forms: a ready flag for PLXSDKManager and the raw
// status text as a "VideoButtonStatus" message. Without a ready PLXSDKManager neither is sent.
void AdsManager::setVideoButtonStatus(const std::string& json) {
    const std::string status = Util::GetText(Util::DataParse(json), "status");
    engine::Log::Info("收到插件视频按钮状态：status[" + status + "]");
    engine::Ref<PLXSDKManager> sdk = PLXSDKManager::Instance();
    if (!sdk || !sdk->IsInstance()) return;
    // Only status "2" together with an open DesignMode switch counts as ready. With the switch
    // closed, status "2" gives false here, while listeners to the message still receive "2".
    const bool ready = status == "2" && sdk->GetSDKOpenFunctionState(SDKOpenFunction::DesignMode, false);
    if (AppSetting::IsVersionPackage) return;
    sdk->ChangeVideoBtnState(ready);
    MsgDispatcher::SendMessage("VideoButtonStatus", engine::BoxArray{status});
}

// In a version package the answer is true without asking native, matching VideoRequest, which
// reports success there without showing a video.
bool AdsManager::IsCanShowVideo() {
    return AppSetting::IsVersionPackage || IsShowVideoStatic();
}

// Stricter than IsCanShowVideo: the DesignMode switch must be open as well, and while it is closed
// native is not asked at all.
bool AdsManager::isVideoReady() {
    if (AppSetting::IsVersionPackage) return true;
    return SwitchOpen(SDKOpenFunction::DesignMode) && IsVideoReadyStatic();
}

bool AdsManager::IsShowVideoStatic() {
    return BridgeCall::Facade<bool>("isShowVideoStatic", "", [] { return AdsAndroid::IsShowVideoStatic(); });
}

bool AdsManager::IsVideoReadyStatic() {
    return BridgeCall::Facade<bool>("isVideoReadyStatic", "", [] { return AdsAndroid::IsVideoReadyStatic(); });
}

void AdsManager::ShowVideoStatic(int32_t flag) {
    BridgeCall::Facade<void>("showVideoStatic", " " + BridgeLog::Arg("flag", flag),
                             [flag] { AdsAndroid::ShowVideoStatic(flag); });
}

// ---- interstitial and banner ----

void AdsManager::ShowInterst() {
    if (IsOpenRemoveAds()) return;
    const int32_t runTime = SDKToolManager::GetDurationTimeStatic();
    // With FirstInterstTimes at 60, a run time of 45 shows nothing and 60 shows the ad. The
    // default of 0 lets the first call through.
    const bool show = static_cast<float>(runTime) >= FirstInterstTimes;
    CLog::LogFrame(engine::cs::Format("App运行时长为[{0}],设置的插屏第一次显示时间为[{1}] 是否显示插屏[{2}]", runTime,
                                      FirstInterstTimes, show));
    if (show) ShowInterstitialStatic(GameName);
}

// The lambda holds game by reference, so it must not be kept beyond this call.
void AdsManager::ShowInterstitialStatic(const std::string& game) {
    BridgeCall::Facade<void>("showInterstitialStatic", BridgeLog::Arg("game", game),
                             [&game] { AdsAndroid::ShowInterstitialStatic(game); });
}

// The remove-ads check lives here and not in the ShowBannerStatic overloads; calling those
// directly bypasses it.
void AdsManager::ShowBanner(int32_t Pos, bool filterHighMemorySDK) {
    if (IsOpenRemoveAds()) return;
    ShowBannerStatic(Pos, filterHighMemorySDK);
}

void AdsManager::ShowBannerStatic(int32_t pos) {
    BridgeCall::Facade<void>("showBannerStatic", BridgeLog::Arg("pos", pos),
                             [pos] { AdsAndroid::ShowBannerStatic(pos); });
}

void AdsManager::ShowBannerStatic(int32_t pos, bool filterHighMemorySDK) {
    BridgeCall::Facade<void>("showBannerStatic",
                             BridgeLog::Arg("pos", pos) + BridgeLog::Arg("filterHighMemorySDK", filterHighMemorySDK),
                             [pos, filterHighMemorySDK] { AdsAndroid::ShowBannerStatic(pos, filterHighMemorySDK); });
}

void AdsManager::HideBanner() {
    HideBannerStatic();
}

void AdsManager::HideBannerStatic() {
    BridgeCall::Facade<void>("hideBannerStatic", "", [] { AdsAndroid::HideBannerStatic(); });
}

// ---- remove-ads ----

bool AdsManager::IsOpenRemoveAds() {
    return BridgeCall::Facade<bool>("isOpenRemoveAds", "", [] { return AdsAndroid::IsOpenRemoveAds(); });
}

int32_t AdsManager::GetRemoveAdsState() {
    return BridgeCall::Facade<int32_t>("getRemoveAdsState", "", [] { return AdsAndroid::GetRemoveAdsState(); });
}

void AdsManager::SetRemoveAdsStatic() {
    BridgeCall::Facade<void>("setRemoveAdsStatic", "", [] { AdsAndroid::SetRemoveAdsStatic(); });
}

// State 1 is taken as already on, so the native setter is not called a second time.
void AdsManager::SetRemoveAds_M() {
    if (GetRemoveAdsState() == 1) {
        CLog::LogFrame("已经处于去广告状态了");
        return;
    }
    SetRemoveAdsStatic();
}

void AdsManager::SetRestoreAdsStatic() {
    BridgeCall::Facade<void>("setRestoreAdsStatic", "", [] { AdsAndroid::SetRestoreAdsStatic(); });
}

// ---- native feed ads ----

void AdsManager::SetInformationFlowUIColor(int32_t titleColorR, int32_t titleColorG, int32_t titleColorB,
                                           int32_t actionBackgroundColorR, int32_t actionBackgroundColorG,
                                           int32_t actionBackgroundColorB, int32_t actionColorR, int32_t actionColorG,
                                           int32_t actionColorB) {
    // Only stores the colours, each as red, green, blue. ShowInformationFlow reads them when it
    // requests a widget, so a feed ad already on screen is unaffected until it is shown again.
    TitleColor = {titleColorR, titleColorG, titleColorB};
    ActionBackgroundColor = {actionBackgroundColorR, actionBackgroundColorG, actionBackgroundColorB};
    ActionColor = {actionColorR, actionColorG, actionColorB};
}

// Turns y-up screen points into a top-left based rect. On a screen 1920 high, top-left (100,
// 1800), bottom-left (100, 1500) and top-right (700, 1800) give left 100, top 1920 - 1800 = 120,
// width 600, height 300. The casts drop fractions, and the fourth point is not needed.
AdsManager::IntArray AdsManager::CalculationPlatformRect(const std::array<engine::Vector2, 4>& points) {
    const engine::Vector2& topLeft = points[0];
    const engine::Vector2& bottomLeft = points[1];
    const engine::Vector2& topRight = points[2];
    return {static_cast<int32_t>(topLeft.x), static_cast<int32_t>(static_cast<float>(engine::Screen::height()) - topLeft.y),
            static_cast<int32_t>(topRight.x - topLeft.x), static_cast<int32_t>(topLeft.y - bottomLeft.y)};
}

AdsManager::IntArray AdsManager::ScreenRectOf(const engine::Ref<engine::RectTransform>& rect) const {
    return CalculationPlatformRect(UIExtension::GetRect4ScreenPointPoint(rect));
}

// Prepares the placeholder nodes under root to suit the ad status, then asks native to draw the ad
// over their screen area. The nodes must be laid out already, since their current screen positions
// are what native receives.
int32_t AdsManager::ShowInformationFlow(const engine::Ref<engine::RectTransform>& root) {
    if (!root) {
        CLog::Error("InformationFlow====信息流根节点为空");
        return -1;
    }
    // Remembered so that RefreshInformationFlow can show the ad again at the same node.
    LstInformationFlowRoot = root;
    engine::Ref<engine::Transform> picture = root->Find("PictureRect");
    engine::Ref<engine::Transform> footer = root->Find("FooterRect");
    engine::Ref<engine::UI::Image> pictureImage =
        picture ? picture->gameObject()->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    engine::Ref<engine::UI::Image> footerImage =
        footer ? footer->gameObject()->GetComponent<engine::UI::Image>() : engine::Ref<engine::UI::Image>();
    if (!pictureImage || !footerImage) {
        CLog::Error("InformationFlow====信息流节点缺少PictureRect或FooterRect的图片: " + root->gameObject()->name());
        return -1;
    }
    // The mask is found by name, so repeated calls for one root reuse the child made the first
    // time instead of stacking new ones.
    engine::Ref<engine::Transform> mask = picture->Find("PictureMask");
    if (!mask) {
        engine::Ref<engine::GameObject> maskObject = engine::GameObject::CreateUI("PictureMask", picture);
        maskObject->GetOrAddComponent<engine::UI::Image>();
        if (auto rect = maskObject->transform().As<engine::RectTransform>()) {
            rect->SetLocalScale(engine::Vector3(1, 1, 1));
            // Anchors from 0 to 1 with zero offsets stretch the mask over the whole picture, and
            // it follows when the picture is resized.
            rect->SetAnchorMin(engine::Vector2(0, 0));
            rect->SetAnchorMax(engine::Vector2(1, 1));
            rect->SetOffsetMin(engine::Vector2(0, 0));
            rect->SetOffsetMax(engine::Vector2(0, 0));
        }
        mask = maskObject->transform();
    } else {
        mask->gameObject()->GetOrAddComponent<engine::UI::Image>();
    }
    // The text is hidden through its alpha alone, which keeps its colour; status 3 below sets the
    // alpha back to 1.
    engine::Ref<engine::UI::Text> text = picture->gameObject()->GetComponentInChildren<engine::UI::Text>(true);
    if (text) {
        engine::Color color = text->color();
        color.a = 0.0f;
        text->SetColor(color);
    }
    int32_t status = GetAdsStatusStatic(InformationFlowscene, InformationFlowID);
    // Remove-ads overrides whatever native reported: status 0 leads to the branch that restores
    // the plain picture and returns -1.
    if (IsOpenRemoveAds()) status = 0;
    CLog::LogFrame("信息流状态=====" + std::to_string(status));
    // Status 0 shows the picture alone and requests no ad; 1 shows the mask; 2 the mask and
    // footer; 3 the picture, footer and text. Any other value leaves the nodes as they are and
    // still requests the ad. Images are switched off as components, not as objects, because the
    // mask is a child of the picture and has to stay visible without it.
    switch (status) {
        case 0:
            pictureImage->SetEnabled(true);
            mask->gameObject()->SetActive(false);
            footerImage->SetEnabled(false);
            return -1;
        case 1:
            pictureImage->SetEnabled(false);
            mask->gameObject()->SetActive(true);
            footerImage->SetEnabled(false);
            break;
        case 2:
            pictureImage->SetEnabled(false);
            mask->gameObject()->SetActive(true);
            footerImage->SetEnabled(true);
            break;
        case 3:
            pictureImage->SetEnabled(true);
            mask->gameObject()->SetActive(false);
            footerImage->SetEnabled(true);
            if (text) {
                engine::Color color = text->color();
                color.a = 1.0f;
                text->SetColor(color);
            }
            break;
        default:
            break;
    }
    IntArray rootRect = ScreenRectOf(root);
    CLog::LogFrame(engine::cs::Format("InformationFlow====left:{0} top:{1} width:{2} height:{3}", rootRect[0],
                                      rootRect[1], rootRect[2], rootRect[3]));
    IntArray pictureRect = ScreenRectOf(pictureImage->transform().As<engine::RectTransform>());
    IntArray footerRect = ScreenRectOf(footerImage->transform().As<engine::RectTransform>());
    // Picture and footer are sent relative to the root: with the root at left 100, top 120, a
    // picture at 130, 150 becomes 30, 30. Widths and heights stay as measured. The root itself
    // keeps its screen position, so it must not be changed before these four lines.
    pictureRect[0] -= rootRect[0];
    pictureRect[1] -= rootRect[1];
    footerRect[0] -= rootRect[0];
    footerRect[1] -= rootRect[1];
    const IntArray title(TitleColor.begin(), TitleColor.end());
    const IntArray background(ActionBackgroundColor.begin(), ActionBackgroundColor.end());
    const IntArray action(ActionColor.begin(), ActionColor.end());
    currInformationFlowId = ShowAdsStatic(InformationFlowscene, InformationFlowID, rootRect, pictureRect, footerRect,
                                          title, background, action);
    return currInformationFlowId;
}

void AdsManager::RemoveInformationFlow(int32_t id) {
    // A negative id is what ShowInformationFlow returns when nothing was shown, so callers can
    // pass its result here unchecked.
    if (id < 0) return;
    CLog::LogFrame("InformationFlow====移除信息流[" + std::to_string(currInformationFlowId) + "]");
    RemoveAdsWidgetStatic(currInformationFlowId);
    // Marks that no widget is shown, which makes a later screen change end early in
    // RefreshInformationFlow.
    currInformationFlowId = -1;
}

void AdsManager::NotifyScreenSizeChanged() {
    StartCoroutine(RefreshInformationFlow());
}

// A native widget keeps the rect it was given, so after a size change it is removed and requested
// anew with freshly measured rects. The new handle may differ from the one the first caller
// received; currInformationFlowId holds the current one.
engine::Routine AdsManager::RefreshInformationFlow() {
    if (currInformationFlowId < 0 || !LstInformationFlowRoot) {
        CLog::LogFrame("InformationFlow====信息流还没有显示，不用处理分辨率变化导致信息流错位问题");
        co_return;
    }
    co_await engine::WaitForSeconds{0.2f};
    CLog::LogFrame(engine::cs::Format(
        "InformationFlow====屏幕分辨率发生变化,关闭信息流。重新打开一次 Screen.height[{0}] Screen.width[{1}]",
        engine::Screen::height(), engine::Screen::width()));
    RemoveInformationFlow(currInformationFlowId);
    // The root is tested again because it may have changed during the wait.
    if (LstInformationFlowRoot) ShowInformationFlow(LstInformationFlowRoot);
}

int32_t AdsManager::GetAdsStatusStatic(int32_t scene, int32_t id) {
    return BridgeCall::Facade<int32_t>("getAdsStatusStatic", BridgeLog::Arg("scene", scene) + BridgeLog::Arg("id", id),
                                       [scene, id] { return AdsAndroid::GetAdsStatusStatic(scene, id); });
}

int32_t AdsManager::ShowAdsStatic(int32_t scene, int32_t id, const IntArray& rootRect, const IntArray& pictureRect,
                                  const IntArray& footerRect, const IntArray& titleColor,
                                  const IntArray& actionBackgroundColor, const IntArray& actionColor) {
    const std::string args = BridgeLog::Arg("scene", scene) + BridgeLog::Arg("id", id) + ArrayArgs("rootRect") +
                             ArrayArgs("pictureRect") + ArrayArgs("footerRect") + ArrayArgs("titleColor") +
                             ArrayArgs("actionBackgroundColor") + ArrayArgs("actionColor");
    // Captures everything by reference to avoid copying six vectors, so the lambda may only run
    // while this call is in progress.
    return BridgeCall::Facade<int32_t>("showAdsStatic", args, [&] {
        return AdsAndroid::ShowAdsStatic(scene, id, rootRect, pictureRect, footerRect, titleColor,
                                         actionBackgroundColor, actionColor);
    });
}

void AdsManager::RemoveAdsWidgetStatic(int32_t index) {
    BridgeCall::Facade<void>("removeAdsWidgetStatic", BridgeLog::Arg("index", index),
                             [index] { AdsAndroid::RemoveAdsWidgetStatic(index); });
}

void AdsManager::SetAdsVisibleStatic(int32_t index, bool visible) {
    BridgeCall::Facade<void>("setAdsVisibleStatic", BridgeLog::Arg("index", index) + BridgeLog::Arg("visible", visible),
                             [index, visible] { AdsAndroid::SetAdsVisibleStatic(index, visible); });
}

}  // namespace GameFrame

// The instance reference is static and outlives any single component, so it needs a reset of its
// own. The line stands outside the namespace, hence the full name.
ENGINE_RESET_WITH_ENGINE(GameFrame::AdsManager::ResetForTests)
