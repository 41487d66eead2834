/*
 * Runs the gold supply window, where a cell sells an amount of gold for diamonds or gives it for a
 * watched video. The window builds its cells from the GoldSupplyManager entries, and SetData wires
 * a cell's buttons for one of the two ways. Both ways end in ShowGold, which pays the player and
 * opens the reward window. Video entries then wait out a cool-down, whose start time is kept in
 * the manager's data, so a newly opened window can pick up the remaining wait. A diamond purchase
 * refreshes the whole window instead, since the lower balance affects the other diamond cells.
 */
#include "games/gearloft/ui/welfare/GoldSupplyUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Canvas.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "games/gearloft/world/stall/StallGroup.h"
#include "sdk/services/AdsManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;

namespace {

// The result can be null, and the callers in this code test it before use.
std::shared_ptr<GoldSupplyManager> Manager() {
    return GameFrame::DataManagerPool::Instance().GetModel<GoldSupplyManager>();
}

std::string Clock(int64_t seconds) { return GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(seconds)); }

// The gold is added before the window hook is tested, so the player is paid even when no reward
// window is attached.
void ShowGold(const engine::BigInteger& amount, bool refresh) {
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, refresh);
    if (ItemsControl::openRewardWindow) {
        ItemsControl::openRewardWindow(
            std::vector<RewardItemData>{RewardItemData(ItemConst::golds, engine::Box(amount))},
            PlayFunc::GoldSupply);
    }
}

}  // namespace

// ---- GoldSupplyItem ----

void GoldSupplyItem::InitializeComponent() {
    IconImg = Get<engine::UI::Image>("IconImg");
    CountDownTime = Get<engine::UI::Text>("CountDownTime");
    DesText = Get<engine::UI::Text>("DesText");
    GoldNum = Get<engine::UI::Text>("GoldNum");
    BuyBtn = Get<engine::UI::Button>("BuyBtn");
    ButtonIcon = Get("ButtonIcon");
    ButtonText = Get<engine::UI::Text>("ButtonText");
    TipsBtn = Get<engine::UI::Button>("TipsBtn");
    IconBG = Get("IconBG");
}

void GoldSupplyItem::Initialize() {
    SetActive(BuyBtn, true);
    SetActive(CountDownTime, false);
}

// Minutes below an hour, whole hours below a day, days from there on, with integer division
// dropping the remainder first. So 5400 seconds read as 1 hour, and 129600 seconds are 36 hours
// and read as 1.5 days; %g prints a full day as "1" without decimals.
std::string GoldSupplyItem::SecToStr(int64_t seconds) {
    if (seconds < 3600) return std::to_string(seconds / 60) + Text("GL.HarborEarn.MM");
    const int64_t hours = seconds / 3600;
    if (seconds < 86400) return std::to_string(hours) + Text("GL.HarborEarn.HH");
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(hours) / 24.0);
    return buffer + Text("GL.HarborEarn.D");
}

// Income per second times the entry's time: 200 a second over 3600 seconds gives 720000. It is
// worked out at each call, so the payout follows the income at that moment and can differ from the
// label drawn earlier. Without a StallGroup the amount is 0.
engine::BigInteger GoldSupplyItem::GoldAmount() const {
    const engine::BigInteger perSecond = StallGroup::HasInstance() ? StallGroup::I().efficient() : engine::BigInteger(0);
    return perSecond * engine::BigInteger(static_cast<int64_t>(data.config.time));
}

// Seconds until a video entry can be claimed again; 0 means it is open, which is also the answer
// without a manager, an entry or a start time. With start 1000 and cost 600, now 1250 leaves 350,
// now 1700 gives -100 and is raised to 0, and now 900 gives 700 and is cut to 600.
int64_t GoldSupplyItem::CoolDownLeft() const {
    auto manager = Manager();
    if (!manager) return 0;
    auto found = manager->dataDic.find(data.config.id);
    const int64_t start = found != manager->dataDic.end() ? found->second.startTime : 0;
    if (start <= 0) return 0;
    const int64_t now = EconomyClock::Now();
    // A clock set back never lengthens the wait beyond one cool-down.
    return std::clamp<int64_t>(start + data.config.cost - now, 0, std::max<int32_t>(0, data.config.cost));
}

