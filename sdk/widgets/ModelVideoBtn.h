#pragma once
// ModelVideoBtn: the rewarded-video button of a 3D scene object, pressed through its collider
// (no UI button). Same reports and listeners as UIVideoBtn; it follows readiness through the
// "VideoButtonStatus" message that AdsManager sends with the native status text.
//
//   ball->AddVideoPlayCallBack([this](bool watched) { if (watched) GrantToolBall(); });
//   ball->ClickVideoBtn();   // what a press on the collider does
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "sdk/widgets/BtnReportState.h"
#include "sdk/widgets/VideoBtnData.h"
#include "sdk/widgets/VideoBtnEvent.h"
#include "sdk/bridge/IPLXVideoBtn.h"

namespace GameFrame {

class ModelVideoBtn : public engine::Behaviour, public IPLXVideoBtn {
public:
    ModelVideoBtn() = default;
    ModelVideoBtn(const ModelVideoBtn& other);

    bool UseThisMousDwon = true;
    std::shared_ptr<VideoBtnEvent> BtnOnClick;
    std::shared_ptr<VideoBtnEvent> VideoPlayCallBack;
    VideoBtnData* videoBtnData = nullptr;
    int32_t videoID = 0;
    BtnReportState btnReportState = BtnReportState::None;
    bool IsCanShowAdsVideo = true;
    bool AutoCallBtnShow = true;

    BtnState btnstate() const { return btnstate_; }
    void set_btnstate(BtnState state) { btnstate_ = state; }

    void SetButtonState(BtnState btnState) override;
    void VideoBtnShow(bool IsAvailable) override;
    virtual void CustomizeReport() {}
    virtual void SetGay(bool /*gray*/) {}
    virtual void PlayAudio();

    bool CheckCanShowVideo();
    void ResetVideoBtnData(int32_t id);
    void AddVideoBtnEvent(std::function<void(bool)> listener);
    void AddVideoPlayCallBack(std::function<void(bool)> listener);
    void ClickVideoBtn();
    void VideoButtonStatus(const engine::BoxArray* args);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // The pointer was pressed on the object's collider and released over it.
    void OnMouseUpAsButton() override;

    void VideoCallBack(const std::string& videFlag, bool success);

    REFLECT(ModelVideoBtn, "GameFrame.ModelVideoBtn", void, FIELD(UseThisMousDwon), FIELD(videoID),
            FIELD(IsCanShowAdsVideo), FIELD(AutoCallBtnShow))

private:
    void LoadRow();
    engine::Routine DelayedReadyReport();
    void CreateVideoReport();
    void VideoIsReadyReport();
    void VideoClickReport();
    void ReportVideoPlayOver();
    void Unsubscribe();

    BtnState btnstate_ = BtnState::Hide;
    bool subscribed_ = false;
};

}  // namespace GameFrame
