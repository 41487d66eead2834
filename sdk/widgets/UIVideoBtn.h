#pragma once
// UIVideoBtn: a rewarded-video button configured by a row of the video-button table. It
// follows video readiness (greyed out while no video is ready), sends the video reports and
// starts the video through AdsManager; listeners hear every click (with whether a video can
// play) and every video result (true only when watched to the end).
//
//   btnVideo->AddVideoPlayCallBack([this](bool watched) { if (watched) GrantDouble(); });
//   if (btnVideo->CheckCanShowVideo()) { ... }   // Condition rows: shown only while ready
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "sdk/widgets/BtnReportState.h"
#include "sdk/widgets/VideoBtnData.h"
#include "sdk/widgets/VideoBtnEvent.h"
#include "sdk/bridge/IPLXVideoBtn.h"

namespace GameFrame {

class UIVideoBtn : public engine::UI::Button, public IPLXVideoBtn {
public:
    UIVideoBtn() = default;
    UIVideoBtn(const UIVideoBtn& other);

    std::shared_ptr<VideoBtnEvent> BtnOnClick;
    std::shared_ptr<VideoBtnEvent> VideoPlayCallBack;
    int32_t videoID = 0;
    VideoBtnData* videoBtnData = nullptr;
    BtnReportState btnReportState = BtnReportState::None;
    bool IsCanShowAdsVideo = true;
    bool AutoCallBtnShow = true;

    BtnState btnstate() const { return btnstate_; }
    void set_btnstate(BtnState state) { btnstate_ = state; }

    void SetButtonState(BtnState btnState) override;
    void VideoBtnShow(bool IsAvailable) override;
    virtual void SetGay(bool /*gray*/) {}
    virtual void PlayAudio();
    virtual void CustomizeReport() {}

    bool CheckCanShowVideo();
    void ResetVideoBtnData(int32_t id);
    void AddVideoBtnEvent(std::function<void(bool)> listener);
    void AddVideoPlayCallBack(std::function<void(bool)> listener);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnPointerClick(engine::UI::PointerEventData& eventData) override;

    // The video's result (also what AdsManager calls back).
    void VideoCallBack(const std::string& videFlag, bool success);

    REFLECT(UIVideoBtn, "GameFrame.UIVideoBtn", engine::UI::Button, FIELD(videoID), FIELD(IsCanShowAdsVideo),
            FIELD(AutoCallBtnShow))

private:
    void LoadRow();
    engine::Routine DelayedReadyReport();
    void CreateVideoReport();
    void VideoIsReadyReport();
    void VideoClickReport();
    void ReportVideoPlayOver();

    BtnState btnstate_ = BtnState::Hide;
};

}  // namespace GameFrame
