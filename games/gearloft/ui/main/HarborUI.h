#pragma once
// The harbour's windows. HarborOpenUI starts a run once the cooldown is over, or shows the time
// left and offers to end the cooldown by a rewarded video; its open button acts once and never
// while a run is on. HarborEarnUI shows what the last run earned and returns the two bars to
// their size.
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft {
class PortManager;
}

namespace Proj_Gearloft::UI {

class HarborOpenUI : public GameFrame::BaseUI {
public:
    HarborOpenUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::shared_ptr<PortManager> portMgr;
    engine::Ref<engine::GameObject> objHarborOpenArea, btnHarborOpenAd, btnHarborOpen, btnHarborOpenBack, DesBtn,
        textHarborOpenTitle;
    engine::Ref<engine::UI::Text> textHarborOpenValue, textNextFreeTime_H, textNextFreeTime_M, textNextFreeTime_S,
        textHarborOpenAd, textNextFreeTip, textHarborOpen, textProfit1, textProfit2;

    void InitializeComponent() override;
    void Refresh() override {}
    void Dispose() override;
    void CloseBefore() override;

    void btnHarborOpen_Click();
    void btnHarborOpenAd_Click();
    void btnHarborOpenBack_Click();
    void VideoCallBack(const std::string& flag, bool isOver);
    void Port_RefreshPortCDTime(const engine::BoxArray* args);
    void Port_Ready(const engine::BoxArray* args);
    void SetLastTime(int hh, int mm, int ss);
    // The report bucket of a cooldown: 1 below two hours, else 2.
    static int Bucket(float cooldown);
    bool opened() const { return opened_; }

    REFLECT(HarborOpenUI, "Proj_Gearloft.UI.HarborOpenUI", GameFrame::BaseUI)

private:
    void LoadData();
    void CanOpenPort();
    void SetReport();
    void RefreshLanguage();
    void Listen(bool add);
    float Cooldown() const;
    bool listening_ = false;
    bool opened_ = false;
    bool videoPending_ = false;
};

class HarborEarnUI : public GameFrame::BaseUI {
public:
    HarborEarnUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::shared_ptr<PortManager> portMgr;
    engine::Ref<engine::GameObject> objHarborEarnArea, imgHarborEarnIcon, btnHarborEarn, btnHarborEarnBack,
        textHarborEarnTitle;
    engine::Ref<engine::UI::Text> textHarborEarnValue;

    void InitializeComponent() override;
    void Refresh() override;
    void btnHarborEarn_Click();
    void btnHarborEarnBack_Click() { btnHarborEarn_Click(); }
    void CloseBefore() override;

    REFLECT(HarborEarnUI, "Proj_Gearloft.UI.HarborEarnUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI
