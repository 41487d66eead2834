/*
 * Lists tasks with their progress and reward, and passes a claim on to the control that owns them.
 * TaskListUI does the shared work, while DailyTaskUI and AchievementUI supply the rows and the
 * claim target. Each cell is filled from a TaskRowView, a flat copy of record and config, so cells
 * do not care which list they are in. A press goes from the cell through its claim function to the
 * window and on to the control; the refresh message then leads back to RefreshList, which fills
 * the same cells again by position.
 */
#include "games/gearloft/ui/welfare/TaskWindows.h"

#include <cmath>

#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/art/LangImgArtControl.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/AchievementCtrl.h"
#include "games/gearloft/meta/DailyTaskControl.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "games/gearloft/world/stall/StallGroup.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::MsgDispatcher;

namespace {

const engine::Color kDone{0, 1, 0, 1};
const engine::Color kGoing{1, 1, 0, 1};

// Attaches the glow at the end of the frame. The cell is held weakly and locked only after the
// wait, so the routine does not keep a closed cell alive.
engine::Routine GlowRoutine(std::weak_ptr<TaskItem> weak) {
    co_await engine::WaitForEndOfFrame{};
    auto self = weak.lock();
    // Tested again after the wait: several SetData calls in one frame each start a routine, and
    // the first to get here sets effectID, which makes the others stop.
    if (!self || self->effectID != 0 || self->isDispose || !self->RewardBtn) co_return;
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI(self->windowName) : nullptr;
    self->effectID = Welfare::ShowEffect(12015, self->RewardBtn->gameObject(), WindowLayer(),
                                         window ? OrderAbove(window->viewObject) : -1);
}

}  // namespace

// ---- TaskItem ----

void TaskItem::InitializeComponent() {
    NameText = Get<engine::UI::Text>("NameText");
    DesText = Get<engine::UI::Text>("DesText");
    ProgressText = Get<engine::UI::Text>("ProgressText");
    RewardBtn = Get<engine::UI::Button>("RewardBtn");
    ReceiveBtn = Get<engine::UI::Button>("ReceiveBtn");
    ReceiveImg = Get<engine::UI::Image>("ReceiveImg");
    RewardNum = Get<engine::UI::Text>("RewardNum");
    ReceiveText = Get<engine::UI::Text>("ReceiveText");
}

void TaskItem::Initialize() {
    std::weak_ptr<TaskItem> weak = shared_from_this();
    if (viewObject) GameFrame::UIExtension::AddClick(viewObject, [weak] {
        if (auto self = weak.lock(); self && self->onClick) self->onClick(self.get());
    });
    if (ReceiveBtn) ReceiveBtn->onClick += [weak] {
        if (auto self = weak.lock()) self->ReceiveBtn_Click();
    };
}

