#pragma once
// Windows that hand out coins and props: the reward window (Brov3D_QuickModeSettleUI, at the end
// of a quick-mode run or for a battle reward cell) and the cat bank (Brov3D_BankCatUI). Every
// grant goes through the controller that owns it and is paid once per window, whatever the taps
// or repeated video answers.
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

// Opened with [the run's coins or the BattleRewardConfig row, the video multiple].
class Brov3D_QuickModeSettleUI : public Brov3DWindow {
public:
    Brov3D_QuickModeSettleUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void OnBtnNormalClaimClick();
    void OnBtnADThreeTimesRewardClick(bool canShow);
    void OnBtnADThreeTimesRewardCallBack(bool watched);
    bool IsQuickForm() const { return quickForm_; }

    EBattleRewardType mRewardType = EBattleRewardType::Coin;
    int mRewardCount = 0;
    int mVideoTimes = 0;
    BattleRewardConfig config;

    REFLECT(Brov3D_QuickModeSettleUI, "Proj_Brov3D.Game.Brov3D_QuickModeSettleUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void Grant(int count);
    bool quickForm_ = true;
    bool videoPending_ = false;
    // The window has paid (or closed): further presses and answers do nothing.
    bool done_ = false;
};

class Brov3D_BankCatUI : public Brov3DWindow {
public:
    Brov3D_BankCatUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void RefreshViewData();
    void RefreshVideoData();
    void RefreshProgress();
    void OnBtnClaimClick(bool canShow);
    void OnBtnClaimClickCallBack(bool watched);

    float mInitProgressWidth = 5;
    float mProgressRealWidth = 0;

    REFLECT(Brov3D_BankCatUI, "Proj_Brov3D.Game.Brov3D_BankCatUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    bool videoPending_ = false;
};

}  // namespace Proj_Brov3D
