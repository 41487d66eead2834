/*
 * Shows the sign-in days, lets the player ask for today's reward and redraws when the controller
 * reports a change. The window builds one cell per day; a cell finds its config row from the round
 * and the day, then the reward and the item behind it, and hands them to FillPreview. Both claims
 * end in the same "SevenDaysIn_GetReward" message, whose boxed flag says whether a video was
 * watched. The controller's days and get values are the shared state: cells and buttons read them
 * afresh at each refresh. Closing marks the window disposed before its cells go, and Dispose takes
 * the listener off again.
 */
#include "games/gearloft/ui/welfare/SevenDaysInUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/activity/SevenDaysInControl.h"
#include "games/gearloft/ui/welfare/RewardPreview.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "sdk/services/AdsManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// The null result is a normal case that callers must handle; the cells, for example, then show day
// 1 of round 1 as unclaimed.
SevenDaysInControl* Control() { return SevenDaysInControl::HasInstance() ? &SevenDaysInControl::I() : nullptr; }

std::shared_ptr<RewardConfig> Reward(int32_t id) {
    auto& rows = ConfigMgr::Instance().dicReward;
    auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
}

// The item's first effect above the sign-in window's canvas; 0 when it has none.
int32_t ItemEffect(const ItemsConfig& item, const engine::Ref<engine::GameObject>& parent) {
    // An empty effect list has no front element to read, so it must be ruled out first.
    if (item.effectId.empty()) return 0;
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    auto window = ui ? ui->GetUI<SevenDaysInUI>() : nullptr;
    return Welfare::ShowEffect(item.effectId.front(), parent, WindowLayer(), window ? OrderAbove(window->viewObject) : -1);
}

}  // namespace

// ---- SlotRewardItem ----

void SlotRewardItem::InitializeComponent() {
    icon = Get<engine::UI::Image>("icon");
    count = Get<engine::UI::Text>("count");
    qualityBg = Get<engine::UI::Image>("qualityBg");
    carImg = Get<engine::UI::Image>("carImg");
}

void SlotRewardItem::Initialize() {
    if (viewObject) GameFrame::UIExtension::AddClick(viewObject, [this] {
        if (itemData) Open("ItemDesUI", {engine::Box(itemData)});
    });
}

void SlotRewardItem::SetData(int32_t poolId) {
    rewardPoolId = poolId;
    Refresh();
}

void SlotRewardItem::Refresh() {
    rewardData = Reward(rewardPoolId);
    if (!rewardData) {
        CLog::Error("dicReward不包含ID：", rewardPoolId);
        return;
    }
    itemData = ItemsControl::I().GetItem(rewardData->itemId);
    if (!itemData) {
        CLog::Error("没找到rewardConfig.itemId:", rewardData->itemId);
        return;
    }
    // The old effect is closed before its id is overwritten; otherwise a second SetData or Refresh
    // would leave it running with no id left to close it by.
    CloseEffect(effectId);
    effectId = ItemEffect(*itemData, viewObject);
    // The Slot style does not enlarge box icons, so the flag is a throw-away here and need not
    // outlive the call.
    bool scaled = false;
    FillPreview(PreviewStyle::Slot, {icon, qualityBg, carImg, count}, *rewardData, *itemData, scaled);
}

void SlotRewardItem::Dispose() {
    CloseEffect(effectId);
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---- SevenDayItem ----

namespace {

// The outlet `name` when the cell's template has one, quietly none otherwise.
template <class T>
engine::Ref<T> OwnOutlet(const GameFrame::UIObject& cell, const char* name) {
    auto it = cell.objectList.find(name);
    if (it == cell.objectList.end() || !it->second) return {};
    // A GameObject is not a component of itself, so it is returned directly; other types are
    // fetched as a component of the outlet's object.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return it->second;
    } else {
        return it->second->GetComponent<T>();
    }
}

}  // namespace

