/*
 * Runs the cumulative login window and its row of reward cells. Initialize creates a cell for each
 * configured row that has a reward, then starts RefreshRoutine, which waits for the view's canvas
 * and redraws texts, buttons, cells and progress bar from AddupLoginControl. Get_Click only claims
 * and reports; a later redraw comes through the AddupLogin_RefreshInfo message. Effects and cells
 * are released by DisposeAll, both on closing and on disposal.
 */
#include "games/gearloft/ui/welfare/AddupLoginUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/RewardHelpers.h"
#include "games/gearloft/meta/activity/AddupLoginControl.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// Only the first reward id of a row is used. A row without ids, or with an id not in the table,
// gives null and Initialize then leaves it out.
std::shared_ptr<RewardConfig> FirstReward(const AddupLoginConfig& row) {
    if (row.rewardId.empty()) return nullptr;
    auto& rewards = ConfigMgr::Instance().dicReward;
    auto found = rewards.find(row.rewardId.front());
    return found == rewards.end() ? nullptr : found->second;
}

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

// ---- AddUpLoginItem ----

void AddUpLoginItem::InitializeComponent() {
    bg = Get<engine::UI::Image>("bg");
    imgQuality = Get<engine::UI::Image>("imgQuality");
    imgCar = Get<engine::UI::Image>("imgCar");
    imgicon = Get<engine::UI::Image>("imgicon");
    textCount = Get<engine::UI::Text>("textCount");
    imgGet = Get<engine::UI::Image>("imgGet");
    imgTarget = Get<engine::UI::Image>("imgTarget");
}

void AddUpLoginItem::SetData(int32_t id, const std::shared_ptr<RewardConfig>& reward) {
    loginId = id;
    config = reward;
    RewardItemDataConst::ShowRewardItem(reward, imgQuality, imgCar, imgicon, textCount, ShowRewardTextType::Count,
                                        ShowCarNameType::CarName_Chip);
    auto item = reward ? ItemsControl::I().GetItem(reward->itemId) : nullptr;
    // Without an item there is nothing to describe, so the pictures get no click handler.
    if (!item) return;
    for (const auto& image : {imgQuality, imgicon}) {
        if (image) GameFrame::UIExtension::AddClick(image->gameObject(), [item] { Open("ItemDesUI", {engine::Box(item)}); });
    }
}

void AddUpLoginItem::Refresh(int32_t target) {
    SetActive(imgTarget, loginId == target);
    // This runs on every redraw, so the old effect is closed first; otherwise the target cell
    // would pile up one effect per refresh.
    CloseEffect(effect_Item_Num);
    if (loginId == target && config) {
        auto item = ItemsControl::I().GetItem(config->itemId);
        if (item && !item->effectId.empty() && imgTarget) effect_Item_Num = Welfare::ShowEffect(item->effectId.front(), imgTarget->gameObject());
    }
    const int32_t claimed = AddupLoginControl::HasInstance() ? AddupLoginControl::I().LoginId() : 0;
    // Every cell up to the claimed id counts as taken: with 3 claimed, cells 1 to 3 turn grey and
    // cell 4 stays white.
    const bool got = claimed >= loginId;
    for (const auto& image : {imgQuality, imgCar, imgicon}) {
        if (image) image->SetColor(got ? kGrey : engine::Color::white());
    }
    SetActive(imgGet, got);
}

void AddUpLoginItem::Dispose() {
    CloseEffect(effect_Item_Num);
    BaseItem::Dispose();
}

// ---- AddupLoginUI ----

void AddupLoginUI::InitializeComponent() {
    textTip = Get<engine::UI::Text>("textTip");
    imgIcon = Get<engine::UI::Image>("imgIcon");
    textDes = Get<engine::UI::Text>("textDes");
    objList = Get("objList");
    AddUpLoginItem = Get("AddUpLoginItem");
    btnGet = Get<engine::UI::Button>("btnGet");
    textNext = Get<engine::UI::Text>("textNext");
    btnBack = Get<engine::UI::Button>("btnBack");
    imgProgress = Get<engine::UI::Image>("imgProgress");
    imgProgressHint = Get("imgProgressHint");
}

// The first claims spread evenly between proMin and proMax, and the last one fills the bar. With 7
// rows, 0 claimed gives proMin, 3 the midpoint, 6 proMax and 7 gives 1. The early return also
// keeps a single row from dividing by zero.
float AddupLoginUI::FillFor(int32_t claimed, int32_t rows) {
    if (claimed >= rows || rows <= 1) return 1.0f;
    return proMin + (proMax - proMin) * static_cast<float>(claimed) / static_cast<float>(rows - 1);
}

