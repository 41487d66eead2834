/*
 * Drives a video button from its configuration row. Awake loads the row for videoID, Start
 * subscribes to the readiness message and sets the first state, and later messages keep btnstate_
 * current. A click is reported and passed to the click listeners, and only an Active button goes
 * on to ask AdsManager for the video. The result returns through VideoCallBack, which reports it
 * and then tells the play listeners. Without a row, or with IsCanShowAdsVideo off, clicks are
 * ignored.
 */
#include "sdk/widgets/ModelVideoBtn.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "sdk/widgets/VideoBtnReport.h"
#include "sdk/widgets/VideoBtnShared.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "sdk/services/AdsManager.h"

namespace GameFrame {

// Copies the settings only. Listeners, row pointer, button state and the subscription flag start
// fresh, so a clone loads its own row in Awake and subscribes for itself.
ModelVideoBtn::ModelVideoBtn(const ModelVideoBtn& other)
    : engine::Behaviour(other),
      IPLXVideoBtn(other),
      UseThisMousDwon(other.UseThisMousDwon),
      videoID(other.videoID),
      IsCanShowAdsVideo(other.IsCanShowAdsVideo),
      AutoCallBtnShow(other.AutoCallBtnShow) {}

void ModelVideoBtn::LoadRow() { VideoBtnShared::LoadRow(videoID, IsCanShowAdsVideo, videoBtnData); }

void ModelVideoBtn::Awake() {
    LoadRow();
    VideoBtnShared::HideUnusable(*gameObject(), IsCanShowAdsVideo, videoBtnData);
}

void ModelVideoBtn::OnEnable() {
    if (AutoCallBtnShow) VideoBtnShow(true);
    if (videoBtnData && videoBtnData->showType != BtnShowType::Condition) StartCoroutine(DelayedReadyReport());
}

void ModelVideoBtn::Start() {
    if (!IsCanShowAdsVideo || !videoBtnData) {
        gameObject()->SetActive(false);
        return;
    }
    // Condition buttons don't follow the readiness message; their state is worked out in
    // CheckCanShowVideo.
    if (videoBtnData->showType == BtnShowType::Condition) return;
    if (!subscribed_) {
        MsgDispatcher::AddEventListener("VideoButtonStatus",
                                        MsgDispatcher::EventHandler(SelfRef<ModelVideoBtn>(), &ModelVideoBtn::VideoButtonStatus));
        subscribed_ = true;
    }
    // Asks for readiness directly, since a status sent before the subscription was not heard here.
    SetButtonState(SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady, true) ? BtnState::Active
                                                                               : BtnState::ActiveNotClick);
}

void ModelVideoBtn::Unsubscribe() {
    if (!subscribed_) return;
    // The flag makes a second call do nothing, which matters because both OnDestroy and
    // VideoButtonStatus can end the subscription.
    subscribed_ = false;
    MsgDispatcher::RemoveEventListener("VideoButtonStatus",
                                       MsgDispatcher::EventHandler(SelfRef<ModelVideoBtn>(), &ModelVideoBtn::VideoButtonStatus));
}

void ModelVideoBtn::OnDestroy() {
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
    Unsubscribe();
}

engine::Routine ModelVideoBtn::DelayedReadyReport() { return VideoBtnShared::ReadyReportAfterASecond(btnReportState); }

void ModelVideoBtn::CreateVideoReport() { VideoBtnShared::MarkCreated(btnReportState); }

void ModelVideoBtn::VideoIsReadyReport() { VideoBtnShared::MarkReady(btnReportState); }

void ModelVideoBtn::SetButtonState(BtnState btnState) {
    // SetGay is virtual and passed in as a callback, so a subclass decides how the grey look is
    // drawn.
    VideoBtnShared::ApplyState(btnstate_, btnReportState, btnState, [this](bool gray) { SetGay(gray); });
}

void ModelVideoBtn::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