void SevenDayItem::InitializeComponent() {
    dayNum = Get<engine::UI::Text>("dayNum");
    itemBg = Get("itemBg");
    completeImg = Get("completeImg");
    infoBtn = Get<engine::UI::Button>("infoBtn");
    // An ordinary day shows one reward, the seventh a row of reward cells: each template carries
    // the elements of its own kind only.
    icon = OwnOutlet<engine::UI::Image>(*this, "icon");
    count = OwnOutlet<engine::UI::Text>(*this, "count");
    qualityBg = OwnOutlet<engine::UI::Image>(*this, "qualityBg");
    carImg = OwnOutlet<engine::UI::Image>(*this, "carImg");
    SlotRewardItem = OwnOutlet<engine::GameObject>(*this, "SlotRewardItem");
    layoutSlot = OwnOutlet<engine::GameObject>(*this, "layoutSlot");
    // One of the two must exist: the slot template marks a seventh-day cell, the icon an ordinary
    // one. With neither, the cell could show no reward at all.
    if (!SlotRewardItem && !icon) CLog::Error("签到格子缺少奖励显示");
}

void SevenDayItem::SetData(int32_t day) {
    index = day;
    auto* control = Control();
    // The round fills the thousands and the day the units: day 3 of round 2 is row 2003. Without a
    // controller round 1 is assumed, giving 1003.
    sevenConfigId = day + (control ? control->round() : 1) * 1000;
    auto& rows = ConfigMgr::Instance().dicSevenDaysIn;
    auto found = rows.find(sevenConfigId);
    sevenDaysInConfig = found == rows.end() ? nullptr : found->second;
    Refresh();
}

void SevenDayItem::Refresh() {
    auto* control = Control();
    const int32_t days = control ? control->days() : 1;
    const bool got = control ? control->get() : false;
    // Earlier days count as done, today only once claimed: on day 4 the mark stands on 1 to 3, and
    // on 4 too after the claim.
    SetActive(completeImg, index < days || (index == days && got));
    SetText(dayNum, Format("GL.SevenDaysIn.DaysNum", index));
    if (index != 7) {
        Preview();
        return;
    }
    // The slot cells are built once. An engaged slotDic stops later refreshes here, so they only
    // update the mark and the day text. A missing config row returns before the map is engaged, so
    // a later refresh can still build them.
    if (slotDic || !sevenDaysInConfig) return;
    slotDic.emplace();
    std::string names;
    const auto& pool = sevenDaysInConfig->rewardPoolId;
    for (size_t i = 0; i < pool.size(); ++i) {
        if (SlotRewardItem && layoutSlot) {
            auto cell = std::make_shared<MainMenu::SlotRewardItem>();
            cell->Instantiate(SlotRewardItem, layoutSlot->transform());
            cell->SetData(pool[i]);
            (*slotDic)[static_cast<int32_t>(i)] = cell;
        }
        auto reward = Reward(pool[i]);
        auto item = reward ? ItemsControl::I().GetItem(reward->itemId) : nullptr;
        // A reward without a known item adds nothing to the caption, though its cell has already
        // been made.
        if (!item) continue;
        const std::string name = RewardName(*reward, *item);
        // The second reward brings both separators, so a row of three reads "A + B + C".
        names += i == 1 ? " + " + name + " + " : name;
    }
    if (auto last = GetComponen<engine::UI::Text>("itemBg/LastText", viewNode)) last->SetText(names);
}

// Follows the chain from day config to first reward id, reward row and item. A break anywhere is
// logged with the id that failed, and the cell keeps what it showed before.
void SevenDayItem::Preview() {
    if (!sevenDaysInConfig) {
        CLog::Error("没找到sevenId:", sevenConfigId);
        return;
    }
    // An empty pool becomes id 0 and goes through the same lookup and error path as an unknown id,
    // instead of reading the front of an empty list.
    const int32_t poolId = sevenDaysInConfig->rewardPoolId.empty() ? 0 : sevenDaysInConfig->rewardPoolId.front();
    rewardData = Reward(poolId);
    if (!rewardData) {
        CLog::Error("没找到rewardPoolId:", poolId);
        return;
    }
    auto item = ItemsControl::I().GetItem(rewardData->itemId);
    if (!item) {
        CLog::Error("没找到rewardConfig.itemId:", rewardData->itemId);
        return;
    }
    CloseEffect(effectId);
    // The effect hangs on the icon where there is one, so it sits on the picture; otherwise the
    // whole cell carries it.
    effectId = ItemEffect(*item, icon ? icon->gameObject() : viewObject);
    bool scaled = false;
    FillPreview(PreviewStyle::Day, {icon, qualityBg, carImg, count}, *rewardData, *item, scaled);
    if (infoBtn) infoBtn->onClick += [item] { Open("ItemDesUI", {engine::Box(item)}); };
}