// Fills the cell from a row and may be called again with another one. It therefore first undoes
// what an earlier state may have left: a hidden cell, a grey button, a visible claimed picture.
void TaskItem::SetData(const TaskRowView& row) {
    ShowEffect();
    SetActive(viewObject, true);
    if (ReceiveBtn) GameFrame::UIExtension::SetGrayByUIMark(ReceiveBtn->gameObject(), false);
    SetActive(ReceiveImg, false);
    data = row;
    SetText(NameText, Text(row.nameKey));
    std::string desText = Text(row.desKey);
    std::string target = GameFrame::BigNumExtension::BigToString(GameFrame::BigNumExtension::GetPowByString(row.finishCondition, true));
    std::string current = row.curProgress;
    // Types 1 to 3 carry progress as a number string that needs the short big-number form; for
    // other types the text is shown as stored.
    if (row.type >= 1 && row.type <= 3) {
        current = GameFrame::BigNumExtension::BigToString(GameFrame::BigNumExtension::GetPowByString(row.curProgress, false));
    } else if (row.type == 13) {
        // For type 13 finishCondition is not the goal itself: it goes into the description and
        // picks the stall whose car count becomes the target.
        desText = Format(row.desKey, row.finishCondition);
        target = std::to_string(CarTypeControl::I().CarNumOfStall(row.finishCondition));
    }
    SetText(DesText, desText);
    // State 0 is finished but unclaimed, 1 still running and 2 claimed. A finished task shows the
    // target on both sides, so 12 cars out of 10 reads (10/10).
    const bool finished = row.state == 0 || row.state == 2;
    if (finished) current = target;
    if (ProgressText) {
        ProgressText->SetText("(" + current + "/" + target + ")");
        ProgressText->SetColor(finished ? kDone : kGoing);
    }
    auto& rewards = ConfigMgr::Instance().dicReward;
    auto reward = rewards.find(row.rewardId);
    if (reward != rewards.end() && reward->second) {
        rewardData = ItemsControl::I().GetItem(reward->second->itemId);
        if (rewardData && RewardBtn) {
            if (auto image = RewardBtn->gameObject()->GetComponent<engine::UI::Image>()) {
                GameFrame::UIExtension::SetSprite(image, rewardData->icon, rewardData->atlas.empty() ? "PublickIcon" : rewardData->atlas, false);
            }
            std::weak_ptr<TaskItem> weak = shared_from_this();
            RewardBtn->onClick += [weak] {
                if (auto self = weak.lock()) self->ShowTips();
            };
        }
        const int32_t itemId = reward->second->itemId;
        // Gold and stock rewards are given as a multiple of the current production rate: paramMin
        // 600 at a rate of 50 stands for 30000. Other items show paramMin as a plain count.
        // Without a StallGroup the rate is 0.
        if (itemId == ItemConst::golds || itemId == ItemConst::stocks) {
            const engine::BigInteger perSecond = StallGroup::HasInstance() ? StallGroup::I().efficient() : engine::BigInteger(0);
            SetText(RewardNum, GameFrame::BigNumExtension::BigToString(perSecond * engine::BigInteger(static_cast<int64_t>(reward->second->paramMin))));
        } else {
            SetText(RewardNum, std::to_string(static_cast<int64_t>(reward->second->paramMin)));
        }
    }
    switch (row.state) {
        case 0: SetActive(ReceiveBtn, true); break;
        case 1:
            SetActive(ReceiveBtn, true);
            // The button stays visible in grey, and ReceiveBtn_Click has a tip ready for this
            // state.
            if (ReceiveBtn) GameFrame::UIExtension::SetGrayByUIMark(ReceiveBtn->gameObject(), true);
            break;
        case 2:
            // A claimed task with a non-zero next gives up its place in the list; one with next 0
            // stays, with the claimed picture in place of the button.
            if (row.next != 0) SetActive(viewObject, false);
            SetActive(ReceiveBtn, false);
            SetActive(ReceiveImg, true);
            if (ReceiveImg) {
                // The claimed picture contains text, so it depends on the language; the static
                // language type serves when the module is absent.
                auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
                LangImgArt::LangImgArtControl::GetLangSprite(ReceiveImg, "LangImg.GetReward",
                                                            lang ? lang->LangType() : GameFrame::LangModule::LangTypeStatic());
            }
            break;
        // An unknown state hides the cell rather than offering a claim.
        default: SetActive(viewObject, false); break;
    }
}

void TaskItem::ShowTips() {
    Sound(AudioDefine::Normal_Btn);
    if (rewardData) Open("ItemDesUI", {engine::Box(rewardData)});
}

// Only asks for the reward. The cell does not change its own state; it waits for SetData to bring
// the new row.
void TaskItem::ReceiveBtn_Click() {
    Sound(AudioDefine::Normal_Btn);
    if (data.state == 0) {
        if (claim) claim(data.id);
    } else if (data.state == 1) {
        Tip("GL.Achievement.Tips");
    }
}

void TaskItem::ShowEffect() {
    // One glow per cell: a refill while it is running does not start another.
    if (effectID != 0 || isDispose) return;
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(GlowRoutine(shared_from_this()));
}

void TaskItem::Dispose() {
    // Set first so that a GlowRoutine still waiting gives up; it would otherwise attach an effect
    // after the close below, with nobody left to close it.
    isDispose = true;
    onClick = nullptr;
    claim = nullptr;
    CloseEffect(effectID);
    BaseItem::Dispose();
}

