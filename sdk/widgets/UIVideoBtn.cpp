/*
 * Drives a rewarded-video button from its table row: the row is loaded on Awake, the click reports
 * and plays, and the result comes back through a callback. Most steps delegate to VideoBtnShared,
 * which works directly on this button's fields, and to VideoBtnReport for analytics. The row
 * pointer may be null, so the entry points test it before they use the row.
 */
#include "sdk/widgets/UIVideoBtn.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/SDKExtension.h"
#include "sdk/widgets/VideoBtnReport.h"
#include "sdk/widgets/VideoBtnShared.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"

namespace GameFrame {

// Of this class's own fields the copy takes the configuration alone. Listeners, row pointer and
// states start at their defaults, so a copy is in Hide and ignores clicks until LoadRow finds its
// row.
UIVideoBtn::UIVideoBtn(const UIVideoBtn& other)
    : engine::UI::Button(other),
      IPLXVideoBtn(other),
      videoID(other.videoID),
      IsCanShowAdsVideo(other.IsCanShowAdsVideo),
      AutoCallBtnShow(other.AutoCallBtnShow) {}

void UIVideoBtn::LoadRow() { VideoBtnShared::LoadRow(videoID, IsCanShowAdsVideo, videoBtnData); }

void UIVideoBtn::Awake() {
    LoadRow();
    VideoBtnShared::HideUnusable(*gameObject(), IsCanShowAdsVideo, videoBtnData);
}

void UIVideoBtn::OnEnable() {
    if (AutoCallBtnShow) VideoBtnShow(true);
    // Condition rows are left out because CheckCanShowVideo sends their create and ready reports
    // itself.
    if (videoBtnData && videoBtnData->showType != BtnShowType::Condition) StartCoroutine(DelayedReadyReport());
}

void UIVideoBtn::Start() {
    if (!IsCanShowAdsVideo || !videoBtnData) {
        gameObject()->SetActive(false);
        return;
    }
    // A Condition row is shown and hidden by CheckCanShowVideo, so it is not bound to the AdsVideo
    // switch as well.
    if (videoBtnData->showType == BtnShowType::Condition) return;
    SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {SelfRef<engine::UI::Button>()});
    PLXSDKManager::Instance()->CheckVideoIsReady();
}

void UIVideoBtn::OnDestroy() {
    BtnOnClick.reset();
    VideoPlayCallBack.reset();
}

engine::Routine UIVideoBtn::DelayedReadyReport() { return VideoBtnShared::ReadyReportAfterASecond(btnReportState); }

void UIVideoBtn::CreateVideoReport() { VideoBtnShared::MarkCreated(btnReportState); }

void UIVideoBtn::VideoIsReadyReport() { VideoBtnShared::MarkReady(btnReportState); }

void UIVideoBtn::SetButtonState(BtnState btnState) {
    // Unlike the 3D button, a button without a row keeps its state.
    if (!videoBtnData) return;
    // SetGay is an empty virtual here; a subclass that wants a grey look overrides it.
    VideoBtnShared::ApplyState(btnstate_, btnReportState, btnState, [this](bool gray) { SetGay(gray); });
}

void UIVideoBtn::VideoBtnShow(bool IsAvailable) {
    if (videoBtnData) VideoBtnReport::Show(*videoBtnData, IsAvailable);
}

void UIVideoBtn::PlayAudio() {
    // An AudioId of -1 means silent. The field's default, 0, is played like other ids.
    if (videoBtnData && videoBtnData->AudioId != -1) {
        UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {videoBtnData->AudioId});
    }
}

bool UIVideoBtn::CheckCanShowVideo() {
    // The interface button reads its row again first; the 3D one uses the row it has.
    LoadRow();
    if (!IsCanShowAdsVideo || !videoBtnData) return false;
    // For SingleShow and MultipleShow rows this is true even with no video ready. For a Condition
    // row the call also shows or hides the object and sets btnstate_.
    return VideoBtnShared::CheckCondition(*gameObject(), *videoBtnData, btnstate_, btnReportState);
}

void UIVideoBtn::ResetVideoBtnData(int32_t id) {
    // An unchanged id returns early, without reading the row again.
    if (!VideoBtnShared::ChangeId(videoID, id)) return;
    LoadRow();
    // This can hide the button but does not show it again when the new row is usable; that is left
    // to the caller.
    if (!IsCanShowAdsVideo || !videoBtnData) gameObject()->SetActive(false);
}

void UIVideoBtn::AddVideoBtnEvent(std::function<void(bool)> listener) {
    VideoBtnShared::AddListener(BtnOnClick, std::move(listener));
}

void UIVideoBtn::AddVideoPlayCallBack(std::function<void(bool)> listener) {
    VideoBtnShared::AddListener(VideoPlayCallBack, std::move(listener));
}

void UIVideoBtn::OnPointerClick(engine::UI::PointerEventData& eventData) {
    if (!videoBtnData) return;
    VideoClickReport();
    PlayAudio();
    // Copies: a listener may drop the events or the button.
    if (std::shared_ptr<VideoBtnEvent> click = BtnOnClick) click->Invoke(btnstate_ == BtnState::Active);
    engine::UI::Button::OnPointerClick(eventData);
    // Checked again because the listeners just called may have changed the state, or swapped the
    // row through ResetVideoBtnData.
    if (btnstate_ != BtnState::Active || !videoBtnData) return;
    VideoBtnReport::Play(*videoBtnData);
    engine::Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) {
        CLog::Error("AdsManager不存在,无法播放视频");
        return;
    }
    // The result can arrive after the button is gone, so the callback holds a Ref and tests it
    // before calling in.
    engine::Ref<UIVideoBtn> self = SelfRef<UIVideoBtn>();
    ads->ShowVide(videoBtnData->videFlag, [self](const std::string& flag, bool success) {
        if (self) self->VideoCallBack(flag, success);
    });
}

void UIVideoBtn::VideoClickReport() {
    // No null test here: OnPointerClick returns before this call when there is no row.
    VideoBtnReport::Click(*videoBtnData);
}

void UIVideoBtn::VideoCallBack(const std::string& /*videFlag*/, bool success) {
    VideoBtnShared::ReportResult(
        videoBtnData, btnReportState, success, [this] { StartCoroutine(DelayedReadyReport()); },
        [this] { ReportVideoPlayOver(); });
    // Listeners hear the result even without a row, since ReportResult then returns without
    // stopping this method.
    if (std::shared_ptr<VideoBtnEvent> played = VideoPlayCallBack) played->Invoke(success);
}

void UIVideoBtn::ReportVideoPlayOver() {
    // The row is known to exist, because ReportResult calls this after its own null test.
    VideoBtnReport::PlayOver(*videoBtnData, [this] { CustomizeReport(); });
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::UIVideoBtn)
