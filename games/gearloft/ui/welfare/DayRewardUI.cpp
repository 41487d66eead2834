/*
 * Builds the daily reward window and carries a claim from button press to message. Opening makes a
 * cell for each non-null row held by DayRewardControl and reports which ad state the player met. A
 * press on a cell's video button starts an ad, and a watched ad sends "DayReward_GetReward". The
 * "DayReward_RefreshItem" message then leads the window to the one cell with that id, which is
 * filled again from the controller's row. Callbacks hold weak pointers, so a click or an ad answer
 * that arrives after its cell is gone does nothing.
 */
#include "games/gearloft/ui/welfare/DayRewardUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/activity/DayRewardControl.h"
#include "games/gearloft/ui/welfare/RewardPreview.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "sdk/services/AdsManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

const engine::Color kRed{1, 0, 0, 1};

}  // namespace

// ---- dayRewardItem ----

void dayRewardItem::InitializeComponent() {
    name = Get<engine::UI::Text>("name");
    icon = Get<engine::UI::Image>("icon");
    count = Get<engine::UI::Text>("count");
    qualityBg = Get<engine::UI::Image>("qualityBg");
    carImg = Get<engine::UI::Image>("carImg");
    btnWatchAd = Get<engine::UI::Button>("btnWatchAd");
    adDes = Get<engine::UI::Text>("adDes");
    residueTimes = Get<engine::UI::Text>("residueTimes");
    AdShow = Get("AdShow");
    useUpTxt = Get("useUpTxt");
    iconBtn = Get<engine::UI::Button>("iconBtn");
}

void dayRewardItem::Initialize() {
    // The cell must already be owned by a shared_ptr here, or shared_from_this fails. The handlers
    // take the weak pointer because the cell holds the button and the button holds the handler; a
    // strong pointer would keep the cell alive through its own button.
    std::weak_ptr<dayRewardItem> weak = shared_from_this();
    if (viewObject) GameFrame::UIExtension::AddClick(viewObject, [weak] {
        if (auto self = weak.lock(); self && self->onClick) self->onClick(self.get());
    });
    if (btnWatchAd) btnWatchAd->onClick += [weak] {
        if (auto self = weak.lock()) self->WatchAd_Click();
    };
    BindVideoButton(btnWatchAd);
    RefreshVideoButtons();
    isBoxScale = false;
}

void dayRewardItem::SetData(const std::shared_ptr<DayRewardItemData>& row, const engine::Ref<engine::UI::Canvas>& windowCanvas) {
    Data = row;
    canvas = windowCanvas;
    auto& rows = ConfigMgr::Instance().dicDayReward;
    // A null row or an unknown id ends with a null dayRewardConfig, and Refresh then returns
    // before it touches the view.
    auto found = row ? rows.find(row->id) : rows.end();
    dayRewardConfig = found == rows.end() ? nullptr : found->second;
    Refresh();
}

void dayRewardItem::Refresh() {
    if (!Data || !dayRewardConfig) return;
    SetText(residueTimes, Format("GL.DayReward.ResidueTimes", Data->times));
    if (Data->times < 1) {
        if (residueTimes) residueTimes->SetColor(kRed);
        SetActive(useUpTxt, true);
        SetActive(AdShow, false);
    } else {
        SetActive(AdShow, true);
        SetActive(useUpTxt, false);
        SetText(adDes, Text(dayRewardConfig->btnLbl.key));
        SetText(name, Text(dayRewardConfig->title.key));
    }
    Preview();
}

// Follows rewardPoolId to a reward row and that row's itemId to an item; a break in either step is
// logged and ends the preview. It reads dayRewardConfig unchecked, so it relies on the test at the
// top of Refresh.
void dayRewardItem::Preview() {
    auto& rewards = ConfigMgr::Instance().dicReward;
    auto reward = rewards.find(dayRewardConfig->rewardPoolId);
    if (reward == rewards.end() || !reward->second) {
        CLog::Error("没找到rewardPoolId:", dayRewardConfig->rewardPoolId);
        return;
    }
    rewardData = reward->second;
    itemData = ItemsControl::I().GetItem(rewardData->itemId);
    if (!itemData) {
        CLog::Error("没找到rewardConfig.itemId:", rewardData->itemId);
        return;
    }
    if (!itemData->effectId.empty()) {
        // Preview runs again on every redraw, so the effect from the last pass is closed before
        // its id is overwritten. Just the first entry of the item's effect list is shown.
        CloseEffect(effectId);
        effectId = Welfare::ShowEffect(itemData->effectId.front(), icon ? icon->gameObject() : viewObject, WindowLayer(), 50);
    }
    auto item = itemData;
    if (iconBtn) iconBtn->onClick += [item] { Open("ItemDesUI", {engine::Box(item)}); };
    FillPreview(PreviewStyle::DayReward, {icon, qualityBg, carImg, count}, *rewardData, *itemData, isBoxScale);
}

void dayRewardItem::WatchAd_Click() {
    if (videoPending || m_isDispose || !Data || Data->times < 1 || !VideoReady()) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set before the call because VideoCallBack drops an answer that finds the flag clear, which
    // would lose one delivered from inside ShowVide.
    videoPending = true;
    std::weak_ptr<dayRewardItem> weak = shared_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool watched) {
        if (auto self = weak.lock()) self->VideoCallBack(flag, watched);
    });
}