void ModelVideoBtn::PlayAudio() {
    if (videoBtnData) UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {videoBtnData->AudioId});
}

bool ModelVideoBtn::CheckCanShowVideo() {
    if (!IsCanShowAdsVideo || !videoBtnData) return false;
    return VideoBtnShared::CheckCondition(*gameObject(), *videoBtnData, btnstate_, btnReportState);
}

void ModelVideoBtn::ResetVideoBtnData(int32_t id) {
    // When ChangeId refuses the id, the current row and visibility stay as they are.
    if (!VideoBtnShared::ChangeId(videoID, id)) return;
    LoadRow();
    if (!IsCanShowAdsVideo || !videoBtnData) gameObject()->SetActive(false);
}

void ModelVideoBtn::AddVideoBtnEvent(std::function<void(bool)> listener) {
    VideoBtnShared::AddListener(BtnOnClick, std::move(listener));
}

void ModelVideoBtn::AddVideoPlayCallBack(std::function<void(bool)> listener) {
    VideoBtnShared::AddListener(VideoPlayCallBack, std::move(listener));
}

void ModelVideoBtn::OnMouseUpAsButton() {
    if (!UseThisMousDwon) return;
    engine::Log::Info("点击OnMouseDown");
    ClickVideoBtn();
}

void ModelVideoBtn::ClickVideoBtn() {
    if (!IsCanShowAdsVideo || !videoBtnData) return;
    VideoBtnReport::Click(*videoBtnData);
    PlayAudio();
    // The local shared pointer keeps the event alive even if a listener drops BtnOnClick during
    // the call. Listeners hear about clicks in other states too: in ActiveNotClick they get false
    // and no video follows.
    if (std::shared_ptr<VideoBtnEvent> click = BtnOnClick) click->Invoke(btnstate_ == BtnState::Active);
    // Tested after the listeners ran, because they may have changed the state or the row.
    if (btnstate_ != BtnState::Active || !videoBtnData) return;
    VideoBtnReport::Play(*videoBtnData);
    engine::Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) {
        CLog::Error("AdsManager不存在,无法播放视频");
        return;
    }
    // The callback holds a reference and tests it, so a result that arrives after the button is
    // gone is dropped.
    engine::Ref<ModelVideoBtn> self = SelfRef<ModelVideoBtn>();
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string& flag, bool success) {
        if (self) self->VideoCallBack(flag, success);
    });
}

void ModelVideoBtn::VideoButtonStatus(const engine::BoxArray* args) {
    if (!gameObject()) {
        Unsubscribe();
        return;
    }
    if (!args || args->empty()) return;
    // An argument that is not a string becomes an empty text, which matches no status and leaves
    // the state unchanged.
    const std::string status = (*args)[0].Is<std::string>() ? (*args)[0].Get<std::string>() : std::string();
    if (status == "0") {
        btnstate_ = BtnState::Hide;
    } else if (status == "1") {
        // Sets the state and greys the button directly, while "2" goes through SetButtonState and
        // so through the shared state handling.
        btnstate_ = BtnState::ActiveNotClick;
        SetGay(true);
    } else if (status == "2") {
        SetButtonState(BtnState::Active);
    }
}

void ModelVideoBtn::VideoCallBack(const std::string& /*videFlag*/, bool success) {
    // The shared code gets both follow-ups as callbacks: the delayed readiness report and the
    // play-over report.
    VideoBtnShared::ReportResult(
        videoBtnData, btnReportState, success, [this] { StartCoroutine(DelayedReadyReport()); },
        [this] { ReportVideoPlayOver(); });
    // Listeners run after the reports and hear failures as well, so they must check the flag
    // before giving a reward.
    if (std::shared_ptr<VideoBtnEvent> played = VideoPlayCallBack) played->Invoke(success);
}

void ModelVideoBtn::ReportVideoPlayOver() {
    VideoBtnReport::PlayOver(*videoBtnData, [this] { CustomizeReport(); });
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ModelVideoBtn)