void SevenDayItem::Dispose() {
    if (slotDic) {
        // The slot cells were instantiated under this cell's layoutSlot, so they are disposed
        // before the cell itself.
        for (auto& [i, cell] : *slotDic) cell->Dispose();
        slotDic->clear();
    }
    CloseEffect(effectId);
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---- SevenDaysInUI ----

void SevenDaysInUI::InitializeComponent() {
    layout = Get("layout");
    SevenDayItemSeven = Get("SevenDayItemSeven");
    btnWatchAd = Get<engine::UI::Button>("btnWatchAd");
    btnSingle = Get<engine::UI::Button>("btnSingle");
    SevenDayItem = Get("SevenDayItem");
    btnParent = Get("btnParent");
    feedBack = Get("feedBack");
    btnClose = Get<engine::UI::Button>("btnClose");
    LastText = Get<engine::UI::Text>("LastText");
    DesBtn = Get("DesBtn");
    titleTxt = Get<engine::UI::Text>("titleTxt");
}

void SevenDaysInUI::Initialize() {
    SetActive(DesBtn, false);
    Sound(AudioDefine::NotRewardUI_Open);
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Button handlers hold the window weakly: a press that comes after it is gone finds no owner
    // and does nothing, and the handlers do not keep the window alive.
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (SevenDaysInUI::*handler)()) {
        if (button) button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<SevenDaysInUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    if (DesBtn) GameFrame::UIExtension::AddClick(DesBtn, [] { Open("DesUI", {engine::Box(std::string("SevenDaysInUI"))}); });
    bind(btnWatchAd, &SevenDaysInUI::WatchAd_Click);
    bind(btnSingle, &SevenDaysInUI::Single_Click);
    if (btnClose) btnClose->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    // Registered with a raw this, so Dispose must remove it with the same key and method, or the
    // dispatcher would call into a destroyed window.
    MsgDispatcher::AddEventListener("SevenDaysIn_Refresh", MsgDispatcher::EventHandler(this, &SevenDaysInUI::OnRefresh));
    ReportManager::ReportOnceEvent("Day0_Signin_People", false);

    BindVideoButton(btnWatchAd);
    RefreshVideoButtons();
    if (layout && SevenDayItem) {
        // Stops one short of Count: with 7, this loop makes days 1 to 6 and the block below makes
        // the seventh from its own template.
        for (int32_t day = 1; day < Count; ++day) {
            auto cell = std::make_shared<MainMenu::SevenDayItem>();
            cell->Instantiate(SevenDayItem, layout->transform());
            cell->SetData(day);
            sevenItemsDic[day] = cell;
        }
    }
    if (layout && SevenDayItemSeven) {
        auto cell = std::make_shared<MainMenu::SevenDayItem>();
        cell->Instantiate(SevenDayItemSeven, layout->transform());
        if (SevenDayItem) SevenDayItem->transform()->SetAsLastSibling();
        cell->SetData(Count);
        sevenItemsDic[Count] = cell;
    }
    RefreshButtons();
    SetActive(SevenDayItemSeven, false);

    auto* control = Control();
    // Reports how the window was met: video off, video ready with today unclaimed, or video not
    // ready. A ready video on a day already claimed is not reported.
    if (!VideoAdsOn()) {
        ReportManager::ReportEvent("Day0_Signin_Show_AdNon", 0, false);
        CLog::Log("上报:打开签到奖励，若无法获取广告");
    } else if (VideoReady()) {
        if (control && !control->get()) {
            ReportManager::ReportEvent("Day0_Signin_Show_Ad", 0, false);
            CLog::Log("上报:打开签到奖励，可以获取广告 并且广告准备好了 且没有领取当日奖励");
        }
    } else {
        ReportManager::ReportEvent("Day0_Signin_Show_AdDis", 0, false);
        CLog::Log("上报:打开签到奖励，可以获取广告 但没准备好");
    }
    StartHelpButton(DesBtn, [weak] {
        auto self = std::static_pointer_cast<SevenDaysInUI>(weak.lock());
        return self && !self->isDispose;
    });
}

void SevenDaysInUI::RefreshButtons() {
    auto* control = Control();
    // Without a controller the day counts as claimed, which hides the claim buttons; the cells
    // make the opposite choice and show it as open.
    const bool got = control ? control->get() : true;
    SetActive(feedBack, got);
    SetActive(btnParent, !got);
}

void SevenDaysInUI::Single_Click() {
    auto* control = Control();
    // A pending video blocks the plain claim as well. Otherwise the day could be claimed plainly
    // while the video runs, and its answer would find nothing left to pay.
    if (isDispose || videoPending || !control || control->get()) return;
    MsgDispatcher::SendMessage("SevenDaysIn_GetReward", {engine::Box(false)});
}

void SevenDaysInUI::WatchAd_Click() {
    auto* control = Control();
    if (isDispose || videoPending || !control || control->get() || !VideoReady()) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set only after the ads service is known to exist: an early return with the flag set would
    // lock both claims, since only VideoCallBack clears it.
    videoPending = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool watched) {
        if (auto self = std::static_pointer_cast<SevenDaysInUI>(weak.lock())) self->VideoCallBack(flag, watched);
    });
}

