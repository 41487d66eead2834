/*
 * Runs the treasure activity's windows: the unlock screen, whose icon flies to the function bar
 * and switches the activity on, the route window, and the reward preview cells it fills. The
 * route's state sits in the controller's data, where progressIndex is the current stop counted
 * from 1, and the window both reads and advances it. A stop goes from Lock to Unlock when its wait
 * runs out; opening it, or watching a video while it is locked, moves the route on. The reward
 * follows after a short delay held in grantPending, and every way out of the window pays that
 * pending grant first. Button, countdown and coroutine callbacks hold weak pointers, since they
 * can outlive the window.
 */
#include "games/gearloft/ui/welfare/TreasureUI.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/kernel/time/TimeHelper.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "games/gearloft/ui/welfare/WelfareCommon.h"
#include "games/gearloft/world/travel/LocalClock.h"
#include "sdk/services/AdsManager.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace Welfare;
using GameFrame::MsgDispatcher;

namespace {

// The main screen's function bar, which holds the treasure button.
std::shared_ptr<MainSceneFunUI> FunctionBar() {
    // Null when the UI module or the bar itself is absent, so callers test the result before using
    // it.
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui ? ui->GetUI<MainSceneFunUI>() : nullptr;
}

// Takes a pointer to a SettingConfig field and returns its value, or 0 while no configuration is
// loaded. With 0 as the duration, the time left comes out as the start time minus now, which for a
// start in the past means already over.
int64_t Setting(int32_t SettingConfig::*field) {
    auto setting = ConfigMgr::Instance().settingConfig;
    return setting ? (*setting).*field : 0;
}

std::string Clock(int64_t seconds) { return GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(seconds)); }

}  // namespace

// ---- UnlockTreasureUI ----

void UnlockTreasureUI::InitializeComponent() {
    StartBtn = Get<engine::UI::Button>("StartBtn");
    FunctionIcon = Get("FunctionIcon");
    BG = Get("BG");
    Tittle = Get("Tittle");
}

void UnlockTreasureUI::Initialize() {
    ShowEffect(1, Tittle);
    auto bar = FunctionBar();
    if (bar) bar->ShowBtn();
    // The button belongs to this window, so a strong pointer in its handler would form a cycle and
    // keep the window alive.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (StartBtn) StartBtn->onClick += [weak] {
        if (auto self = std::static_pointer_cast<UnlockTreasureUI>(weak.lock())) self->StartBtn_Click();
    };
}

void UnlockTreasureUI::StartBtn_Click() {
    // A second tap during the flight would start the tweens again and run finish twice.
    if (started) return;
    started = true;
    SetActive(BG, false);
    // The icon flies onto the function bar's treasure button.
    auto bar = FunctionBar();
    // Without the bar or its button the icon flies to the world origin; the unlock still
    // completes.
    targetPos = bar && bar->btnTreasure ? bar->btnTreasure->transform()->position() : engine::Vector3::zero();
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // The state change and the message do not need the window, so they happen even if it is gone
    // when the flight ends. Only CloseSelf depends on the weak pointer.
    auto finish = [weak] {
        TreasureCtrl::setTreasureState(true, true);
        MsgDispatcher::SendMessage("CheckTreasure");
        if (auto self = weak.lock()) self->CloseSelf();
    };
    // With no icon there is no tween to wait for, so the unlock is finished at once instead of
    // never.
    if (!FunctionIcon) {
        finish();
        return;
    }
    engine::Tween::Scale(FunctionIcon->transform(), 1.0f, durTime);
    // Only the move carries finish; the scale runs for the same durTime, so both end together.
    engine::Tween::Move(FunctionIcon->transform(), targetPos, durTime).OnComplete(finish);
}

// ---- nextRewardItem ----

void nextRewardItem::InitializeComponent() {
    imgicon = Get<engine::UI::Image>("imgicon");
    count = Get<engine::UI::Text>("count");
    imgQuality = Get<engine::UI::Image>("imgQuality");
    imgCar = Get<engine::UI::Image>("imgCar");
}

