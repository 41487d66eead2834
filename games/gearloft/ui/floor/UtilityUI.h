#pragma once
// UtilityUI: a transparent overlay of the main screen: a pointing finger (fixed on a point for
// 3 s, or moving between two stalls for 4.8 s) and the harbour overlay (multiplier, income so
// far, remaining time to a tenth of a second, and after 5 s a button that ends the run).
#include <memory>

#include "engine/core/Task.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class UtilityUI : public GameFrame::BaseUI {
public:
    UtilityUI() { UINode = GameFrame::EUINode::UIPopup; }

    int touchCount = 0;
    float buffTime = 0;
    int ms = 0;
    bool isShowFingerMove = false;
    engine::Tween stall_finger_Move1, stall_finger_Move2;
    // The harbour guide dialog typing itself out.
    engine::Tween guideTextTween;
    engine::Ref<engine::UI::Image> imgMask, imgHarborTime, imgFinger, imgFingerAnima;
    engine::Ref<engine::UI::Text> textHarborTime, txtDialog, txtPortProfit;
    engine::Ref<engine::GameObject> GuideDialog, portProfitBg;
    engine::Ref<engine::UI::Button> btnRightNowClose;

    void InitializeComponent() override;
    void Dispose() override;

    engine::Task<> PosFingerAnima(engine::Vector2 pos, bool isTop);
    engine::Task<> MoveFinger(int stallId1, int stallId2, bool isTop, bool isClose);
    void ShowPort();
    engine::Task<> UtilityUI_ShowHarborTime();
    // One frame of the harbour time; false once the run is over and the window closes.
    bool SetHarborTimeUpdate();
    void TouchToOpenPort();
    void btnRightNowClose_Click();
    // The remaining time as shown: whole seconds, a point and the tenths digit.
    static std::string HarborTimeText(float seconds);

    REFLECT(UtilityUI, "Proj_Gearloft.UI.UtilityUI", GameFrame::BaseUI)

private:
    std::string DialogText() const;
    void PortClickEvent(float x, float y);
    void OnCollectionMoney(const engine::BoxArray* args);
    void RefreshProfit();
    engine::Vector2 StallPoint(int stallId) const;
    bool listeningTouch_ = false;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft::UI