void dayRewardItem::VideoCallBack(const std::string&, bool watched) {
    // The first answer clears the flag, so a second one for the same press ends here, as does one
    // that comes after Dispose. An unwatched video also clears it, which lets the player press
    // again.
    if (!videoPending) return;
    videoPending = false;
    if (!watched || !Data || !DayRewardControl::HasInstance()) return;
    // The row as the controller holds it now: a use may have gone meanwhile.
    auto row = DayRewardControl::I().GetItemDataById(Data->id);
    if (!row || row->times < 1) return;
    // The controller consumes the use, pays the reward once and counts the view.
    MsgDispatcher::SendMessage("DayReward_GetReward", {engine::Box(Data->id)});
}

void dayRewardItem::Dispose() {
    onClick = nullptr;
    videoPending = false;
    CloseEffect(effectId);
    BaseItem::Dispose();
}

// ---- DayRewardUI ----

void DayRewardUI::InitializeComponent() {
    layuout = Get("layuout");
    dayRewardItem = Get("dayRewardItem");
    btnClose = Get<engine::UI::Button>("btnClose");
    DesBtn = Get("DesBtn");
    titleTxt = Get<engine::UI::Text>("titleTxt");
}

// Takes the canvas on the window's own object, else one from its parents, and null when there is
// no view.
engine::Ref<engine::UI::Canvas> DayRewardUI::Canvas() const {
    if (!viewObject) return nullptr;
    auto canvas = viewObject->GetComponent<engine::UI::Canvas>();
    return canvas ? canvas : viewObject->GetComponentInParent<engine::UI::Canvas>();
}

void DayRewardUI::Initialize() {
    SetActive(DesBtn, false);
    Sound(AudioDefine::NotRewardUI_Open);
    if (DesBtn) GameFrame::UIExtension::AddClick(DesBtn, [] { Open("DesUI", {engine::Box(std::string("DayRewardUI"))}); });
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnClose) btnClose->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    dayRewardItemDic.clear();
    // The same object and method are passed to RemoveEventListener in Dispose. Closing empties the
    // dictionary earlier than that, so a message arriving in between finds no cell.
    MsgDispatcher::AddEventListener("DayReward_RefreshItem", MsgDispatcher::EventHandler(this, &DayRewardUI::OnRefreshItem));
    ReportManager::ReportOnceEvent("Day0_DailyReward_People", false);
    int64_t total = 0;
    auto* rows = DayRewardControl::HasInstance() ? DayRewardControl::I().dayRewardDic() : nullptr;
    if (rows && layuout && dayRewardItem) {
        for (const auto& [id, row] : *rows) {
            if (!row) continue;
            auto cell = std::make_shared<MainMenu::dayRewardItem>();
            // The view is instantiated first because SetData writes straight into its texts and
            // images.
            cell->Instantiate(dayRewardItem, layuout->transform());
            cell->SetData(row, Canvas());
            dayRewardItemDic[id] = cell;
            // Uses left over all cells: rows with 2, 0 and 1 left give 3. The sum serves the
            // report below, where a ready ad with a total of 0 sends no event.
            total += row->times;
        }
    }
    if (!VideoAdsOn()) {
        ReportManager::ReportEvent("Day0_DailyReward_Show_AdNon", 0, false);
        CLog::Log("上报:打开每日奖励，若无法获取广告");
    } else if (VideoReady()) {
        if (total != 0) {
            ReportManager::ReportEvent("Day0_DailyReward_Show_Ad", 0, false);
            CLog::Log("上报:打开每日奖励，可以获取广告 并且广告准备好了 且当日奖励没领取完");
        }
    } else {
        ReportManager::ReportEvent("Day0_DailyReward_Show_AdDis", 0, false);
        CLog::Log("上报:打开每日奖励，可以获取广告 但没准备好");
    }
    // The condition turns false once the window is closing or gone, so the help button's start can
    // tell that its window has ended.
    StartHelpButton(DesBtn, [weak] {
        auto self = std::static_pointer_cast<DayRewardUI>(weak.lock());
        return self && !self->closed;
    });
}

void DayRewardUI::OnRefreshItem(const engine::BoxArray* args) {
    int32_t id = 0;
    // A message without a leading argument that converts to an integer id is ignored.
    if (!args || args->empty() || !args->front().TryConvert(id)) return;
    auto found = dayRewardItemDic.find(id);
    if (found == dayRewardItemDic.end() || !DayRewardControl::HasInstance()) return;
    found->second->SetData(DayRewardControl::I().GetItemDataById(id), Canvas());
}

// Called from both CloseBefore and Dispose; clearing the map makes the second call do nothing.
void DayRewardUI::DisposeCells() {
    for (auto& [id, cell] : dayRewardItemDic) cell->Dispose();
    dayRewardItemDic.clear();
}

void DayRewardUI::CloseBefore() {
    BaseUI::CloseBefore();
    closed = true;
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(titleTxt));
    DisposeCells();
}

void DayRewardUI::Dispose() {
    // Set here as well, for a window that is disposed without passing through CloseBefore.
    closed = true;
    MsgDispatcher::RemoveEventListener("DayReward_RefreshItem", MsgDispatcher::EventHandler(this, &DayRewardUI::OnRefreshItem));
    DisposeCells();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::DayRewardUI)
