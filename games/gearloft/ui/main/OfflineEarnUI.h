#pragma once
// OfflineEarnUI: shows what the stalls earned while the player was away (arguments: float seconds
// away, big amount). The plain take or a watched video hands the amount to the stalls once, starts
// the coin flight and closes; a later computation while it is open refreshes it in place. When it
// goes and today's sign-in is still open, the sign-in window follows.
#include "engine/numeric/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class OfflineEarnUI : public GameFrame::BaseUI {
public:
    OfflineEarnUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    int32_t OffLineTime = 0;
    engine::BigInteger offlineProfit;
    engine::Ref<engine::GameObject> objOfflineEarnArea, DesBtn, btnGetOfflineEarn, btnOfflineEarnBack, objTime,
        textOfflineEarnTItle;
    engine::Ref<engine::UI::Text> textOfflineEarnRate, textTime_HH, textTime_MM, textTime_SS, textOfflineEarnValue,
        textMaxTime;

    void InitializeComponent() override;
    void Refresh() override;
    void Dispose() override;
    void RefreshData(float time, const engine::BigInteger& profit);
    void btnGetOfflineEarn_Click();
    void btnOfflineEarnBack_Click();
    void VideoCallBack(const std::string& flag, bool isOver);
    // Whether the earnings were handed to the stalls (by either take).
    bool sent() const { return sent_; }

    REFLECT(OfflineEarnUI, "Proj_Gearloft.UI.OfflineEarnUI", GameFrame::BaseUI)

protected:
    void CloseBefore() override;

private:
    void SerReport();
    void LoadEffect(bool isMultiple);
    // Sends the earnings to the stalls; false when they were sent already.
    bool Send(bool multiplied);
    bool sent_ = false;
    bool videoPending_ = false;
    bool disposed_ = false;
    bool closing_ = false;
};

}  // namespace Proj_Gearloft::UI