void AddupLoginUI::Initialize() {
    ReportManager::ReportOnceEvent("Day0_TotalLogIn_People", false);
    CLog::Log("上报 第一次打开累积登录");
    Sound(AudioDefine::AddupLogin_Start);
    // Starts empty so that the first redraw visibly fills the bar.
    if (imgProgress) imgProgress->SetFillAmount(0);
    // The handler is tied to this raw pointer, so Dispose has to remove it with the same object
    // and method.
    MsgDispatcher::AddEventListener("AddupLogin_RefreshInfo", MsgDispatcher::EventHandler(this, &AddupLoginUI::OnRefreshInfo));
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (btnGet) {
        btnGet->transform()->SetLocalScale(engine::Vector3::zero());
        // Both buttons, the back button included, ignore clicks until the get button has finished
        // growing after 1 s. Without a get button no tween would set the flag, so it is set at
        // once.
        engine::Tween::Scale(btnGet->transform(), 1.0f, 1.0f).OnComplete([weak] {
            if (auto self = std::static_pointer_cast<AddupLoginUI>(weak.lock())) self->buttonsReady = true;
        });
    } else {
        buttonsReady = true;
    }
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (AddupLoginUI::*handler)()) {
        if (button) button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<AddupLoginUI>(weak.lock()); self && self->buttonsReady) (self.get()->*handler)();
        };
    };
    bind(btnGet, &AddupLoginUI::Get_Click);
    bind(btnBack, &AddupLoginUI::Back_Click);
    // Advances only when a cell is made, so a row left out leaves no gap among the slots.
    int slot = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicAddupLogin) {
        if (!row) continue;
        auto reward = FirstReward(*row);
        if (!reward) continue;
        // The list is tested before its children are counted. Once the slots run out, the
        // remaining rows get no cell.
        if (!objList || !AddUpLoginItem || slot >= objList->transform()->childCount()) {
            CLog::Error("累计登录的格子不足:", row->id);
            break;
        }
        auto cell = std::make_shared<MainMenu::AddUpLoginItem>();
        cell->Instantiate(AddUpLoginItem, objList->transform()->GetChild(slot));
        cell->viewNode->SetLocalPosition(engine::Vector3::zero());
        cell->SetData(row->id, reward);
        items.push_back(cell);
        ++slot;
    }
    RefreshReward();
}

void AddupLoginUI::OpenLater() {
    BaseUI::OpenLater();
    if (!imgProgressHint) return;
    auto node = imgProgressHint->transform();
    // One effect id per marker, at the same index as the child. The markers stay hidden until the
    // progress bar has finished filling.
    effect_hints_num.assign(static_cast<size_t>(node->childCount()), 0);
    for (int i = 0; i < node->childCount(); ++i) {
        node->GetChild(i)->gameObject()->SetActive(false);
        effect_hints_num[static_cast<size_t>(i)] = Welfare::ShowEffect(15001, node->GetChild(i)->gameObject());
    }
    if (imgProgress) effect_bg_num = Welfare::ShowEffect(15002, imgProgress->gameObject());
}

void AddupLoginUI::RefreshReward() {
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(RefreshRoutine(std::static_pointer_cast<AddupLoginUI>(shared_from_this())));
    }
}