// Fills the cell by item type and subtype: a car shows its own picture and quality, some items
// show a plain count, and currencies show a shortened big number. Other types keep just the icon
// and leave the count text untouched.
void nextRewardItem::SetData(const RewardItemData& reward) {
    rewardItemData = reward;
    itemConfig = ItemsControl::I().GetItem(reward.itemId);
    if (!itemConfig) {
        GameFrame::CLog::Error("宝箱奖励物品不存在:", reward.itemId);
        return;
    }
    if (imgicon) {
        GameFrame::UIExtension::SetSprite(imgicon, itemConfig->icon, "PublickIcon", false);
        imgicon->gameObject()->SetActive(true);
    }
    SetActive(imgQuality, false);
    // The click handler captures its own copy of the config, so it does not reach back into the
    // cell, which RefreshPlaceState discards on every refresh.
    auto item = itemConfig;
    for (const auto& image : {imgQuality, imgicon}) {
        if (image) GameFrame::UIExtension::AddClick(image->gameObject(), [item] { Open("ItemDesUI", {engine::Box(item)}); });
    }
    const int32_t type = itemConfig->type, sub = itemConfig->subType;
    if (type == 1 && (sub == 7 || sub == 8)) {
        // For these car items itemCount holds a boxed car snapshot, not a number. If the snapshot
        // or the car's config is missing, the cell returns with the plain icon still showing.
        const auto* snapshot = reward.itemCount.TryGet<std::shared_ptr<CarTypeItemData>>();
        auto state = snapshot ? *snapshot : nullptr;
        auto car = state ? CarTypeControl::I().GetCarTypeConfigById(state->carId) : nullptr;
        if (!car) return;
        SetText(count, Text(car->name.key) + Text(itemConfig->name.key));
        if (imgCar && !car->icon.empty()) {
            // The first letter of the icon name picks the sprite group: an icon called B12 is
            // looked up in BCarIcon.
            GameFrame::UIExtension::SetSprite(imgCar, car->icon, car->icon.substr(0, 1) + "CarIcon", false);
        }
        int32_t quality = 1;
        if (state->qualityId > 1) {
            // A car with an empty chip list is shown one quality lower: qualityId 4 gives
            // quality_4 with chips and quality_3 without. A qualityId of 1 or less takes the first
            // configured quality, or 1 if none is configured.
            quality = state->chipList && !state->chipList->empty() ? state->qualityId : state->qualityId - 1;
        } else if (!ConfigMgr::Instance().dicQuality.empty()) {
            quality = ConfigMgr::Instance().dicQuality.begin()->first;
        }
        if (imgQuality) GameFrame::UIExtension::SetSprite(imgQuality, "quality_" + std::to_string(quality), "QualityIcon", false);
        SetActive(imgicon, false);
        SetActive(imgQuality, true);
    } else if ((type == 1 && sub >= 4 && sub <= 6) || (type == 0 && sub == 3)) {
        SetText(count, std::to_string(CountOf(reward)));
    } else if (type == 0 && (sub == 1 || sub == 2)) {
        engine::BigInteger amount = BigCountOf(reward);
        // A zero amount is replaced by a default for display, 100 for subtype 1 and 1000 for
        // subtype 2. The reward data itself is not changed.
        if (amount.IsZero()) amount = engine::BigInteger(sub == 1 ? 100 : 1000);
        SetText(count, GameFrame::BigNumExtension::BigToString(amount));
    }
}

// ---- TreasureUI ----

