#pragma once
// The small windows the board opens: loading, guide overlay, prop purchase and revive.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Box.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/board/GameEnums.h"

namespace Proj_Brov3D {

class Brov3D_LoadUI : public GameFrame::BaseUI {
public:
    Brov3D_LoadUI() { UINode = GameFrame::EUINode::UIAlert; }
    // Fills the bar over t seconds, then closes.
    void FillFullProgress(float t);
    REFLECT(Brov3D_LoadUI, "Proj_Brov3D.Game.Brov3D_LoadUI", GameFrame::BaseUI)
};

// Opened with [targets, tip key]; closes and ends the guide once every target was tapped.
class Brov3D_GuideUI : public GameFrame::BaseUI {
public:
    Brov3D_GuideUI() { UINode = GameFrame::EUINode::UIPopup; }
    void OnTargetTapped(const engine::Ref<engine::GameObject>& target);
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::string tipKey;
    REFLECT(Brov3D_GuideUI, "Proj_Brov3D.Game.Brov3D_GuideUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void CloseBefore() override;

private:
    void OnClickBlock(const engine::BoxArray* args);
    bool done_ = false;
};

class Brov3D_BuyUI : public GameFrame::BaseUI {
public:
    Brov3D_BuyUI() { UINode = GameFrame::EUINode::UIPopup; }
    GameProps Prop() const { return GetArg<GameProps>(); }
    REFLECT(Brov3D_BuyUI, "Proj_Brov3D.Game.Brov3D_BuyUI", GameFrame::BaseUI)
};

// After a fully watched video it reports "game_revive" and sends "ADREVIVE".
class Brov3D_ReviveUI : public GameFrame::BaseUI {
public:
    Brov3D_ReviveUI() { UINode = GameFrame::EUINode::UIPopup; }
    void OnVideoWatched(bool completed);
    void Skip();
    REFLECT(Brov3D_ReviveUI, "Proj_Brov3D.Game.Brov3D_ReviveUI", GameFrame::BaseUI)
};

}  // namespace Proj_Brov3D