// Takes the window weakly, so a pending redraw does not keep it alive.
engine::Routine AddupLoginUI::RefreshRoutine(std::weak_ptr<AddupLoginUI> weak) {
    while (true) {
        auto self = weak.lock();
        if (!self || self->m_isDispose) co_return;
        if (self->viewObject && self->viewObject->GetComponent<engine::UI::Canvas>()) break;
        // Gives up ownership before suspending; otherwise the coroutine would hold the window
        // through each wait. After the loop there are no more waits, so the pointer locked there
        // lasts only for one uninterrupted run.
        self.reset();
        co_await engine::WaitForEndOfFrame{};
    }
    auto self = weak.lock();
    if (!self) co_return;
    const auto& rows = ConfigMgr::Instance().dicAddupLogin;
    const int32_t n = static_cast<int32_t>(rows.size());
    const int32_t L = AddupLoginControl::HasInstance() ? AddupLoginControl::I().LoginId() : 0;
    // Without the controller the reward counts as taken, which keeps the get button hidden.
    const bool got = AddupLoginControl::HasInstance() ? AddupLoginControl::I().IsGet() : true;
    // The next highlighted row above the claimed id, or the row count if none is left. With 7 rows
    // and targets 3 and 7, 2 claimed gives 3 and 3 claimed gives 7.
    int32_t t = n;
    for (const auto& [id, row] : rows) {
        if (row && row->isTarget && row->id > L) {
            t = row->id;
            break;
        }
    }
    // Cells are found by position while t is a row id, so t - 1 relies on ids that run 1, 2, 3 and
    // on no row having been left out. The range test also covers a redraw after DisposeAll has
    // emptied the list.
    auto cellReward = [&self](int32_t index) -> std::shared_ptr<RewardConfig> {
        if (index < 0 || static_cast<size_t>(index) >= self->items.size()) return nullptr;
        return self->items[static_cast<size_t>(index)]->config;
    };
    // The label serves as a scratch pad: the reward's description is written into it, then read
    // back and put into the final sentence. The two steps cannot change places.
    if (auto reward = cellReward(t - 1)) {
        RewardItemDataConst::ShowRewardItem(reward, {}, {}, {}, self->textTip, ShowRewardTextType::Des,
                                            ShowCarNameType::CarName);
    }
    SetText(self->textTip, Format("GL.AddupLogin.tip", t, self->textTip ? self->textTip->text() : std::string()));
    // Index of the next cell to claim: with 2 of 7 claimed it is 2, the third cell. Once all are
    // claimed it stays on the last.
    const int32_t k = L < n ? L : n - 1;
    if (auto reward = cellReward(k)) {
        RewardItemDataConst::ShowRewardItem(reward, {}, {}, {}, self->textNext, ShowRewardTextType::Des,
                                            ShowCarNameType::CarName_Chip);
    }
    SetText(self->textNext, L >= n ? Text("GL.AddupLogin.Congratulae")
                                   : Format("GL.AddupLogin.next", self->textNext ? self->textNext->text() : std::string()));
    SetActive(self->textNext, got);
    // The button and the text about the next reward are never shown together, since the text needs
    // the reward to be taken already.
    SetActive(self->btnGet, !got && L < n);
    if (auto reward = cellReward(t - 1)) {
        RewardItemDataConst::ShowRewardItem(reward, {}, self->imgIcon, self->imgIcon, self->textDes,
                                            ShowRewardTextType::Des_Count, ShowCarNameType::CarName_Chip);
    }
    for (auto& cell : self->items) cell->Refresh(t);
    engine::Ref<engine::Transform> hints = self->imgProgressHint ? self->imgProgressHint->transform() : nullptr;
    if (hints) for (int i = 0; i < hints->childCount(); ++i) hints->GetChild(i)->gameObject()->SetActive(false);
    self->targetFill = FillFor(L, n);
    if (!self->imgProgress) co_return;
    std::weak_ptr<AddupLoginUI> weakSelf = self;
    // The counts are captured by value because the coroutine has ended by the time the tween
    // completes. The window may have been disposed by then too, and with every row claimed there
    // is no next marker to show.
    engine::Tween::FillAmount(self->imgProgress, self->targetFill, 1.0f).OnComplete([weakSelf, L, n, k] {
        auto window = weakSelf.lock();
        if (!window || window->m_isDispose || L >= n || !window->imgProgressHint) return;
        auto node = window->imgProgressHint->transform();
        if (k < 0 || k >= node->childCount()) return;
        auto marker = node->GetChild(k);
        // Shrunk to nothing before it is activated, so it does not flash at full size before the
        // tween.
        marker->SetLocalScale(engine::Vector3::zero());
        engine::Tween::Scale(marker, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
        marker->gameObject()->SetActive(true);
    });
}

void AddupLoginUI::Get_Click() {
    if (!AddupLoginControl::HasInstance()) return;
    // A refused claim ends here, so only successful ones are reported. The number in the event
    // name is read after the claim.
    if (!AddupLoginControl::I().GetReward()) return;
    ReportManager::ReportEvent("Day0_TotalLogIn_Progress_" + std::to_string(AddupLoginControl::I().LoginId()), 0, false);
    CLog::Log("打开累计登录界面，并领取奖励时");
}

void AddupLoginUI::Back_Click() { CloseSelf(); }

void AddupLoginUI::OnRefreshInfo(const engine::BoxArray*) { RefreshReward(); }

// Runs from CloseBefore and again from Dispose. The lists are emptied each time, so the second
// pass finds no cells to dispose twice.
void AddupLoginUI::DisposeAll() {
    for (int32_t& uid : effect_hints_num) CloseEffect(uid);
    effect_hints_num.clear();
    CloseEffect(effect_bg_num);
    for (auto& cell : items) cell->Dispose();
    items.clear();
}

void AddupLoginUI::CloseBefore() {
    BaseUI::CloseBefore();
    DisposeAll();
}

void AddupLoginUI::Dispose() {
    MsgDispatcher::RemoveEventListener("AddupLogin_RefreshInfo", MsgDispatcher::EventHandler(this, &AddupLoginUI::OnRefreshInfo));
    DisposeAll();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::AddupLoginUI)
