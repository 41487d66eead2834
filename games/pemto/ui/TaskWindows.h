#pragma once
// The side-task windows: announcement (or a merge hint), the running task's goal, progress and
// time, the reward of a completed task (plain, or multiplied by a video) and the report of a
// task whose time ran out (a video excuses it). They read the current task of BallTaskControl;
// opened while no task is current they leave the template's texts and pay nothing.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/ELangType.h"
#include "sdk/widgets/UIVideoBtn.h"
#include "framework/ui/BaseUI.h"
#include "games/pemto/logic/Config.h"

namespace Proj_pemto::UI::MainMenu {

// The description text of the current task: the publish and info windows' form, or the success
// window's; empty when the task type is unknown, no task is current or a named ball row is missing.
std::optional<std::string> TaskDescription(bool successForm);

class TaskPublishUI : public GameFrame::BaseUI {
public:
    static constexpr const char* lang_task_key = "TQ.TaskPublishUI.Title";
    static constexpr const char* lang_tip_key = "RWM.Hit.3";
    static constexpr const char* lang_compoundTip_key = "RWM.Task.CompoundTip";
    TaskPublishUI();
    const BallTaskConfig* taskConfig() const;
    void btnStart_Click();

    bool isInTask = false;
    engine::Ref<engine::GameObject> imgMask, obj;
    engine::Ref<engine::UI::Text> texDiscr, title;
    engine::Ref<engine::UI::Button> btnStart;
    REFLECT(TaskPublishUI, "Proj_pemto.UI.MainMenu.TaskPublishUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;

private:
    bool started_ = false;
};

class TaskInfoUI : public GameFrame::BaseUI {
public:
    TaskInfoUI();
    const BallTaskConfig* taskConfig() const;
    void Refresh() override;
    void RefreshTime(const engine::BoxArray* args);
    // Fills the ring to p and moves its marker along it from the top.
    void RefreshProp(float p);

    engine::Ref<engine::UI::Image> imgMask, imgProgress, imgProgressHint, objBG, imgTaskLevel, imgTaskCount;
    engine::Ref<engine::UI::RawImage> imgTaskTex;
    engine::Ref<engine::UI::Text> textProgress, textTime, textTaskInfo, textTask;
    REFLECT(TaskInfoUI, "Proj_pemto.UI.MainMenu.TaskInfoUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    GameFrame::MsgDispatcher::EventHandler timeHandler_;
    bool listening_ = false;
};

class TaskSucUI : public GameFrame::BaseUI {
public:
    static constexpr float passTime = 2.0f;
    static constexpr const char* icon_gold = "icon_gold1";
    TaskSucUI();
    const BallTaskConfig* taskConfig() const;
    void Refresh() override;
    void btnClose_Click();
    void RewardAD_CallBack(bool isOver);

    int effect_title_id = 0;
    bool isClose = false;
    // The reward went out (plain or by video); no later tap or callback pays again.
    bool paid = false;
    engine::Ref<engine::UI::Text> textReward, texTaskDscr, textAdGet;
    engine::Ref<GameFrame::UIVideoBtn> btnAd;
    engine::Ref<engine::UI::Image> imgMask, imgCoinIcon, imgAdCoinIcon;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::UI::Button> btnClose;
    REFLECT(TaskSucUI, "Proj_pemto.UI.MainMenu.TaskSucUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void CloseBefore() override;

private:
    engine::Routine EffectRoutine();
};

class TaskFailUI : public GameFrame::BaseUI {
public:
    static constexpr int maxBtnAdTextLen = 13;
    TaskFailUI();
    void btnPass_Click();
    void btnAd_VideoCallBack(bool isOver);
    // The label's size: 2 points less per character beyond the limit, then the language's own
    // size where it has one.
    static int AdLabelFontSize(int baseSize, const std::string& label, GameFrame::ELangType language);

    bool isAd = false;
    engine::Ref<engine::UI::Button> btnPass;
    engine::Ref<GameFrame::UIVideoBtn> btnAd;
    engine::Ref<engine::GameObject> top;
    REFLECT(TaskFailUI, "Proj_pemto.UI.MainMenu.TaskFailUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Awake() override;
    void Dispose() override;

private:
    bool closing_ = false;
};

}  // namespace Proj_pemto::UI::MainMenu
