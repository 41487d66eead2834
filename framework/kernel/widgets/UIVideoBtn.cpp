/*
 * Runs a button that plays an advertising video and reports the stages of its life. LoadRow
 * fetches the feature switch and the row for videoID, and most of the work is skipped while that
 * row is missing. Buttons of show type Condition are hidden in Awake and shown by
 * CheckCanShowVideo once the ready switch is open; the others report themselves one second after
 * being enabled. A click reports, plays the sound, tells the listeners and, in the Active state,
 * starts the video, whose result returns through VideoCallBack.
 */
#include "framework/kernel/widgets/UIVideoBtn.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/widgets/SDKExtension.h"
#include "framework/kernel/widgets/VideoBtnManager.h"
#include "framework/kernel/widgets/VideoBtnReport.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"

namespace GameFrame {

// Beyond what the two bases copy, only the id and the two switches are carried over; the row is
// fetched again by LoadRow in Awake.
UIVideoBtn::UIVideoBtn(const UIVideoBtn& other)
    : engine::UI::Button(other),
      IPLXVideoBtn(other),
      videoID(other.videoID),
      IsCanShowAdsVideo(other.IsCanShowAdsVideo),
      AutoCallBtnShow(other.AutoCallBtnShow) {}

void UIVideoBtn::LoadRow() {
    IsCanShowAdsVideo = SDKExtension::IsOpen(SDKOpenFunction::AdsVideo);
    videoBtnData = VideoBtnManager::GetVideoBtnData(videoID);
}

void UIVideoBtn::Awake() {
    LoadRow();
    if (!IsCanShowAdsVideo || !videoBtnData || videoBtnData->showType == BtnShowType::Condition) {
        gameObject()->SetActive(false);
    }
}

void UIVideoBtn::OnEnable() {
    if (AutoCallBtnShow) VideoBtnShow(true);
    // Condition buttons are left out because CheckCanShowVideo sends their reports itself.
    if (videoBtnData && videoBtnData->showType != BtnShowType::Condition) StartCoroutine(DelayedReadyReport());
}

void UIVideoBtn::Start() {
    if (!IsCanShowAdsVideo || !videoBtnData) {
        gameObject()->SetActive(false);
        return;
    }
    if (videoBtnData->showType == BtnShowType::Condition) return;
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {SelfRef<engine::UI::Button>()});
    PLXSDKManager::Instance()->CheckVideoIsReady();
}

void UIVideoBtn::OnDestroy() {
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
}

engine::Routine UIVideoBtn::DelayedReadyReport() {
    co_await engine::WaitForSeconds{1.0f};
    CreateVideoReport();
    if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) VideoIsReadyReport();
}

void UIVideoBtn::CreateVideoReport() {
    VideoBtnReport::Track(1);
    btnReportState = BtnReportState::Create;
}

void UIVideoBtn::VideoIsReadyReport() {
    VideoBtnReport::Track(2);
    btnReportState = BtnReportState::Ready;
}

void UIVideoBtn::SetButtonState(BtnState btnState) {
    if (!videoBtnData) return;
    btnstate_ = btnState;
    if (btnState == BtnState::Active) {
        SetGay(false);
        // Only a button still in Create reports ready here; the report moves it to Ready, so
        // setting Active again sends nothing more.
        if (btnReportState == BtnReportState::Create) VideoIsReadyReport();
    } else if (btnState == BtnState::ActiveNotClick) {
        SetGay(true);
    }
}

void UIVideoBtn::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

void UIVideoBtn::PlayAudio() {
    if (videoBtnData && videoBtnData->AudioId != -1) {
        UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {videoBtnData->AudioId});
    }
}

bool UIVideoBtn::CheckCanShowVideo() {
    // The switch and the row are read again, as either may have changed since Awake.
    LoadRow();
    if (!IsCanShowAdsVideo || !videoBtnData) return false;
    if (videoBtnData->showType != BtnShowType::Condition) return true;
    CreateVideoReport();
    const bool ready = SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true);
    // This is where a Condition button, hidden since Awake, becomes visible; when not ready it is
    // hidden again and left unclickable for video.
    gameObject()->SetActive(ready);
    btnstate_ = ready ? BtnState::Active : BtnState::ActiveNotClick;
    if (!ready) return false;
    VideoIsReadyReport();
    return true;
}

void UIVideoBtn::ResetVideoBtnData(int32_t id) {
    if (id == videoID) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + std::to_string(id) + "]");
        return;
    }
    videoID = id;
    LoadRow();
    if (!IsCanShowAdsVideo || !videoBtnData) gameObject()->SetActive(false);
}

void UIVideoBtn::AddVideoBtnEvent(std::function<void(bool)> listener) {
    if (!BtnOnClick) BtnOnClick = std::make_shared<VideoBtnEvent>();
    *BtnOnClick += std::move(listener);
}

void UIVideoBtn::AddVideoPlayCallBack(std::function<void(bool)> listener) {
    if (!VideoPlayCallBack) VideoPlayCallBack = std::make_shared<VideoBtnEvent>();
    *VideoPlayCallBack += std::move(listener);
}

void UIVideoBtn::OnPointerClick(engine::UI::PointerEventData& eventData) {
    if (!videoBtnData) return;
    VideoClickReport();
    PlayAudio();
    // Copies: a listener may drop the events or the button.
    if (std::shared_ptr<VideoBtnEvent> click = BtnOnClick) click->Invoke(btnstate_ == BtnState::Active);
    engine::UI::Button::OnPointerClick(eventData);
    // The state is read again after the listeners ran: one that called SetButtonState with another
    // state stops the video here.
    if (btnstate_ != BtnState::Active || !videoBtnData) return;
    VideoBtnReport::Play(*videoBtnData);
    engine::Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) {
        CLog::Error("AdsManager不存在,无法播放视频");
        return;
    }
    // The video may outlast the button, so the callback holds an engine reference and does nothing
    // once the button is gone.
    engine::Ref<UIVideoBtn> self = SelfRef<UIVideoBtn>();
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string& flag, bool success) {
        if (self) self->VideoCallBack(flag, success);
    });
}

void UIVideoBtn::VideoClickReport() {
    // The caller must have checked the row; OnPointerClick does so first.
    VideoBtnReport::Click(*videoBtnData);
}

void UIVideoBtn::VideoCallBack(const std::string& /*videFlag*/, bool success) {
    // A button that can be used repeatedly starts a new reporting round, Create and then Ready,
    // whether the video succeeded or not.
    if (videoBtnData && videoBtnData->showType == BtnShowType::MultipleShow) {
        btnReportState = BtnReportState::None;
        StartCoroutine(DelayedReadyReport());
    }
    if (videoBtnData) {
        if (success) {
            ReportVideoPlayOver();
        } else {
            VideoBtnReport::Fail(*videoBtnData);
        }
    }
    if (std::shared_ptr<VideoBtnEvent> played = VideoPlayCallBack) played->Invoke(success);
}

void UIVideoBtn::ReportVideoPlayOver() {
    VideoBtnReport::PlayOver(*videoBtnData, [this] { CustomizeReport(); });
}

}  // namespace GameFrame
