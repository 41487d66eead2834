#pragma once
// MainPanelUI: the title window of Gearloft, opened with one boolean true on a first start; its
// start button sends "MainPanel_StartGame" with true and closes the window.
#include "engine/ui/Button.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainPanelUI : public GameFrame::BaseUI {
public:
    MainPanelUI();
    void InitializeComponent() override;
    void OnStartClick();

    REFLECT(MainPanelUI, "Proj_Gearloft.UI.MainPanelUI", GameFrame::BaseUI)

private:
    engine::Ref<engine::UI::Button> btnStart_;
};

}  // namespace Proj_Gearloft::UI
