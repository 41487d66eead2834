#pragma once
// MainSceneFunUI: the main screen's feature buttons; the module unlocking greys or hides them.
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainSceneFunUI : public GameFrame::BaseUI {
public:
    MainSceneFunUI() { UINode = GameFrame::EUINode::UIMain; }
    REFLECT(MainSceneFunUI, "Proj_Gearloft.UI.MainSceneFunUI", GameFrame::BaseUI)
};

}  // namespace Proj_Gearloft::UI