void TreasureUI::InitializeComponent() {
    CountdownText = Get<engine::UI::Text>("CountdownText");
    ArriveTimeText = Get<engine::UI::Text>("ArriveTimeText");
    OpenBtn = Get<engine::UI::Button>("OpenBtn");
    CloseBtn = Get<engine::UI::Button>("CloseBtn");
    PlaceRoot = Get("PlaceRoot");
    CarRoot = Get("CarRoot");
    OpenText = Get<engine::UI::Text>("OpenText");
    ADBtn = Get<engine::UI::Button>("ADBtn");
    DesBtn = Get("DesBtn");
    GrayBtn = Get<engine::UI::Button>("GrayBtn");
    AdBtnRoot = Get("AdBtnRoot");
    objRewardLayout = Get("objRewardLayout");
    nextRewardItem = Get("nextRewardItem");
}

// Converts the 1-based progressIndex to a list position and returns null outside 1 to size, so
// index 0 and an empty list are both covered. The pointer leads into dataList and must not be kept
// across a change to that list.
TreasureData* TreasureUI::Current() {
    if (!data || data->progressIndex < 1 || static_cast<size_t>(data->progressIndex) > data->dataList.size()) return nullptr;
    return &data->dataList[static_cast<size_t>(data->progressIndex - 1)];
}

int64_t TreasureUI::ActivityLeft() const {
    if (!data) return 0;
    return std::max<int64_t>(0, data->startTime + Setting(&SettingConfig::TreasureCountDownTime) - LocalClock::NowSeconds());
}

// Seconds until the current stop can be opened, never negative. With receivedTime 1000, a wait of
// 600 and the clock at 1300 it gives 300; from 1600 on it gives 0.
int64_t TreasureUI::ArriveLeft() const {
    if (!data) return 0;
    return std::max<int64_t>(0, data->receivedTime + Setting(&SettingConfig::TreasureArriveTime) - LocalClock::NowSeconds());
}

// The open button and the video button group exclude each other, so exactly one of them is asked
// to show.
void TreasureUI::ShowOpenButton(bool open) {
    SetActive(OpenBtn, open);
    SetActive(AdBtnRoot, !open);
}

