#pragma once
// SettingUI: the settings window of the main screen. Music and sound switches (the player
// store's volumes, 0 = off, anything else on; a change is announced by "GlobalVolumeChange"),
// share, feedback, privacy and agreement buttons bound to the native features, and restore
// purchases, shown only while the store supports purchases.
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/BaseUI.h"

namespace Proj_Gearloft::UI {

class SettingUI : public GameFrame::BaseUI {
public:
    SettingUI() {
        UINode = GameFrame::EUINode::UITip;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    engine::Ref<engine::UI::Button> btn_RestorePur, MusicBtn, SoundBtn, ShareBtn, FeedBackBtn, AgreementBtn, PrivacyBtn;
    engine::Ref<engine::UI::Image> CloseBtn, MusicBG, SoundBG;
    engine::Ref<engine::GameObject> AgreementBtnParent, PrivacyBtnParent;
    engine::Color openColor{0.09411765f, 0.36078432f, 0.6666667f, 1.0f};

    void InitializeComponent() override;

    void ChangeMusic_Click();
    void ChangeSound_Click();
    void Share_Click();
    void ClickAudio();
    void Close_Click();
    void btn_RestorePur_Click();

    REFLECT(SettingUI, "Proj_Gearloft.UI.SettingUI", GameFrame::BaseUI)

private:
    void CheckMusic();
    void CheckSound();
    void Switch(const engine::Ref<engine::UI::Image>& background, const engine::Ref<engine::UI::Button>& button,
                bool on, const char* openSprite, const char* closeSprite);
};

}  // namespace Proj_Gearloft::UI
