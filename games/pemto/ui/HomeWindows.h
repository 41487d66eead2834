/*
 * Declares five windows on GameFrame::BaseUI that share one shape: the constructor,
 * InitializeComponent and Awake set a window up, its widgets are public Ref fields, and REFLECT
 * gives it a dotted type name. LoadingUI and GuideUI also hold a dispatcher handler, and their
 * message methods take boxed arguments. MainFunUI opens PauseUI from its pause button and asks
 * HomeUI whether it is visible before it resumes play or shows a banner.
 */
#pragma once
// The windows that accompany play: loading (opens the main window once the table is laid out),
// home, pause, the guide finger and the offer to start the city game.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/ui/BaseUI.h"

namespace Proj_pemto::UI::MainMenu {

class LoadingUI : public GameFrame::BaseUI {
public:
    static constexpr const char* LoadingUICHSTitle = "logo_01";
    static constexpr const char* LoadingUIEngTitle = "logo";
    LoadingUI();
    // Has the dispatcher's handler signature, so the arguments arrive boxed and have to be
    // unpacked by index and type.
    void LoadingProgress(const engine::BoxArray* args);
    // The loading text of a language.
    static std::string LoadingText(GameFrame::ELangType lang);

    engine::Ref<engine::UI::Image> imgLogo, imgProg, objtop;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::UI::Text> textLoading;
    bool mainOpening = false;
    REFLECT(LoadingUI, "Proj_pemto.UI.MainMenu.LoadingUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    // A coroutine: as with MainFunUI's caption routine, it has to be handed to
    // UpdateManager::StartCoroutine to run.
    engine::Routine OpenMainUI();
    // A field because the dispatcher takes the handler again on removal, so it must outlive the
    // call that adds it.
    GameFrame::MsgDispatcher::EventHandler progressHandler_;
};

// Open and visible are different states here. MainFunUI tests IsVisible(), so a home window that
// exists but is hidden does not keep the ball task paused or the banner away.
class HomeUI : public GameFrame::BaseUI {
public:
    HomeUI();
    void SetVisibleHome(bool isShow);
    bool isInit = false;
    engine::Ref<engine::UI::Image> imgLogo, imgOnceTip, objTop;
    engine::Ref<engine::UI::Button> btnStart, btnPivacy, btnUserDeal, btnArticle, btnStartRwm, BtnGDPR, btnShare, btnFeedBack;
    engine::Ref<engine::GameObject> objUser, andWord;
    REFLECT(HomeUI, "Proj_pemto.UI.MainMenu.HomeUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    void RefreshUserDealTip();
};

class PauseUI : public GameFrame::BaseUI {
public:
    static constexpr const char* icon_audio_on = "public_audio_on_01";
    static constexpr const char* icon_audio_off = "public_audio_off_01";
    static constexpr const char* icon_shake_on = "public_shake_on_01";
    static constexpr const char* icon_shake_off = "public_shake_off_01";
    PauseUI();
    void btnAudio_Click();
    void btnShake_Click();
    // Unlike the other click methods this returns a Routine, so a plain call from a click handler
    // is not enough; it needs a coroutine host.
    engine::Routine btnReStart_Click();
    void btnHome_Click();
    void btnIapRecoveBuy_Click();
    int informationFlow = -1;
    engine::Ref<engine::UI::Image> imgMask, InformationFlowRoot;
    engine::Ref<engine::UI::Button> btnContinue, btnReStart, btnHome, btnAudio, btnShake, btnTest, btnIapRecoveBuy;
    engine::Ref<engine::GameObject> objIapRecoveBuy;
    REFLECT(PauseUI, "Proj_pemto.UI.MainMenu.PauseUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    // This window hooks opening and closing instead of overriding Dispose as the home window does.
    void OpenLater() override;
    void CloseBefore() override;

private:
    // The class has no field for the audio or shake setting, so both refreshers depend on state
    // kept elsewhere and belong after a change to it.
    void RefreshAudioIcon();
    void RefreshShakeIcon();
};

class GuideUI : public GameFrame::BaseUI {
public:
    GuideUI();
    void GuideOver(const engine::BoxArray* args);
    engine::Ref<engine::GameObject> targetObj;
    bool is3DGuide = false;
    engine::Ref<engine::GameObject> imgMask, imgFinger;
    REFLECT(GuideUI, "Proj_pemto.UI.MainMenu.GuideUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    // Same ownership as the loading window's handler: it lives as long as the window and is needed
    // again for removal.
    GameFrame::MsgDispatcher::EventHandler overHandler_;
};

class NeltStartUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_startToNelt = "RWM.LockNEltTarget";
    NeltStartUI();
    engine::Ref<engine::UI::Text> texTaskDscr;
    engine::Ref<engine::UI::Button> btnGoNelt3D;
    REFLECT(NeltStartUI, "Proj_pemto.UI.MainMenu.NeltStartUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
};

}  // namespace Proj_pemto::UI::MainMenu