// Order matters here: the message listener and the close button are set up before the early
// returns, while the open and video buttons are bound only once there is a running activity to act
// on.
void TreasureUI::Initialize() {
    isDispose = false;
    SetActive(DesBtn, false);
    BindVideoButton(ADBtn);
    MsgDispatcher::AddEventListener("TreasureUI_ChickActivityClose",
                                    MsgDispatcher::EventHandler(this, &TreasureUI::OnActivityClose));
    RefreshVideoButtons();
    places.clear();
    cars.clear();
    // Child order is the route order: places[0] is the first stop, and cars are indexed the same
    // way. RefreshPlaceState and GetReward rely on this.
    if (PlaceRoot) for (int i = 0; i < PlaceRoot->transform()->childCount(); ++i) places.push_back(PlaceRoot->transform()->GetChild(i));
    if (CarRoot) for (int i = 0; i < CarRoot->transform()->childCount(); ++i) cars.push_back(CarRoot->transform()->GetChild(i));
    std::weak_ptr<TreasureUI> weak = Self();
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (TreasureUI::*handler)()) {
        if (button) button->onClick += [weak, handler] {
            if (auto self = weak.lock()) (self.get()->*handler)();
        };
    };
    if (CloseBtn) CloseBtn->onClick += [weak] {
        auto self = weak.lock();
        if (!self) return;
        Sound(AudioDefine::Normal_Btn);
        self->Clear();
        self->CloseSelf();
    };
    if (DesBtn) GameFrame::UIExtension::AddClick(DesBtn, [] { Open("DesUI", {engine::Box(std::string("TreasureUI"))}); });

    data = TreasureCtrl::HasInstance() ? TreasureCtrl::I().GetTreasureData() : nullptr;
    if (!data || data->dataList.empty()) {
        GameFrame::CLog::Error("宝箱活动没有数据");
        CloseSelf();
        return;
    }
    const int64_t left = data->startTime + Setting(&SettingConfig::TreasureCountDownTime) - LocalClock::NowSeconds();
    // The time ran out while the window was closed, so the activity is ended now, before any
    // countdown is started.
    if (left < 1) {
        ActivityEnd(false);
        return;
    }
    SetText(CountdownText, Text("GL.Treasure.Countdown") + Clock(left));
    countdownId = CountDown(
        static_cast<int32_t>(left),
        [weak] {
            // The isDispose test matters as well as the weak pointer: a closing window can still
            // be alive, and it must not end the activity a second time.
            if (auto self = weak.lock(); self && !self->isDispose) self->ActivityEnd(false);
        },
        [weak](int32_t secondsLeft) {
            if (auto self = weak.lock(); self && !self->isDispose && self->CountdownText) {
                self->CountdownText->SetText(Text("GL.Treasure.Countdown") + Clock(secondsLeft));
            }
        });

    TreasureData* current = Current();
    // A missing current stop is treated like Received, so the window shows the finished state
    // instead of a wait that has no stop behind it.
    switch (current ? current->state : TreasureState::Received) {
        case TreasureState::Unlock:
            lastTimer = 0;
            SetActive(ArriveTimeText, false);
            SetText(OpenText, Text("GL.Treasure.Open"));
            ShowOpenButton(true);
            break;
        case TreasureState::Received:
            lastTimer = 0;
            ShowOpenButton(true);
            SetText(ArriveTimeText, Text("GL.Treasure.OpenAll"));
            SetText(OpenText, Text("GL.Treasure.Over"));
            break;
        case TreasureState::Lock: {
            ShowOpenButton(false);
            const int64_t wait = ArriveLeft();
            lastTimer = static_cast<float>(wait);
            SetActive(ArriveTimeText, wait > 0);
            // The wait may have ended while the window was closed. Arrived then makes the stop
            // openable straight away, with no countdown.
            if (wait < 1) {
                Arrived();
            } else {
                ReportAdShow("Day0_Treasure");
                SetText(ArriveTimeText, Text("GL.Treasure.ArriveTime") + Clock(wait));
                StartArriveCountdown(static_cast<int32_t>(wait));
            }
            break;
        }
    }
    ReportManager::ReportOnceEvent("Day0_Treasure_People", false);
    // The glows need the window's canvas order, which is read at the end of the frame, so the
    // first RefreshPlaceState comes from this coroutine and not from Initialize.
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(EffectLayerRoutine(weak));
    bind(OpenBtn, &TreasureUI::OpenBtn_Click);
    bind(ADBtn, &TreasureUI::VideoBtn_Click);
    bind(GrayBtn, &TreasureUI::VideoBtn_Click);
    StartHelpButton(DesBtn, [weak] {
        auto self = weak.lock();
        return self && !self->isDispose;
    });
}

// Turns a waiting stop into an openable one; a stop in another state keeps it. Setting lastTimer
// to 0 is what lets the next RefreshPlaceState draw the glow on the current place.
void TreasureUI::Arrived() {
    if (TreasureData* current = Current(); current && current->state == TreasureState::Lock) current->state = TreasureState::Unlock;
    lastTimer = 0;
    SetActive(ArriveTimeText, false);
    SetText(OpenText, Text("GL.Treasure.Open"));
    ShowOpenButton(true);
}

void TreasureUI::StartArriveCountdown(int32_t seconds) {
    // Drops the previous countdown first, so that two never run together and the older one cannot
    // unlock a later stop too early.
    RemoveCountDown(arriveTimeId);
    std::weak_ptr<TreasureUI> weak = Self();
    arriveTimeId = CountDown(
        seconds,
        [weak] {
            auto self = weak.lock();
            if (!self || self->isDispose) return;
            // This countdown has finished, so its id is forgotten before Arrived and a later
            // RemoveCountDown does not act on it.
            self->arriveTimeId = 0;
            self->Arrived();
            self->RefreshPlaceState();
        },
        [weak](int32_t left) {
            auto self = weak.lock();
            if (!self || self->isDispose) return;
            self->lastTimer = static_cast<float>(left);
            SetText(self->ArriveTimeText, Text("GL.Treasure.ArriveTime") + Clock(left));
        });
}