// ---- TaskListUI ----

void TaskListUI::InitializeComponent() {
    Close = Get<engine::UI::Button>("Close");
    Content = Get("Content");
    ItemTemplate = Get(TemplateName());
    DesBtn = Get("DesBtn");
    TopPos = Get("TopPos");
    BottomPos = Get("BottomPos");
    ScrollView = Get<engine::UI::ScrollRect>("ScrollView");
}

void TaskListUI::Initialize() {
    SetActive(DesBtn, false);
    // Bound to a raw this, like the touch and update handlers below; Dispose has to take all three
    // off again.
    MsgDispatcher::AddEventListener(RefreshKey(), MsgDispatcher::EventHandler(this, &TaskListUI::RefreshList));
    if (ItemTemplate) {
        // Row height and spacing are measured once from the template and the layout, for Step to
        // place the list with.
        if (auto rect = ItemTemplate->GetComponent<engine::RectTransform>()) itemHeight = rect->sizeDelta().y;
    }
    if (Content) {
        if (auto layout = Content->GetComponent<engine::UI::VerticalLayoutGroup>()) space = layout->spacing;
    }
    itemList.clear();
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (Close) Close->onClick += [weak] {
        if (auto self = std::static_pointer_cast<TaskListUI>(weak.lock())) self->CloseUI();
    };
    if (DesBtn) GameFrame::UIExtension::AddClick(DesBtn, [] { Open("DesUI", {engine::Box(std::string("AchievementUI"))}); });
    GameFrame::InputManager::AddTouchEndListener(GameFrame::InputManager::OnTouchHandle(this, &TaskListUI::OnTouchEnd));
    if (Content && ItemTemplate) {
        const std::string window = ClassName();
        for (const TaskRowView& row : Rows()) {
            auto cell = std::make_shared<TaskItem>();
            // The name lets the glow find its window later and sort above it; it is set before
            // SetData, which starts that routine.
            cell->windowName = window;
            cell->claim = [weak](int32_t id) {
                if (auto self = std::static_pointer_cast<TaskListUI>(weak.lock())) self->Claim(id);
            };
            // Instantiate has to come before SetData, which writes into the widgets found in the
            // new object.
            cell->Instantiate(ItemTemplate, Content->transform());
            cell->SetData(row);
            itemList.push_back(cell);
        }
    }
    // Must follow the filling, because SetData decides which cells are hidden.
    CountShown();
    StartHelpButton(DesBtn, [weak] {
        auto self = std::static_pointer_cast<TaskListUI>(weak.lock());
        return self && !self->isDispose;
    }, Achievements());
    // The returned id is the only means of stopping the per-frame call, so it is kept for Dispose.
    handleId = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(this, &TaskListUI::Step));
    if (Achievements()) {
        ReportManager::ReportOnceEvent("Day0_Achievement_People", false);
    } else {
        ReportManager::ReportOnceEvent("Day0_DailyTask_People", false);
        ReportManager::ReportEvent("Day0_DailyTask_Time", 0, false);
    }
}

void TaskListUI::CountShown() {
    showNum = 0;
    // Each active cell adds 1 and hidden ones 0: ten cells with three claimed and hidden give 7.
    for (const auto& cell : itemList) showNum += cell->viewObject && cell->viewObject->activeSelf();
}

void TaskListUI::RefreshList(const engine::BoxArray*) {
    size_t j = 0;
    for (const TaskRowView& row : Rows()) {
        // Cells are matched to rows by position and none are added here, so rows beyond the cells
        // made at opening are left out. After CloseUI the list is empty and the loop ends at once.
        if (j >= itemList.size()) break;
        itemList[j++]->SetData(row);
    }
    CountShown();
}

float TaskListUI::GetTop() const { return TopPos ? TopPos->transform()->position().y : 0.0f; }
float TaskListUI::GetBottom() const { return BottomPos ? BottomPos->transform()->position().y : 0.0f; }

