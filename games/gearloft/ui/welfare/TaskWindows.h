#pragma once
// DailyTaskUI and AchievementUI: two task lists on one pattern. Rows come from the controller
// in its order (claimable, in progress, claimed, locked), cells are reused by position on every
// refresh message, and a claim asks the controller, which pays once and announces the refresh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::UI::MainMenu {

// One task row as both lists show it: its saved record and the configuration fields used.
struct TaskRowView {
    int32_t id = 0;
    std::string curProgress = "0";
    int32_t state = 3;  // CanReceive 0, UnLock 1, Received 2, Lock 3
    int32_t next = 0;
    int32_t type = 0;
    std::string finishCondition;
    int32_t rewardId = 0;
    std::string nameKey, desKey;
};

class TaskItem : public GameFrame::BaseItem, public std::enable_shared_from_this<TaskItem> {
public:
    std::function<void(TaskItem*)> onClick;
    std::shared_ptr<ItemsConfig> rewardData;
    TaskRowView data;
    int32_t effectID = 0;
    bool isDispose = false;
    engine::Ref<engine::UI::Text> NameText, DesText, ProgressText, RewardNum, ReceiveText;
    engine::Ref<engine::UI::Button> RewardBtn, ReceiveBtn;
    engine::Ref<engine::UI::Image> ReceiveImg;
    // The window class whose canvas order the glow draws above, and the claim of the list.
    std::string windowName;
    std::function<void(int32_t)> claim;

    void SetData(const TaskRowView& row);
    void ReceiveBtn_Click();
    void ShowTips();
    void ShowEffect();
    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
};

class TaskListUI : public GameFrame::BaseUI {
public:
    TaskListUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }
    std::vector<std::shared_ptr<TaskItem>> itemList;
    float itemHeight = 0;
    float space = 0;
    bool check = false;
    int32_t showNum = 0;
    bool isDispose = false;
    int32_t handleId = 0;
    engine::Ref<engine::UI::Button> Close;
    engine::Ref<engine::GameObject> Content, ItemTemplate, DesBtn, TopPos, BottomPos;
    engine::Ref<engine::UI::ScrollRect> ScrollView;

    float GetTop() const;
    float GetBottom() const;
    void RefreshList(const engine::BoxArray* args = nullptr);
    void CloseUI();
    void Step();
    void OnTouchEnd(float x, float y);

    REFLECT(TaskListUI, "Proj_Gearloft.UI.MainMenu.TaskListUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;

    virtual std::vector<TaskRowView> Rows() const = 0;
    virtual void Claim(int32_t id) const = 0;
    virtual const char* RefreshKey() const = 0;
    virtual const char* TemplateName() const = 0;
    virtual bool Achievements() const = 0;

private:
    void CountShown();
};

class DailyTaskUI : public TaskListUI {
public:
    REFLECT(DailyTaskUI, "Proj_Gearloft.UI.MainMenu.DailyTaskUI", TaskListUI)

protected:
    std::vector<TaskRowView> Rows() const override;
    void Claim(int32_t id) const override;
    const char* RefreshKey() const override { return "DailyTask_Referesh"; }
    const char* TemplateName() const override { return "DailyTaskItem"; }
    bool Achievements() const override { return false; }
};

class AchievementUI : public TaskListUI {
public:
    REFLECT(AchievementUI, "Proj_Gearloft.UI.MainMenu.AchievementUI", TaskListUI)

protected:
    std::vector<TaskRowView> Rows() const override;
    void Claim(int32_t id) const override;
    const char* RefreshKey() const override { return "AchievementRefresh"; }
    const char* TemplateName() const override { return "AchievementItem"; }
    bool Achievements() const override { return true; }
};

}  // namespace Proj_Gearloft::UI::MainMenu
