#pragma once
// MainFunUI: the head-up window over the table for as long as the ball game is played: scores,
// level progress, gold, the side task, the combo caption, score pop-ups, the tool-ball buttons,
// the game-over banner, pause, remove-ads and the city-game button. It is also the window
// watchdog: while another window is open the launcher takes no touches, the side task waits and
// the banner is hidden.
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::UI::MainMenu {

class MainFunUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_overLineTip = "RWM.OverLine.Tip";
    static constexpr const char* lang_overCountTip = "RWM.CountOver";
    static constexpr const char* lang_Hscore = "RWM.MainFunUI.Hscore";
    static constexpr const char* lang_socre = "RWM.MainFunUI.socre";

    MainFunUI();

    engine::Ref<engine::GameObject> showTip() const { return imgNeltTip ? imgNeltTip->gameObject() : engine::Ref<engine::GameObject>(); }
    void setLayer(int layer);

    void OpenUI(const engine::BoxArray* args);
    void CloseUI(const engine::BoxArray* args);
    void ShowOver(bool show);
    void ShowBannerAD(bool show);
    void RefreshGold();
    void RefreshLevelInfo();
    void ShowContinueHit(int count);
    void ShowGuideMask(bool show);
    void InitTaskInfo();
    void CloseTaskInfo();
    void RefreshTaskPro(int progress, int goal);
    void RefreshTaskTime();
    void RemoveADSucceed();
    void RefreshToolBall();
    void ShowCollectionIcon();
    engine::Task<> MainFunUI_ShowScoreTip(const engine::BoxArray* args);
    void btnColorBall_Click();
    void btnBrakeBall_Click();
    void btnColorBallAdd_Click();
    void btnBrakeBallAdd_Click();
    void btnIapRemoveAD_Click();

    // Score pop-ups waiting for reuse.
    std::deque<engine::Ref<engine::GameObject>> objectShowScorePool;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::RectTransform> uiRect;
    engine::Coroutine coroutineHit;

    engine::Ref<engine::UI::Button> btnPause, btnToNelt, btnIapRemoveAD, btnColorBall, btnBrakeBall, btnColorBallAdd,
        btnBrakeBallAdd;
    engine::Ref<engine::UI::Text> textTargetPoint, textTaskTime, textContinue, textGold, textNowLevel, textNextLevel,
        textNowScore, textBestScore, textTopBallCount, textScoreTip;
    engine::Ref<engine::GameObject> objTask, objLevelPro, objIapRemoveAD, objShowScoreTips, objGold, objOver;
    engine::Ref<engine::UI::RawImage> imgTaskTex;
    engine::Ref<engine::UI::Image> imgTaskPro, ImgBannerAD, imgGold, imgTaskCount, imgTaskLevel, imgLevelPro, imgNeltTip;

    REFLECT(MainFunUI, "Proj_pemto.UI.MainMenu.MainFunUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    engine::Routine ShowContinueHitText(std::string caption);
    engine::Ref<engine::GameObject> GetShowScoreTip();
    void ReleaseShowScoreTip(const engine::Ref<engine::GameObject>& tip);
    void Listen(bool on);
    engine::Ref<engine::GameObject> GoldPanel() const;
    bool listening_ = false;
    std::vector<std::pair<const char*, GameFrame::MsgDispatcher::EventHandler>> handlers_;
};

}  // namespace Proj_pemto::UI::MainMenu
