#pragma once
// GameSettleUI: the level-end window: advances the level, pays the level's coins at once and
// offers their multiple for a rewarded video.
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class GameSettleUI : public GameFrame::BaseUI {
public:
    GameSettleUI();
    void texContinue_Click();
    void btnGetMoreCoin_Click(bool) {}
    void btnGetMoreCoin_CallBack(bool suc);
    void btnGetMoreCoinNoAD_Click();
    void ShowContinue(int t);

    int normalCoin = 0;
    int moreCoin = 0;
    int addCoinRat = 0;
    int timeId = -1;
    // The extra coins are paid at most once, whatever the buttons and callbacks do.
    bool morePaid = false;
    bool leaving = false;
    engine::Ref<engine::UI::Text> texContinue, texPassCoinNum, texRatio, texMoreCoin, texRatioNoAD, texMoreCoinNoAD;
    engine::Ref<engine::GameObject> objGetMoreCoinAD, imgLig, btnGetMoreCoinNoAD;

    REFLECT(GameSettleUI, "DwPuzzle.UI.MainMenu.GameSettleUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;
    void Dispose() override;

public:
    void Refresh() override;

private:
    void RemoveTimer();
    void Leave();
};

}  // namespace DwPuzzle
