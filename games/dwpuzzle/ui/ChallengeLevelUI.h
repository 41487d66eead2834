#pragma once
// ChallengeLevelUI: the daily challenge's gifts, progress and start. ChallengeSucceedUI: the
// window of a won tier, which pays its gift once and leads on or back.
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class ChallengeLevelUI : public GameFrame::BaseUI {
public:
    ChallengeLevelUI();
    void RefreshGiftItem();
    void btnStart_Click();
    REFLECT(ChallengeLevelUI, "DwPuzzle.UI.MainMenu.ChallengeLevelUI", GameFrame::BaseUI)

protected:
    void Awake() override;
};

class ChallengeSucceedUI : public GameFrame::BaseUI {
public:
    ChallengeSucceedUI();
    void btnContinue_Click();
    void btnBack_Click();
    int wonTier = 0;
    bool paid = false;
    bool leaving = false;
    REFLECT(ChallengeSucceedUI, "DwPuzzle.UI.MainMenu.ChallengeSucceedUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;
};

}  // namespace DwPuzzle