void SevenDaysInUI::VideoCallBack(const std::string&, bool watched) {
    // The first answer uses up the pending flag and a repeated one stops here. The flag is cleared
    // even when the video was not watched, so the player may try again.
    if (!videoPending) return;
    videoPending = false;
    auto* control = Control();
    // Today may have been claimed meanwhile: the answer then pays nothing.
    if (!watched || !control || control->get()) return;
    // The count is read before the claim message goes out and becomes part of the event name: a
    // count of 2 reports "Day0_Signin_Click_2".
    const int32_t count = control->GetAdCount();
    ReportManager::ReportEvent("Day0_Signin_Click_" + std::to_string(count), 0, false);
    CLog::Log("上报:成功看广告后是第几次领取", count);
    Player::PlayerControl::I().AddADClickCount();
    MsgDispatcher::SendMessage("SevenDaysIn_GetReward", {engine::Box(true)});
}

void SevenDaysInUI::OnRefresh(const engine::BoxArray*) {
    auto* control = Control();
    if (control) {
        // A claim changes only today's mark, so one cell is redrawn. The lookup also covers a
        // refresh that arrives after the cells were disposed, when the map is empty.
        if (auto found = sevenItemsDic.find(control->days()); found != sevenItemsDic.end()) found->second->Refresh();
    }
    RefreshButtons();
}

void SevenDaysInUI::SevenDaysIn_RefreshRound(const engine::BoxArray*) {
    for (auto& [day, cell] : sevenItemsDic) cell->Refresh();
}

void SevenDaysInUI::DisposeCells() {
    for (auto& [day, cell] : sevenItemsDic) cell->Dispose();
    sevenItemsDic.clear();
}

void SevenDaysInUI::CloseBefore() {
    BaseUI::CloseBefore();
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(titleTxt));
    // From here the click handlers refuse presses, so none can start a claim while the window is
    // closing.
    isDispose = true;
    DisposeCells();
}

void SevenDaysInUI::Dispose() {
    isDispose = true;
    MsgDispatcher::RemoveEventListener("SevenDaysIn_Refresh", MsgDispatcher::EventHandler(this, &SevenDaysInUI::OnRefresh));
    // After a normal close the map is already empty and this does nothing; it matters when Dispose
    // runs without CloseBefore.
    DisposeCells();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::SevenDaysInUI)
