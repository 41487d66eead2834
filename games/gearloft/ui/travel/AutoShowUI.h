#pragma once
// AutoShowUI: the car show window. It compares the stock now with the stock after the next
// show, follows the cool-down ("CarShowCD", "CarShowCDComplete"), asks the car-show controller
// to hold the show ("HoldCarShowRequest") and offers a video that cuts the cool-down
// ("CarShowCDReduct"). A video press locks the button until its answer; only the first answer
// counts, and it cuts only while the cool-down still runs.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/gearloft/world/carshow/CarShowManager.h"

namespace Proj_Gearloft::UI::MainMenu {

class AutoShowUI : public GameFrame::BaseUI {
public:
    AutoShowUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::None;
        CloseAnim = GameFrame::EUIAnim::None;
    }

    engine::Ref<GameFrame::UILangText> langTimeDown, CDTxt, adCDTxt;
    std::shared_ptr<CarShowManager> carShowMgr;
    int32_t HourCD = 0;
    int32_t inAdTime = 0;
    int32_t outAdTime = 0;
    std::string fuhao = "%";
    std::string reportKey;
    // The format keys of the countdown line and the video line.
    std::string cdKey, adKey;

    engine::Ref<engine::GameObject> objAutoShow;
    engine::Ref<engine::UI::Image> imgCaption, boxImg;
    engine::Ref<engine::UI::Text> textBeforeMarketValue, textBeforeProfitRate, textAfterMarketValue, textAfterProfitRate,
        textTimeDownValue, textCutTimeCount, textCutTimeCountAd, boxCount, textAutoShowTitle;
    engine::Ref<engine::UI::Button> btnTimeCountDown, btnAutoShowBack, btnTimeCountDownWatchAd, DesBtn;

    // A video was asked for and has not answered yet.
    bool videoPending = false;

    void Refresh() override {}
    void CarShowCD(const engine::BoxArray* args = nullptr);
    void CarShowCDComplete(const engine::BoxArray* args = nullptr);
    void RefreshMoney(const engine::BoxArray* args = nullptr);
    void btnTimeCountDown_Click();
    void btnAutoShowBack_Click();
    void btnTimeCountDownWatchAd_Click();
    void VideoCallBack(const std::string& text, bool isOver);
    // The rate shown after " x " (the stock multiple in percent, at least 1).
    static double ShownRate();

    REFLECT(AutoShowUI, "Proj_Gearloft.UI.MainMenu.AutoShowUI", GameFrame::BaseUI)

    void Dispose() override;
    void CloseBefore() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    void FillWidgets();
    void Listen(bool add);
    float CountDown() const { return carShowMgr ? carShowMgr->GetData().countDown : 0.0f; }
};

}  // namespace Proj_Gearloft::UI::MainMenu
