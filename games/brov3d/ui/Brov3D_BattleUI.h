#pragma once
// The battle-mode windows over the start window and the board: matching, ticket purchase,
// surrender and the settle window. The battle page and its reward cells are in Brov3D_StartUI.h.
#include <functional>
#include <string>

#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

class Brov3D_MatchUI : public Brov3DWindow {
public:
    Brov3D_MatchUI() { UINode = GameFrame::EUINode::UIPopup; }
    void RefreshMatchMsg(const std::string& msg);
    void Dispose() override;
    REFLECT(Brov3D_MatchUI, "Proj_Brov3D.Game.Brov3D_MatchUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;

private:
    bool left_ = false;
};

// A ticket for coins or for a watched video; each is granted once per window.
class Brov3D_BattleTicketUI : public Brov3DWindow {
public:
    Brov3D_BattleTicketUI() { UINode = GameFrame::EUINode::UIPopup; }
    void OnBtnCoinBuyClick();
    void OnBtnVideoBuyClick(bool canShow);
    void OnBtnVideoBuyCallBack(bool watched);
    REFLECT(Brov3D_BattleTicketUI, "Proj_Brov3D.Game.Brov3D_BattleTicketUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;

private:
    bool videoPending_ = false;
    bool done_ = false;
};

class Brov3D_SurrenderUI : public Brov3DWindow {
public:
    Brov3D_SurrenderUI() { UINode = GameFrame::EUINode::UIPopup; }
    void OnBtnSurrenderClick();
    REFLECT(Brov3D_SurrenderUI, "Proj_Brov3D.Game.Brov3D_SurrenderUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;
    void CloseBefore() override;

private:
    bool done_ = false;
};

class Brov3D_BattleSettleUI : public Brov3DWindow {
public:
    Brov3D_BattleSettleUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void OnBtnContinueClick();
    REFLECT(Brov3D_BattleSettleUI, "Proj_Brov3D.Game.Brov3D_BattleSettleUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;

private:
    bool done_ = false;
};

}  // namespace Proj_Brov3D