engine::Routine TreasureUI::EffectLayerRoutine(std::weak_ptr<TreasureUI> weak) {
    co_await engine::WaitForEndOfFrame{};
    auto self = weak.lock();
    if (!self || self->isDispose) co_return;
    self->effectLay = OrderAbove(self->viewObject);
    self->layer = WindowLayer();
    self->RefreshPlaceState();
}

// Redraws the whole route from progressIndex and can be called repeatedly, because it first closes
// the glows and, further down, disposes the preview cells of the last call. With progressIndex 3,
// k is 2: places 0 to 2 are in colour, later ones are grey and marked, and cars 0 and 1 are lit.
void TreasureUI::RefreshPlaceState() {
    if (!data) return;
    CloseEffect(curID);
    for (int32_t& id : carEffectID) CloseEffect(id);
    carEffectID.clear();
    const int k = data->progressIndex - 1;
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        auto place = places[static_cast<size_t>(i)];
        if (!place) continue;
        engine::Ref<engine::GameObject> picture = place->childCount() > 0 ? place->GetChild(0)->gameObject() : nullptr;
        engine::Ref<engine::GameObject> mark = place->childCount() > 2 ? place->GetChild(2)->gameObject() : nullptr;
        if (picture) GameFrame::UIExtension::SetGray(picture, i > k);
        SetActive(mark, i > k);
        // The glow marks a current stop that is ready to open, so it is left out while more than a
        // second of waiting remains.
        if (i == k && lastTimer <= 1) curID = ShowEffect(12002, place->gameObject(), layer, effectLay);
    }
    for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
        auto car = cars[static_cast<size_t>(i)];
        if (!car) continue;
        auto image = car->gameObject()->GetComponent<engine::UI::Image>();
        engine::Ref<engine::GameObject> lit = car->childCount() > 0 ? car->GetChild(0)->gameObject() : nullptr;
        const bool opened = i < k;
        if (image) image->SetColor(opened ? unlockColor : lockColor);
        SetActive(lit, opened);
        if (!opened || !lit) continue;
        if (const int32_t glow = ShowEffect(12003, lit, layer, effectLay)) carEffectID.push_back(glow);
        // Only the most recently opened car moves; with k at 2 that is car 1, while car 0 stays
        // lit but still.
        if (auto animator = lit->GetComponent<engine::Animator>()) animator->SetEnabled(i == k - 1);
    }
    for (auto& cell : previewItems) cell->Dispose();
    previewItems.clear();
    if (!objRewardLayout || !nextRewardItem || !TreasureCtrl::HasInstance() || !TreasureCtrl::I().model) return;
    if (k < 0 || static_cast<size_t>(k) >= data->dataList.size()) return;
    for (const RewardItemData& reward : TreasureCtrl::I().model->GetRewardData(k, false)) {
        // The namespace is needed because inside TreasureUI the plain name nextRewardItem means
        // the template member, not the cell class.
        auto cell = std::make_shared<MainMenu::nextRewardItem>();
        cell->Instantiate(nextRewardItem, objRewardLayout->transform());
        cell->SetData(reward);
        previewItems.push_back(cell);
    }
}

// Opens a stop whose wait is over, or ends the activity when the current stop is already taken.
// Taps are ignored while a grant is pending, so a stop cannot be opened before the last one is
// paid.
void TreasureUI::OpenBtn_Click() {
    Sound(AudioDefine::Normal_Btn);
    TreasureData* current = Current();
    if (!current || grantPending) return;
    if (current->state == TreasureState::Received) {
        ActivityEnd(true);
        return;
    }
    if (current->state == TreasureState::Unlock) GetReward(false);
    // Recomputed from receivedTime, which GetReward has just set to now when it moves to a further
    // stop, so the value is then the full wait.
    lastTimer = static_cast<float>(ArriveLeft());
}

