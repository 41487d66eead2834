#pragma once
// MainPanelUI: the title window of Gearloft, opened once per run with one boolean (true on a
// first start). Its start button sends "MainPanel_StartGame" with that value, starts the local
// notifications and closes the window; a second press while it closes does nothing. The share,
// GDPR and feedback buttons are hidden when it opens; shown again, share shares the game's
// title and store page, the other two only sound.
#include <string>

#include "engine/ui/Button.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class MainPanelUI : public GameFrame::BaseUI {
public:
    MainPanelUI();
    bool isInit = true;
    engine::Ref<engine::GameObject> redPoint;

    void InitializeComponent() override;
    void OnStartClick();
    void CheckRedPoint();
    void PDRYBtnClick();
    void btn_RestorePur_Click();
    void OnShareBtnClick();
    void PlayAudio();
    // The store page passed with a share: the Play store page of the app's package, empty when
    // the native layer does not name the package.
    static std::string StoreLink();

    REFLECT(MainPanelUI, "Proj_Gearloft.UI.MainPanelUI", GameFrame::BaseUI)

private:
    engine::Ref<engine::UI::Button> btnStart_;
    bool started_ = false;
};

}  // namespace Proj_Gearloft::UI