// Only notes that a touch ended; the list may still be gliding, so Step does the work once it
// rests.
void TaskListUI::OnTouchEnd(float, float) { check = true; }

void TaskListUI::Step() {
    if (isDispose || !check || !ScrollView) return;
    // The flag stays set while the list moves, so this is tried again each frame until the
    // velocity is exactly zero.
    if (ScrollView->velocity() != engine::Vector2(0, 0)) return;
    check = false;
    // Only the achievement list is aligned to its rows. The height test also keeps the division
    // below from dividing by zero when no template was measured.
    if (!Achievements() || !Content || itemHeight <= 0) return;
    auto rect = Content->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const int32_t e = static_cast<int32_t>(rect->anchoredPosition().y / itemHeight);
    if (showNum - e == 5) return;
    rect->SetAnchoredPosition(engine::Vector2(0, (itemHeight + space) * static_cast<float>(e)));
}

void TaskListUI::CloseUI() {
    // Clearing the list here means the later Dispose finds no cells to dispose a second time.
    for (auto& cell : itemList) cell->Dispose();
    itemList.clear();
    CloseSelf();
}

void TaskListUI::Dispose() {
    // Set first, so that Step and the help button's test already see the window as gone during the
    // teardown.
    isDispose = true;
    if (!Achievements()) MsgDispatcher::SendMessage(RefreshKey(), {engine::Box(true)});
    MsgDispatcher::RemoveEventListener(RefreshKey(), MsgDispatcher::EventHandler(this, &TaskListUI::RefreshList));
    GameFrame::InputManager::RemoveTouchEndListener(GameFrame::InputManager::OnTouchHandle(this, &TaskListUI::OnTouchEnd));
    // An id of 0 means no update handler was added, as when Dispose runs before Initialize.
    if (handleId != 0) GameFrame::UpdateManager::RemoveHandleById(handleId);
    handleId = 0;
    for (auto& cell : itemList) cell->Dispose();
    itemList.clear();
    BaseUI::Dispose();
}

// ---- the two lists ----

std::vector<TaskRowView> DailyTaskUI::Rows() const {
    std::vector<TaskRowView> rows;
    if (!DailyTaskControl::HasInstance()) return rows;
    auto& configs = ConfigMgr::Instance().dicDailyTask;
    for (const auto& [id, record] : DailyTaskControl::I().GetAchievementDic()) {
        if (!record) continue;
        TaskRowView row;
        row.id = record->id;
        row.curProgress = record->curProgress;
        row.state = static_cast<int32_t>(record->state);
        if (auto config = configs.find(record->id); config != configs.end() && config->second) {
            row.next = config->second->next;
            row.type = config->second->type;
            row.finishCondition = config->second->finishCondition;
            row.rewardId = config->second->rewardId;
            row.nameKey = config->second->name.key;
            row.desKey = config->second->des.key;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void DailyTaskUI::Claim(int32_t id) const {
    if (DailyTaskControl::HasInstance()) DailyTaskControl::I().GetReward(id);
}

std::vector<TaskRowView> AchievementUI::Rows() const {
    std::vector<TaskRowView> rows;
    if (!AchievementCtrl::HasInstance()) return rows;
    for (const auto& [id, record] : AchievementCtrl::I().GetAchievementDic()) {
        if (!record) continue;
        const AchievementConfig& config = record->config;
        // Filled by position, so the values must follow the order of TaskRowView's fields: next,
        // type and rewardId are easily swapped without a compile error. The config travels inside
        // the record here, so no lookup is needed.
        rows.push_back(TaskRowView{record->id, record->curProgress, static_cast<int32_t>(record->state), config.next,
                                   config.type, config.finishCondition, config.rewardId, config.name, config.des});
    }
    return rows;
}

void AchievementUI::Claim(int32_t id) const {
    // Without the control the claim is dropped silently; Rows gives an empty list in that case, so
    // there is normally no cell to press.
    if (AchievementCtrl::HasInstance()) AchievementCtrl::I().GetReward(id);
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::TaskListUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::DailyTaskUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AchievementUI)
