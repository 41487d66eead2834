#pragma once
// MainSceneTopUI: the currency bar of the main screen. Its outlets "imgGoldIcon" and
// "imgDiamondIcon" are where flying money lands.
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainSceneTopUI : public GameFrame::BaseUI {
public:
    MainSceneTopUI() { UINode = GameFrame::EUINode::UIMain; }
    REFLECT(MainSceneTopUI, "Proj_Gearloft.UI.MainSceneTopUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI
