#pragma once
// The side-task windows: announcement, the running task's information, the reward of a completed
// task and the report of a task whose time ran out. No task becomes current in this game, so
// they show the record's values as they stand.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/widgets/UIVideoBtn.h"
#include "framework/ui/BaseUI.h"

namespace Proj_pemto::UI::MainMenu {

class TaskPublishUI : public GameFrame::BaseUI {
public:
    TaskPublishUI();
    bool isInTask = false;
    REFLECT(TaskPublishUI, "Proj_pemto.UI.MainMenu.TaskPublishUI", GameFrame::BaseUI)

protected:
    void Awake() override;
};

class TaskInfoUI : public GameFrame::BaseUI {
public:
    TaskInfoUI();
    void RefreshTime(const engine::BoxArray* args);
    REFLECT(TaskInfoUI, "Proj_pemto.UI.MainMenu.TaskInfoUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void Dispose() override;

private:
    GameFrame::MsgDispatcher::EventHandler timeHandler_;
};

class TaskSucUI : public GameFrame::BaseUI {
public:
    TaskSucUI();
    int effect_title_id = 0;
    bool isClose = false;
    bool isMul = false;
    REFLECT(TaskSucUI, "Proj_pemto.UI.MainMenu.TaskSucUI", GameFrame::BaseUI)

protected:
    void Awake() override;
    void CloseBefore() override;
};

class TaskFailUI : public GameFrame::BaseUI {
public:
    TaskFailUI();
    bool isAd = false;
    REFLECT(TaskFailUI, "Proj_pemto.UI.MainMenu.TaskFailUI", GameFrame::BaseUI)

protected:
    void Awake() override;
};

}  // namespace Proj_pemto::UI::MainMenu