// Call this once per cell: the click handlers are added with +=, so after a second call one press
// would run the purchase twice.
void GoldSupplyItem::SetData(const GoldSupplyData& entry, int32_t index) {
    data = entry;
    position = index;
    std::weak_ptr<GoldSupplyItem> weak = shared_from_this();
    if (BuyBtn) GameFrame::UIExtension::SetGray(BuyBtn->gameObject(), false);
    SetActive(ButtonIcon, data.config.type == 1);
    if (IconImg) GameFrame::UIExtension::SetSprite(IconImg, data.config.icon, "PublickIcon", false);
    // The id test keeps a running effect from being started again and its id from being lost.
    if (ConfigMgr::Instance().dicGoldSupply.count(data.config.id) > 0 && goldEffectId == 0) {
        goldEffectId = ShowEffect(data.config.goldEffectId, IconBG, WindowLayer(), 50);
    }
    SetText(DesText, Format("GL.GoldSupply.Des", SecToStr(data.config.time)));
    SetText(GoldNum, GameFrame::BigNumExtension::BigToString(GoldAmount()));
    auto image = BuyBtn ? BuyBtn->gameObject()->GetComponent<engine::UI::Image>() : nullptr;
    // The type also decides what cost means: a price in diamonds for type 1, the cool-down in
    // seconds for the others.
    if (data.config.type == 1) {
        // The second video trigger has nothing to trigger on an entry bought with diamonds.
        SetActive(TipsBtn, false);
        if (image) GameFrame::UIExtension::SetSprite(image, "btnInvest_Pay", "PublickBtn", false);
        SetText(ButtonText, std::to_string(data.config.cost));
        if (BuyBtn) BuyBtn->onClick += [weak] {
            if (auto self = weak.lock()) self->DiamondBuy();
        };
    } else {
        BindVideoButton(BuyBtn);
        RefreshVideoButtons();
        ReportAdShow("Day0_GetGold");
        if (image) GameFrame::UIExtension::SetSprite(image, "btnRedPacket", "PublickBtn", false);
        // Both buttons lead to the same claim, and videoPending keeps a press on one from starting
        // a second video while the other's is running.
        for (const auto& button : {TipsBtn, BuyBtn}) {
            if (button) button->onClick += [weak] {
                if (auto self = weak.lock()) self->VideoClaim();
            };
        }
        // A wait that was running when the window was last closed is taken up here with what
        // remains of it.
        const int64_t left = CoolDownLeft();
        if (left < 1) {
            SetText(ButtonText, Text("GL.AirborneSupply.AirborneSupply"));
            if (BuyBtn && !VideoReady()) GameFrame::UIExtension::SetGray(BuyBtn->gameObject(), true);
        } else {
            StartCoolDown(left);
        }
    }
    if (!setImg && IconImg) {
        setImg = true;
        // The icon draws above its effect (order 50).
        auto canvas = IconImg->gameObject()->GetOrAddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingLayerID = WindowLayer();
        canvas->sortingOrder = 51;
    }
}

// Swaps the buttons for the clock until the countdown ends. A countdown already running is removed
// first, or two would write to the same text.
void GoldSupplyItem::StartCoolDown(int64_t seconds) {
    SetActive(BuyBtn, false);
    SetActive(TipsBtn, false);
    SetActive(CountDownTime, true);
    SetText(CountDownTime, Clock(seconds));
    RemoveCountDown(countdownId);
    std::weak_ptr<GoldSupplyItem> weak = shared_from_this();
    countdownId = CountDown(
        static_cast<int32_t>(seconds),
        [weak] {
            auto self = weak.lock();
            if (!self || self->m_isDispose) return;
            // The countdown is over, so its id is dropped and Dispose will not try to remove it
            // later.
            self->countdownId = 0;
            SetActive(self->TipsBtn, true);
            SetActive(self->BuyBtn, true);
            SetActive(self->CountDownTime, false);
            SetText(self->ButtonText, Text("GL.AirborneSupply.AirborneSupply"));
            ReportManager::ReportEvent("Day0_GetGold_Show_Ad", 0, false);
        },
        [weak](int32_t left) {
            // The disposed flag is tested besides the weak pointer, because a disposed cell can
            // still be held by another owner for a while.
            if (auto self = weak.lock(); self && !self->m_isDispose) SetText(self->CountDownTime, Clock(left));
        });
}

// Redraws what changes while the window is open: whether the balance covers a diamond price, and
// the gold the current income would give.
void GoldSupplyItem::Refresh() {
    if (data.config.type == 1 && BuyBtn) {
        GameFrame::UIExtension::SetGray(BuyBtn->gameObject(), Player::PlayerControl::I().Diamond() < data.config.cost);
    }
    SetText(GoldNum, GameFrame::BigNumExtension::BigToString(GoldAmount()));
}