void TreasureUI::VideoBtn_Click() {
    TreasureData* current = Current();
    if (isDispose || videoPending || grantPending || !current || current->state != TreasureState::Lock) return;
    if (!VideoReady()) {
        Tip("GL.Tips.ADNotReady");
        return;
    }
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set only once the ad service is known to exist, or the button would stay blocked, and before
    // the call, because VideoCallBack ignores an answer that finds no pending request.
    videoPending = true;
    std::weak_ptr<TreasureUI> weak = Self();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool watched) {
        if (auto self = weak.lock()) self->VideoCallBack(flag, watched);
    });
}

void TreasureUI::VideoCallBack(const std::string&, bool watched) {
    // Only the answer to our own request counts, once, and only while the stop still waits.
    if (!videoPending) return;
    videoPending = false;
    TreasureData* current = Current();
    // Things can change while the video plays. If the countdown ran out meanwhile, Arrived has
    // made the stop Unlock, and the player opens it with the button instead.
    if (!watched || isDispose || grantPending || !current || current->state != TreasureState::Lock ||
        !data || data->state != ActivityState::Going) {
        return;
    }
    const int64_t arrive = ArriveLeft(), activity = ActivityLeft();
    // Puts both remaining times into numbered bands for the event name; each limit belongs to the
    // higher band. With 900 seconds to arrival and 7200 of activity left, a is 2 and b is 3,
    // giving Day0_Treasure_Click_2_3.
    const int a = arrive < 600 ? 1 : arrive < 1800 ? 2 : 3;
    const int b = activity < 1800 ? 1 : activity < 3600 ? 2 : activity < 10800 ? 3 : activity < 18000 ? 4 : 5;
    ReportManager::ReportEvent("Day0_Treasure_Click_" + std::to_string(a) + "_" + std::to_string(b), 0, false);
    GetReward(true);
    Player::PlayerControl::I().AddADClickCount();
}

