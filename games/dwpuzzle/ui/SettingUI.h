/*
 * Declares the settings window and the home window, whose buttons are bound by name to the click
 * methods when the window is set up.
 */
#pragma once
// SettingUI: sound and vibration switches, the skin window, the feed advertisement and the way
// back to the game menu.
#include "engine/core/RectTransform.h"
#include "framework/ui/BaseUI.h"

namespace DwPuzzle {

class SettingUI : public GameFrame::BaseUI {
public:
    SettingUI();
    void btnContinue_Click();
    void btnHome_Click();
    void btnSoundSwift_Click();
    void btnVibraSwift_Click();
    void btnSkin_Click();
    void RefreshSoundIcon();
    void RefreshVibraIcon();
    void CloseInformationFlow();

    // Id of the feed shown by OpenLater; -1 when there is none to remove.
    int informationFlow = -1;
    engine::Ref<engine::RectTransform> InformationFlowRoot;
    // Marks shown while the sound or the vibration is off.
    engine::Ref<engine::GameObject> imgSoundOff, imgVibraOff;

    REFLECT(SettingUI, "DwPuzzle.UI.MainMenu.SettingUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;
};

// The home window: share, legal and feedback links, and a start button that appears after
// preloading.
class HomeUI : public GameFrame::BaseUI {
public:
    HomeUI();
    void btnStart_Click();
    void btnShare_Click();
    // The next four are empty because Awake binds their buttons to SDK functions.
    void btnFeedBack_Click() {}
    void btnPivacy_Click() {}
    void btnUserDeal_Click() {}
    void btnArticle_Click() {}

    REFLECT(HomeUI, "DwPuzzle.UI.MainMenu.HomeUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    // Static, so that it can drop its strong pointer and not keep the window alive while waiting.
    static engine::Routine WaitPreload(std::shared_ptr<HomeUI> self);
};

}  // namespace DwPuzzle