void GoldSupplyItem::DiamondBuy() {
    Sound(AudioDefine::Normal_Btn);
    auto& player = Player::PlayerControl::I();
    if (player.Diamond() < data.config.cost) {
        Sound(AudioDefine::Normal_Btn);
        Tip("GL.VirtualCurrency.NotFully.Diamond");
        return;
    }
    // The position counts from 1, so the first cell reports "Day0_GetGold_Get_1". The event goes
    // out before the diamonds are taken.
    ReportManager::ReportEvent("Day0_GetGold_Get_" + std::to_string(position), 0, false);
    // The gold depends on this result; when the diamonds cannot be consumed, nothing is paid.
    if (!player.ConsumeVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), data.config.cost)) return;
    ShowGold(GoldAmount(), false);
    // Reaches the window's Refresh through the UI module, so all cells compare their price with
    // the reduced balance.
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Refresh<GoldSupplyUI>();
}

void GoldSupplyItem::VideoClaim() {
    // The cool-down is checked here and again when the answer arrives, because the entry's start
    // time may change while the video plays.
    if (videoPending || m_isDispose || CoolDownLeft() >= 1) return;
    if (!VideoReady()) {
        Sound(AudioDefine::Normal_Btn);
        Tip("GL.Tips.ADNotReady");
        return;
    }
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Must be set before ShowVide, since an answer that finds it false is discarded.
    videoPending = true;
    std::weak_ptr<GoldSupplyItem> weak = shared_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool watched) {
        if (auto self = weak.lock()) self->VideoCallBack(flag, watched);
    });
}

void GoldSupplyItem::VideoCallBack(const std::string&, bool watched) {
    // One press accepts one answer. Dispose clears the flag too, so an answer reaching a closed
    // cell pays nothing.
    if (!videoPending) return;
    videoPending = false;
    // The offer may have been taken meanwhile (another answer, another window).
    if (!watched || CoolDownLeft() >= 1) return;
    ReportManager::ReportEvent("Day0_GetGold_Click", 0, false);
    Player::PlayerControl::I().AddADClickCount();
    // This call goes to the manager whose data CoolDownLeft reads; StartCoolDown below changes
    // just this cell's buttons and clock.
    if (auto manager = Manager()) manager->StartCountdown(data.config.id);
    ShowGold(GoldAmount(), true);
    if (!m_isDispose) StartCoolDown(data.config.cost);
}

void GoldSupplyItem::Dispose() {
    onClick = nullptr;
    videoPending = false;
    // Stops the ticking for a cell whose view is about to go.
    RemoveCountDown(countdownId);
    CloseEffect(goldEffectId);
    BaseItem::Dispose();
}

// ---- GoldSupplyUI ----

void GoldSupplyUI::InitializeComponent() {
    Content = Get("Content");
    CloseBtn = Get<engine::UI::Button>("CloseBtn");
    GoldSupplyItem = Get("GoldSupplyItem");
    DesBtn = Get("DesBtn");
}

void GoldSupplyUI::Initialize() {
    auto& player = Player::PlayerControl::I();
    if (!player.IfCilckGoldSupply()) {
        ReportManager::ReportEvent("Day0_GetGold_People", 0, false);
        player.ClickedGoldSupply();
    }
    SetActive(DesBtn, false);
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (CloseBtn) CloseBtn->onClick += [weak] {
        if (auto self = weak.lock()) self->CloseSelf();
    };
    if (auto manager = Manager(); manager && Content && GoldSupplyItem) {
        // Numbering follows the order of GetConfig and ends up in the purchase event's name.
        int32_t index = 1;
        for (const auto& [id, entry] : manager->GetConfig()) {
            auto cell = std::make_shared<MainMenu::GoldSupplyItem>();
            cell->Instantiate(GoldSupplyItem, Content->transform());
            cell->SetData(entry, index++);
            itemList.push_back(cell);
        }
    }
    GameFrame::MsgDispatcher::SendMessage("GoldSupplyRefresh");
    if (DesBtn) GameFrame::UIExtension::AddClick(DesBtn, [] { Open("DesUI", {engine::Box(std::string("GoldSupplyUI"))}); });
    // The closed flag matters because the window object can outlive CloseBefore; the weak pointer
    // alone would still report it as present.
    StartHelpButton(DesBtn, [weak] {
        auto self = std::static_pointer_cast<GoldSupplyUI>(weak.lock());
        return self && !self->closed;
    });
}

void GoldSupplyUI::Refresh() {
    for (auto& cell : itemList) cell->Refresh();
}

void GoldSupplyUI::CloseBefore() {
    BaseUI::CloseBefore();
    closed = true;
    // Dispose ends effects and countdowns first, then clearing the list releases the window's hold
    // on the cells.
    for (auto& cell : itemList) cell->Dispose();
    itemList.clear();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::GoldSupplyUI)
