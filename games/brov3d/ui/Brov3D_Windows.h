#pragma once
// The tile puzzle's level windows: loading, pad mask, guide overlay, gift box, prop purchase,
// pass, fail, revive and pause. Each binds its outlets by name and hands control back to
// GameUIMgr; a claim or revive acts once per window whatever the taps or video answers.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/reflect/Box.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameEnums.h"

namespace Proj_Brov3D {

// Button and video-button wiring shared by the windows: the handler runs only while the window
// is alive.
class Brov3DWindow : public GameFrame::BaseUI {
protected:
    void OnClick(const std::string& outlet, std::function<void()> action);
    // click: whether the video can be shown; result: whether it was watched to the end.
    void OnVideo(const std::string& outlet, std::function<void(bool)> click, std::function<void(bool)> result);
    void SetText(const std::string& outlet, const std::string& value) const;
    void Show(const std::string& outlet, bool visible) const;
    static void PlayVoice(int id);
    // The native advert in "InformationFlowRoot", banner off, an interstitial when due.
    void ShowLevelEndAds();
    // "Btn_Share" bound to the native share feature.
    void BindShare();
    // The chapter title of the level in the in-game flow.
    static std::string NowProgressTitle();
};

class Brov3D_LoadUI : public Brov3DWindow {
public:
    Brov3D_LoadUI() { UINode = GameFrame::EUINode::UIStory; }
    void Refresh() override;
    // Loading is done: fills the bar to the end in t seconds, then closes.
    void FillFullProgress(float t);
    void SetProgress(float x);

    LoadAndStart openType = LoadAndStart::LoadToStart;
    float ProgressWidthMax = 632;
    float ProgresHeight = 0;
    float ProgBrightHeight = 0;
    float ProgBrightWidthMax = 112;
    float value = 0;
    float maxValue = 1;
    float fakeEnd = 0;
    float fakeTime = 0;
    float fakeValueRange[2] = {0.6f, 0.9f};
    float fakeTimeRange[2] = {10, 6};
    engine::Tween progressTween;

    REFLECT(Brov3D_LoadUI, "Proj_Brov3D.Game.Brov3D_LoadUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void CloseBefore() override;

private:
    static engine::Ease RandomEase();
    void StartProgress();
    engine::Tween fillTween_;
    bool filling_ = false;
};

class PadMaskUI : public Brov3DWindow {
public:
    PadMaskUI() { UINode = GameFrame::EUINode::UIMain; }
    REFLECT(PadMaskUI, "Proj_Brov3D.Game.PadMaskUI", GameFrame::BaseUI)
};

// Opened with [targets, tip key]; each target is clicked in turn, the last one ends the guide.
class Brov3D_GuideUI : public Brov3DWindow {
public:
    Brov3D_GuideUI() { UINode = GameFrame::EUINode::UIAlert; }
    void Refresh() override;
    void SetCurrGuideID(const engine::Ref<engine::GameObject>& target);
    void RefreshFinger();
    void ClickGuideTarget(const engine::Ref<engine::GameObject>& target);
    // Kept for callers that report a tapped target directly.
    void OnTargetTapped(const engine::Ref<engine::GameObject>& target) { ClickGuideTarget(target); }

    engine::Ref<engine::GameObject> currObject;
    std::vector<engine::Ref<engine::GameObject>> guideTargets;
    int guideID = 0;
    std::string tipKey;

    REFLECT(Brov3D_GuideUI, "Proj_Brov3D.Game.Brov3D_GuideUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    bool done_ = false;
};

class Brov3D_GameViewBoxRewardUI : public Brov3DWindow {
public:
    Brov3D_GameViewBoxRewardUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    // The watched-video answer; pays once per window.
    void OnClaimResult(bool watched);

    GameProps mProp = GameProps::Answer;
    int mCoinCount = 0;
    int mPropCount = 0;

    REFLECT(Brov3D_GameViewBoxRewardUI, "Proj_Brov3D.Game.Brov3D_GameViewBoxRewardUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    bool claimed_ = false;
};

// Sells a pack of one prop for coins during a level, and coins for a watched video. Each press
// re-checks the coins; each video pays once.
class Brov3D_BuyUI : public Brov3DWindow {
public:
    Brov3D_BuyUI() { UINode = GameFrame::EUINode::UIPopup; }
    GameProps Prop() const { return gameProps; }
    void Refresh() override;
    void RefreshViewPlayerData();
    void RefreshBuyData();
    void OnBtnBuyClick();
    void OnVideoBtnAddCoinClick(bool canShow);
    void OnVideoBtnAddCoinCallBack(bool watched);

    GameProps gameProps = GameProps::None;
    PropsConfig propsConfig;

    REFLECT(Brov3D_BuyUI, "Proj_Brov3D.Game.Brov3D_BuyUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    // A video was started from this window and its answer has not come yet.
    bool videoPending_ = false;
};

// Opened with [coins before the level's payment, passed level].
class Brov3D_PassUI : public Brov3DWindow {
public:
    Brov3D_PassUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void DoCoinFlyAndNextView(bool isHome, bool isUpCoinPos);
    void DoCoinFlyTween(bool isUp, std::function<void()> callBack);
    void NextLevel(bool isHome);
    void OnMoreCoinResult(bool watched);

    int showCoinNum = 0;
    engine::Sequence diamondFly;
    float minFly = 1, maxFly = 1.5f;
    int level = 0;
    bool hasCollection = false;

    REFLECT(Brov3D_PassUI, "Proj_Brov3D.Game.Brov3D_PassUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    // A flight or the video coins are under way: further presses do nothing.
    bool busy_ = false;
    bool videoPaid_ = false;
};

class Brov3D_FailUI : public Brov3DWindow {
public:
    Brov3D_FailUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void Retry();
    void Home();
    REFLECT(Brov3D_FailUI, "Proj_Brov3D.Game.Brov3D_FailUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    bool left_ = false;
};

// Revive for a watched video within a ten-second countdown of real time.
class Brov3D_ReviveUI : public Brov3DWindow {
public:
    Brov3D_ReviveUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void Dispose() override;
    void OnVideoResult(bool watched);
    void Skip();

    int reviveTimer = 10;
    int allTime = 10;
    engine::Tween TimerTweener;

    REFLECT(Brov3D_ReviveUI, "Proj_Brov3D.Game.Brov3D_ReviveUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void OpenLater() override;
    void CloseBefore() override;

private:
    void Tick();
    void TimeOver();
    // Decline once: whichever of skip, time-out or an unwatched video comes first.
    void Decline();
    bool decided_ = false;
    float shown_ = 10;
};

class Brov3D_PauseUI : public Brov3DWindow {
public:
    Brov3D_PauseUI() { UINode = GameFrame::EUINode::UIPopup; }
    void Refresh() override;
    void Resume();
    void Restart();
    void Home();
    void SwitchVoice();
    void SwitchVibration();

    bool IsVoice = true;
    bool IsVibration = false;

    REFLECT(Brov3D_PauseUI, "Proj_Brov3D.Game.Brov3D_PauseUI", GameFrame::BaseUI)

protected:
    void OpenLater() override;
    void CloseBefore() override;

private:
    void RefreshIcons();
    bool left_ = false;
};

}  // namespace Proj_Brov3D
