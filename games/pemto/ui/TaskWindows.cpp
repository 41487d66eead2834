#include "games/pemto/ui/TaskWindows.h"

#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/BallTask.h"
#include "games/pemto/ui/UIHelpers.h"

namespace Proj_pemto::UI::MainMenu {

using GameFrame::UIExtension;

namespace {
// Binds a close on the named button or mask, when the view has it.
void CloseOn(GameFrame::BaseUI& ui, const char* name) {
    if (auto go = ui.objectList.count(name) ? ui.objectList.at(name) : engine::Ref<engine::GameObject>())
        UIExtension::AddClick(go, [&ui] {
            PlaySound(1002);
            ui.CloseSelf();
        });
}
}  // namespace

TaskPublishUI::TaskPublishUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::ScaleOut;
}

void TaskPublishUI::Awake() {
    isInTask = GetArg<bool>();
    CloseOn(*this, "btnStart");
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_InitTaskInfo);
}

TaskInfoUI::TaskInfoUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::ScaleIn;
    CloseAnim = GameFrame::EUIAnim::ScaleOut;
}

void TaskInfoUI::Awake() {
    CloseOn(*this, "imgMask");
    timeHandler_ = GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { RefreshTime(a); });
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::BallTask_RefreshTaskTime, timeHandler_);
    RefreshTime(nullptr);
}

void TaskInfoUI::RefreshTime(const engine::BoxArray*) {
    if (objectList.count("textTime"))
        SetText(Get<engine::UI::Text>("textTime"),
                BallTask::BallTaskConst::ToMMSS(static_cast<int>(BallTask::BallTaskControl::I().TaskTime()) + 1));
}

void TaskInfoUI::Dispose() {
    GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::BallTask_RefreshTaskTime, timeHandler_);
    BaseUI::Dispose();
}

TaskSucUI::TaskSucUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void TaskSucUI::Awake() { CloseOn(*this, "btnClose"); }

// The task reward is paid once, whichever way the window closes.
void TaskSucUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (isClose) return;
    isClose = true;
    Player::PlayerControl::I().GetTaskReward(isMul ? Config::GameConfig::Instance().settingConfig.Task_RewardAD : 1);
}

TaskFailUI::TaskFailUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void TaskFailUI::Awake() { CloseOn(*this, "btnPass"); }

}  // namespace Proj_pemto::UI::MainMenu