// Opens the current stop. On the last one it shows the finished state and pays at once; otherwise
// it restarts the wait, advances progressIndex, locks the next stop and leaves the payment to
// GrantRoutine.
void TreasureUI::GetReward(bool byVideo) {
    if (!data) return;
    // A video can open the stop while its countdown still runs; left alone, that countdown would
    // call Arrived after the stop was opened.
    RemoveCountDown(arriveTimeId);
    // progressIndex counts from 1, so being equal to a size means the last stop. With 6 places and
    // 6 entries, 5 still advances to 6, and 6 ends here. The shorter of the two lists decides.
    if (data->progressIndex >= static_cast<int32_t>(places.size()) ||
        data->progressIndex >= static_cast<int32_t>(data->dataList.size())) {
        CloseEffect(curID);
        if (cars.size() > 5 && cars[5] && cars[5]->childCount() > 0) {
            if (auto animator = cars[5]->GetChild(0)->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
        }
        ShowOpenButton(true);
        SetText(ArriveTimeText, Text("GL.Treasure.OpenAll"));
        SetText(OpenText, Text("GL.Treasure.Over"));
        // The controller marks the stop taken and announces it, which ends the activity.
        if (TreasureCtrl::HasInstance()) TreasureCtrl::I().GetReward(true, byVideo);
        MsgDispatcher::SendMessage("CheckTreasure");
        return;
    }
    const int64_t arrive = Setting(&SettingConfig::TreasureArriveTime);
    // The next wait is measured from this stored time, so it goes on counting while the window is
    // closed.
    data->receivedTime = LocalClock::NowSeconds();
    SetActive(ArriveTimeText, true);
    ShowOpenButton(false);
    ReportManager::ReportEvent("Day0_Treasure_Show_Ad", 0, false);
    SetText(ArriveTimeText, Text("GL.Treasure.ArriveTime") + Clock(arrive));
    lastTimer = static_cast<float>(arrive);
    StartArriveCountdown(static_cast<int32_t>(arrive));
    data->progressIndex += 1;
    if (TreasureData* next = Current()) next->state = TreasureState::Lock;
    // progressIndex has already advanced, so k is the new current place: going from 2 to 3 gives k
    // 2, the third place.
    const size_t k = static_cast<size_t>(data->progressIndex - 1);
    if (k < places.size() && places[k]) {
        if (places[k]->childCount() > 2) places[k]->GetChild(2)->gameObject()->SetActive(false);
        ShowEffect(12001, places[k]->gameObject(), layer, effectLay);
    }
    // From here until GrantPending runs, both buttons refuse input. The video flag is stored
    // because the payment happens later, outside this call.
    grantPending = true;
    grantByVideo = byVideo;
    if (TreasureCtrl::I().model) TreasureCtrl::I().model->OnSave();
    if (auto update = GameFrame::UpdateManager::Instance()) update->StartCoroutine(GrantRoutine(Self()));
}

engine::Routine TreasureUI::GrantRoutine(std::weak_ptr<TreasureUI> weak) {
    co_await engine::WaitForSeconds{1.7f};
    auto self = weak.lock();
    // If the window closed or the activity ended during the delay, that path has already paid and
    // cleared the flag, so nothing is paid twice.
    if (!self || !self->grantPending) co_return;
    if (!self->isDispose) self->RefreshPlaceState();
    self->GrantPending();
}

// Pays the opened stop exactly once, whichever caller comes first: the delayed routine,
// ActivityEnd, CloseBefore or Dispose. The flag is cleared before the controller call, so a nested
// call finds nothing to pay.
void TreasureUI::GrantPending() {
    if (!grantPending) return;
    grantPending = false;
    if (!TreasureCtrl::HasInstance()) return;
    TreasureCtrl::I().GetReward(false, grantByVideo);
    MsgDispatcher::SendMessage("CheckTreasure");
}

// Ends the activity only when the current stop is Received; while a stop is still waiting or
// openable, the message has no effect.
void TreasureUI::OnActivityClose(const engine::BoxArray*) {
    if (TreasureData* current = Current(); current && current->state == TreasureState::Received) ActivityEnd(true);
}

// cutShort is true when the player has finished the route and false when the time ran out. The
// function switches the treasure state off and closes the window in either case.
void TreasureUI::ActivityEnd(bool cutShort) {
    // A stop opened just before the end is paid before the route is reset.
    GrantPending();
    // A route the controller has already ended is not ended again (its end time would move).
    if (TreasureCtrl::HasInstance() && data && data->state == ActivityState::Going) TreasureCtrl::I().ResetData(cutShort);
    TreasureCtrl::setTreasureState(false, false);
    Clear();
    CloseSelf();
}

// Called from the close button, ActivityEnd and Dispose, so it can run more than once for one
// window; anything added here must bear that.
void TreasureUI::Clear() {
    CloseEffect(curID);
    for (int32_t& id : carEffectID) CloseEffect(id);
    carEffectID.clear();
    RemoveCountDown(countdownId);
    RemoveCountDown(arriveTimeId);
}

void TreasureUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Set before the window goes, so countdown callbacks that fire during the closing do nothing.
    // The grant is then paid without waiting for the delay.
    isDispose = true;
    GrantPending();
}

void TreasureUI::Dispose() {
    isDispose = true;
    GrantPending();
    // Matches the registration in Initialize by the same message, object and method; without it
    // the dispatcher would keep a handler to a destroyed window.
    MsgDispatcher::RemoveEventListener("TreasureUI_ChickActivityClose",
                                       MsgDispatcher::EventHandler(this, &TreasureUI::OnActivityClose));
    Clear();
    for (auto& cell : previewItems) cell->Dispose();
    previewItems.clear();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

// Only the two windows are registered for reflection; the preview cell is created directly with
// make_shared.
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::UnlockTreasureUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::TreasureUI)
