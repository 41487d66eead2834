/*
 * Runs the travel wheel: a press spends energy on a drawn award, a light runs round the ring to
 * it, then the award is paid. btnStartGlobalTravel_Click sends "Travel_Click" and expects
 * "Travel_ClickResult" before that send returns; pressPending_ ties the answer to the press. The
 * answer makes a Trip and starts TripRoutine, which holds the window weakly but the Trip strongly,
 * so the award is paid even if the window closes. While isStartGlobalTravel_ is set, SetEnergyUI
 * and the start, back and red packet buttons do nothing.
 */
#include "games/gearloft/ui/travel/GlobalTravelUI.h"

#include <algorithm>

#include "engine/cs/Format.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/ui/travel/EnergyRedPacketUI.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/travel/TravelControl.h"

namespace Proj_Gearloft::UI::MainMenu {

using GameFrame::MsgDispatcher;
using namespace TravelKit;

namespace {

// The ring length TripRoutine counts with: sixteen cells less the four hidden ones. Highlight
// wraps by maskList's size instead, so ringOrder must list this many cells or the light stops in
// the wrong place.
constexpr int32_t N = 12;

std::shared_ptr<GameFrame::UIModule> Windows() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

}  // namespace

void GlobalTravelUI::InitializeComponent() {
    objTurnplateArea = Get("objTurnplateArea");
    objGlobalTravelArea = Get("objGlobalTravelArea");
    sliderEnergyPercent = Get<engine::UI::Slider>("sliderEnergyPercent");
    textEnergyPercent = Get<engine::UI::Text>("textEnergyPercent");
    objEnergyreRecoverTip = Get("objEnergyreRecoverTip");
    btnOneEnergy = Get<engine::UI::Button>("btnOneEnergy");
    textOneEnergy = Get<engine::UI::Text>("textOneEnergy");
    textOne = Get<engine::UI::Text>("textOne");
    textGlobalTravelTip = Get<engine::UI::Text>("textGlobalTravelTip");
    btnStartGlobalTravel = Get<engine::UI::Button>("btnStartGlobalTravel");
    btnGlobalTravelBack = Get<engine::UI::Button>("btnGlobalTravelBack");
    btnRedPacket = Get<engine::UI::Button>("btnRedPacket");
    CountryAwardItemTemplate = Get("CountryAwardItem");
    textEnergyreRecoverTip = Get<engine::UI::Text>("textEnergyreRecoverTip");
    textAppleTip = Get<engine::UI::Text>("textAppleTip");
    DesBtn = Get<engine::UI::Button>("DesBtn");
    rateConsumeDex = Get<engine::UI::Text>("rateConsumeDex");
    textStartGlobalTravel = Get<engine::UI::Text>("textStartGlobalTravel");
    btnDoubleEnergy = Get<engine::UI::Button>("btnDoubleEnergy");
    textDoubleEnergy = Get<engine::UI::Text>("textDoubleEnergy");
    btnTenEnergy = Get<engine::UI::Button>("btnTenEnergy");
    textTenEnergy = Get<engine::UI::Text>("textTenEnergy");
}

void GlobalTravelUI::Initialize() {
    SetActive(DesBtn, false);
    Sound(AudioDefine::NotRewardUI_Open);
    if (DesBtn) DesBtn->onClick += [] { OpenHelp("GlobalTravelUI"); };
    SetActive(textAppleTip, false);
    auto& pool = GameFrame::DataManagerPool::Instance();
    travelManager = pool.GetModel<TravelManager>();
    stallManager = pool.GetModel<StallManager>();
    if (travelManager) allEnergy = travelManager->fullPower;

    // The listeners hold a bare this, so Dispose has to remove the same three pairs of name and
    // method before the window is freed.
    MsgDispatcher::AddEventListener("Travel_RefreshReward", MsgDispatcher::EventHandler(this, &GlobalTravelUI::RefreshItemData));
    MsgDispatcher::AddEventListener("Travel_ClickResult", MsgDispatcher::EventHandler(this, &GlobalTravelUI::Travel_ClickResult));
    MsgDispatcher::AddEventListener("Travel_ChangeEnergyUI",
                                    MsgDispatcher::EventHandler(this, &GlobalTravelUI::Travel_ChangeEnergyUI));
    std::weak_ptr<BaseUI> weak = weak_from_this();
    auto bind = [weak](const engine::Ref<engine::UI::Button>& button, void (GlobalTravelUI::*handler)()) {
        if (!button) return;
        button->onClick += [weak, handler] {
            if (auto self = std::static_pointer_cast<GlobalTravelUI>(weak.lock())) (self.get()->*handler)();
        };
    };
    bind(btnOneEnergy, &GlobalTravelUI::btnOneEnergy_Click);
    bind(btnDoubleEnergy, &GlobalTravelUI::btnDoubleEnergy_Click);
    bind(btnTenEnergy, &GlobalTravelUI::btnTenEnergy_Click);
    bind(btnStartGlobalTravel, &GlobalTravelUI::btnStartGlobalTravel_Click);
    bind(btnGlobalTravelBack, &GlobalTravelUI::btnGlobalTravelBack_Click);
    bind(btnRedPacket, &GlobalTravelUI::btnRedPacket_Click);

    // The timing of the light: ft is the wait per step at full speed and fc the number of laps run
    // at it; st and sc shape the run-up, et and ec the slow-down.
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        ft = static_cast<float>(setting->globalTravel_ft);
        fc = setting->globalTravel_fc;
        st = static_cast<float>(setting->globalTravel_st);
        sc = setting->globalTravel_sc;
        et = static_cast<float>(setting->globalTravel_et);
        ec = setting->globalTravel_ec;
    }
    if (GuideSystem::I().GetGuideState(22) == EGuideState::Over) ReportManager::ReportOnceEvent("Day0_Travel_People", false);
    isStartGlobalTravel_ = false;
    SetText(textEnergyreRecoverTip,
            Format("GL.GlobalTravel.EnergyreRecoverTip", travelManager ? travelManager->powerHourAdd : 0));
    Init();
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(RedPacketGlow(std::static_pointer_cast<GlobalTravelUI>(shared_from_this())));
        if (DesBtn) update->StartCoroutine(PulseHelp(DesBtn->gameObject()));
    }
}

void GlobalTravelUI::Init() {
    cells.clear();
    maskList.clear();
    for (int32_t i = 0; i < 16; ++i) {
        auto cell = std::make_shared<CountryAwardItem>();
        if (CountryAwardItemTemplate && objTurnplateArea) {
            cell->Instantiate(CountryAwardItemTemplate, objTurnplateArea->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
        }
        cell->SetMaskImageActive(false);
        // In four rows of four, 5, 6, 9 and 10 are the inner block. Those cells are built and then
        // switched off, so the indices in ringOrder still count all sixteen.
        if (i == 5 || i == 6 || i == 9 || i == 10) cell->SetItemActive(false);
        cells.push_back(cell);
    }
    for (int32_t index : ringOrder) maskList.push_back(cells[static_cast<size_t>(index)]);
    RefreshItemData();
    // The energy comes first: SetEnergyUI caps the shown multiple by presentEnergy, and with less
    // than 2 energy Travel_ChangeEnergyUI has isRate set to 1, which the next line then reads.
    // With more energy the multiple chosen earlier comes back.
    Travel_ChangeEnergyUI();
    SetEnergyUI(TravelControl::I().isRate);
    if (btnStartGlobalTravel) {
        effect_Start_Num = FloorFx::ShowEffect(8001, engine::Vector3::zero(), btnStartGlobalTravel->transform(), "UIWindow", 14);
    }
}

void GlobalTravelUI::RefreshItemData(const engine::BoxArray*) {
    const auto pool = PlayFuncControl::I().GetRewardPool(PlayFunc::Travel);
    if (pool.empty()) return;
    // TripRoutine stops the light at cell id - 1000 * type, so each cell must show the reward
    // whose id gives its own index. With k0 = 2000, cell 3 reads key 2003, which fits a reward of
    // id 2003 and type 2.
    const int32_t k0 = pool.begin()->first;
    // Ring cell i shows the reward under key k0 + i; a missing key leaves its cell as it was.
    for (int32_t i = 0; i < static_cast<int32_t>(maskList.size()); ++i) {
        auto it = pool.find(k0 + i);
        if (it == pool.end() || !it->second) {
            GameFrame::CLog::Warning("旅行奖池缺少奖励" + std::to_string(k0 + i) + "，跳过");
            continue;
        }
        maskList[static_cast<size_t>(i)]->SetData(it->second);
    }
}

void GlobalTravelUI::Travel_ChangeEnergyUI(const engine::BoxArray*) {
    presentEnergy = travelManager ? static_cast<int32_t>(std::min<int64_t>(travelManager->data.Power, INT32_MAX)) : 0;
    if (sliderEnergyPercent) {
        sliderEnergyPercent->SetValue(allEnergy > 0 ? static_cast<float>(presentEnergy) / static_cast<float>(allEnergy) : 0.0f);
    }
    SetText(textEnergyPercent, engine::cs::Format("{0} / {1}", presentEnergy, allEnergy));
    if (presentEnergy < 1) {
        canDouble = false;
        useMultiple = 1;
        canTravel = false;
        SetEnergyUI(1);
        SetText(textStartGlobalTravel, Text(lang_GetEn));
        // With no energy the start button leads to the red packets, so it is greyed only once all
        // of those are opened.
        const bool allOpened = travelManager && travelManager->data.redNum >= travelManager->redPacketCount;
        GameFrame::UIExtension::SetGray(btnStartGlobalTravel, allOpened);
        return;
    }
    if (presentEnergy == 1) {
        canDouble = false;
        useMultiple = 1;
        canTravel = true;
        SetEnergyUI(1);
    } else {
        canTravel = true;
        canDouble = true;
    }
    GameFrame::UIExtension::SetGray(btnStartGlobalTravel, false);
    SetText(textStartGlobalTravel, Text(lang_start) + "x" + std::to_string(useMultiple));
}

void GlobalTravelUI::SetEnergyUI(int32_t rate) {
    // During a trip the energy message still arrives, because the controller takes the energy off
    // after its answer. It may not change the buttons or isRate then; TripRoutine settles the
    // multiple at the end.
    if (isDispose || isStartGlobalTravel_) return;
    useMultiple = rate;
    if (rate == 1 || rate == 2 || rate == 10) {
        const std::pair<engine::Ref<engine::UI::Button>, int32_t> buttons[] = {
            {btnOneEnergy, 1}, {btnDoubleEnergy, 2}, {btnTenEnergy, 10}};
        for (const auto& [button, value] : buttons) {
            if (!button) continue;
            GameFrame::UIExtension::SetSprite(button->gameObject()->GetComponent<engine::UI::Image>(),
                                              value == rate ? tubiaodi_Light : normaldi_Light, "PublickBtn", false);
        }
    }
    const int32_t E = presentEnergy;
    if (E < 1) {
        SetText(textStartGlobalTravel, Text(lang_GetEn));
        SetText(rateConsumeDex, Format("GL.GlobalTravel.EnergyConsumeDes", 1, 1));
    } else {
        // With 3 energy and a multiple of 10 the texts show 3, while useMultiple and isRate stay
        // 10.
        const int32_t n = E < useMultiple ? E : useMultiple;
        SetText(textStartGlobalTravel, Text(lang_start) + "x" + std::to_string(n));
        SetText(rateConsumeDex, Format("GL.GlobalTravel.EnergyConsumeDes", n, n));
    }
    TravelControl::I().isRate = useMultiple;
}

void GlobalTravelUI::btnStartGlobalTravel_Click() {
    if (isDispose || isStartGlobalTravel_ || pressPending_) return;
    // Without energy a press opens the red packet window while packets are left and shows a tip
    // when they are used up. While GuideOpen() holds, the press goes on to the controller in both
    // cases.
    if (!canTravel) {
        const bool packetsLeft = travelManager && travelManager->data.redNum < travelManager->redPacketCount;
        if (packetsLeft) {
            if (!GuideOpen()) {
                if (auto ui = Windows()) ui->Show<EnergyRedPacketUI>();
                return;
            }
            canTravel = true;
        } else if (!GuideOpen()) {
            Tip("GL.GlobalTravel.PowerNotFully");
            return;
        }
    }
    if (btnStartGlobalTravel) GuideSystem::I().SendClickTarget(btnStartGlobalTravel->gameObject());
    // The trip pays with the energy there is, at most the chosen multiple; the controller is
    // asked for exactly that, and answers before it takes the energy off.
    const int64_t power = travelManager ? travelManager->data.Power : 0;
    pressMultiple_ = power >= useMultiple ? useMultiple : static_cast<int32_t>(std::max<int64_t>(power, 0));
    pressPending_ = true;
    MsgDispatcher::SendMessage("Travel_Click", engine::BoxArray{engine::Box(pressMultiple_)});
    // The answer comes inside SendMessage, so a cleared flag means Travel_ClickResult started the
    // trip. If it is still set there was no usable answer; it is cleared here so that the button
    // works again and a late answer is ignored.
    const bool started = !pressPending_;
    pressPending_ = false;
    if (!started) return;
    Player::PlayerControl::I().AddTravelCount();
    if (lastStartNum >= 0 && lastStartNum < static_cast<int32_t>(maskList.size())) {
        maskList[static_cast<size_t>(lastStartNum)]->RemoveChoiseEffect();
    }
    if (btnStartGlobalTravel) FloorFx::ShowEffect(8002, engine::Vector3::zero(), btnStartGlobalTravel->transform(), "", -1);
}

void GlobalTravelUI::Travel_ClickResult(const engine::BoxArray* args) {
    // Only the answer to this window's own press starts a trip.
    if (!pressPending_ || isDispose || isStartGlobalTravel_) return;
    std::shared_ptr<RewardConfig> reward;
    if (args && !args->empty()) {
        if (const auto* row = (*args)[0].TryGet<std::shared_ptr<RewardConfig>>()) reward = *row;
    }
    // pressPending_ stays set here, so the waiting press sees that nothing was started.
    if (!reward) {
        GameFrame::CLog::Error("Travel_ClickResult: 没有奖励");
        return;
    }
    pressPending_ = false;
    trip_ = std::make_shared<Trip>();
    trip_->reward = reward;
    trip_->multiple = pressMultiple_;
    isStartGlobalTravel_ = true;
    if (auto update = GameFrame::UpdateManager::Instance()) {
        update->StartCoroutine(TripRoutine(std::static_pointer_cast<GlobalTravelUI>(shared_from_this()), trip_));
    }
}

// The wait falls in a straight line to ft: with st 0.5, ft 0.1 and sc 4, steps 1 to 4 wait 0.4,
// 0.3, 0.2 and 0.1. j starts at 1, so an sc of 0 never reaches the division.
float GlobalTravelUI::RunUpWait(int32_t j) const { return j <= sc ? st - (st - ft) / static_cast<float>(sc) * static_cast<float>(j) : ft; }

void GlobalTravelUI::Highlight(int32_t q) {
    const int32_t size = static_cast<int32_t>(maskList.size());
    if (size == 0) return;
    // Wraps q in both directions: on 12 cells, 16 lights cell 4 and darkens cell 3, and -1 would
    // light 11. Only the cell just before is darkened, so q has to go up one at a time.
    const int32_t now = ((q % size) + size) % size;
    const int32_t before = now == 0 ? size - 1 : now - 1;
    maskList[static_cast<size_t>(now)]->SetMaskImageActive(true);
    if (before != now) maskList[static_cast<size_t>(before)]->SetMaskImageActive(false);
    Sound(AudioDefine::GlobalTravel_Start);
}

// Pays a trip at most once. It touches the Trip and not the window, so TripRoutine can call it
// after the window is gone.
void GlobalTravelUI::Grant(Trip& trip) {
    if (trip.granted || !trip.reward) return;
    trip.granted = true;
    ItemsControl::I().AddRewardItem(trip.reward, PlayFunc::Travel, trip.multiple > 1, trip.multiple);
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::GlobalTravel, 1);
}

engine::Routine GlobalTravelUI::TripRoutine(std::weak_ptr<GlobalTravelUI> weak, std::shared_ptr<Trip> trip) {
    int32_t a = 0, last = 0;
    float ft = 0, et = 0;
    int32_t fc = 0, ec = 0;
    {
        // The window is held only inside this block. A strong pointer kept across the waits would
        // keep a closed window alive, so the values the loops need are copied out.
        auto self = weak.lock();
        if (!self) {
            Grant(*trip);
            co_return;
        }
        // a is one more than the target cell: id 2004 of type 2 gives a = 5, and the light stops
        // on cell 4.
        a = trip->reward->id - 1000 * trip->reward->type + 1;
        last = self->lastStartNum;
        ft = self->ft;
        fc = self->fc;
        et = self->et;
        ec = self->ec;
    }
    // The steps from the last stop forward to a, plus a lap when a lies behind: last 3 and a 5
    // give 2, last 7 and a 2 give 12 + 2 - 7 = 7.
    const int32_t d = a >= last ? a - last : N + a - last;
    // Each highlight step: true when the window is still there.
    auto step = [&weak](int32_t q) {
        auto self = weak.lock();
        if (!self || self->isDispose) return false;
        self->Highlight(q);
        return true;
    };
    auto gone = [&weak] {
        auto self = weak.lock();
        return !self || self->isDispose;
    };
    int32_t j = 1;
    // The run-up makes one full lap and d more steps. With last 3 and a 5 it runs q from 3 to 16,
    // and 16 wraps to cell 4, the target. The later loops go in whole laps from a, so they end
    // there too.
    for (int32_t q = last; q <= last + N + d - 1; ++q, ++j) {
        if (!step(q)) break;
        float wait = ft;
        if (auto self = weak.lock()) wait = self->RunUpWait(j);
        co_await engine::WaitForSeconds{wait};
        if (gone()) break;
    }
    if (!gone()) {
        for (int32_t q = a; q <= a + fc * N - 1; ++q) {
            if (!step(q)) break;
            co_await engine::WaitForSeconds{ft};
            if (gone()) break;
        }
    }
    if (!gone()) {
        int32_t i = 1;
        for (int32_t q = a; q <= a + N - 1; ++q) {
            if (!step(q)) break;
            // r counts the steps left, 12 down to 1. With ec 4, ft 0.1 and et 0.5 the last three
            // steps wait 0.2, 0.3 and 0.4. r is never below 1, so an ec of 0 skips the division.
            const int32_t r = N + a - q;
            float wait = ft;
            if (r < ec) {
                wait = ft + (et - ft) / static_cast<float>(ec) * static_cast<float>(i);
                ++i;
            }
            co_await engine::WaitForSeconds{wait};
            if (gone()) break;
        }
    }
    if (gone()) {
        // The energy is spent: the drawn award is paid even though the window went.
        Grant(*trip);
        co_return;
    }
    {
        auto self = weak.lock();
        const int32_t size = static_cast<int32_t>(self->maskList.size());
        // The computed stop is the fallback; a cell that is really lit wins, so the next trip
        // starts from where the light is seen.
        self->lastStartNum = size > 0 ? (((a - 1) % size) + size) % size : 0;
        for (int32_t p = 0; p < size; ++p) {
            if (self->maskList[static_cast<size_t>(p)]->GetMaskImageActive()) {
                self->lastStartNum = p;
                break;
            }
        }
    }
    co_await engine::WaitForSeconds{0.3f};
    // The window is not needed to pay: if it closes in either pause the award is still given, and
    // only the effect and the scene count are left out.
    Grant(*trip);
    co_await engine::WaitForSeconds{0.2f};
    auto self = weak.lock();
    if (!self || self->isDispose) co_return;
    if (self->lastStartNum < static_cast<int32_t>(self->maskList.size())) {
        auto& cell = self->maskList[static_cast<size_t>(self->lastStartNum)];
        cell->AddChoiseEffect();
        if (cell->rewardData) Player::PlayerControl::I().AddSceneNum(cell->rewardData->des);
    }
    // The flag has to fall before the block below, as SetEnergyUI returns early while it is set.
    // The energy was taken during the trip, so a multiple of 10 with 5 energy left drops to 2, and
    // with 1 left it drops to 1.
    self->isStartGlobalTravel_ = false;
    if (self->trip_ == trip) self->trip_.reset();
    if (self->presentEnergy <= 9) {
        if (self->presentEnergy < 2) {
            self->useMultiple = 1;
            self->SetEnergyUI(1);
        } else if (self->useMultiple == 10) {
            self->useMultiple = 2;
            self->SetEnergyUI(2);
        }
    }
}

// The help button's placement, then the red-packet glow drawn behind its button.
engine::Routine GlobalTravelUI::RedPacketGlow(std::weak_ptr<GlobalTravelUI> weak) {
    int32_t glow = 0;
    {
        auto self = weak.lock();
        if (!self || self->isDispose) co_return;
        if (self->DesBtn) {
            if (auto update = GameFrame::UpdateManager::Instance()) {
                update->StartCoroutine(PlaceHelp(self->DesBtn->gameObject()));
            }
        }
        if (auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); fx && self->btnRedPacket) {
            glow = fx->Show(13001, self->btnRedPacket->transform());
        }
    }
    if (glow <= 0) co_return;
    co_await engine::WaitForSeconds{0.2f};
    // The effect may still be loading. One that was closed meanwhile also ends the wait, or the
    // routine would hang; it is looked up again afterwards for the same reason.
    co_await engine::WaitUntil{[glow] {
        auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
        auto effect = fx ? fx->Get(glow) : nullptr;
        return !effect || effect->isLoaded();
    }};
    auto fx = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    auto effect = fx ? fx->Get(glow) : nullptr;
    if (effect && effect->effectObject) effect->effectObject->transform()->SetAsFirstSibling();
}

void GlobalTravelUI::btnGlobalTravelBack_Click() {
    if (isStartGlobalTravel_) return;
    Sound(AudioDefine::Btn_Back);
    CloseSelf();
}

void GlobalTravelUI::btnRedPacket_Click() {
    if (isDispose || isStartGlobalTravel_) return;
    if (auto ui = Windows()) ui->Show<EnergyRedPacketUI>();
}

void GlobalTravelUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (effect_Start_Num > 0) FloorFx::CloseEffect(effect_Start_Num);
    effect_Start_Num = 0;
    if (lastStartNum >= 0 && lastStartNum < static_cast<int32_t>(maskList.size())) {
        maskList[static_cast<size_t>(lastStartNum)]->RemoveChoiseEffect();
    }
    for (auto& cell : cells) {
        if (cell) cell->Dispose();
    }
}

void GlobalTravelUI::Dispose() {
    MsgDispatcher::RemoveEventListener("Travel_RefreshReward", MsgDispatcher::EventHandler(this, &GlobalTravelUI::RefreshItemData));
    MsgDispatcher::RemoveEventListener("Travel_ClickResult", MsgDispatcher::EventHandler(this, &GlobalTravelUI::Travel_ClickResult));
    MsgDispatcher::RemoveEventListener("Travel_ChangeEnergyUI",
                                       MsgDispatcher::EventHandler(this, &GlobalTravelUI::Travel_ChangeEnergyUI));
    lastStartNum = 0;
    // A TripRoutine still running takes this as the window being gone and, at its next resume,
    // pays its award if that is still due.
    isDispose = true;
    maskList.clear();
    for (auto& cell : cells) {
        if (cell && !cell->m_isDispose) cell->Dispose();
    }
    cells.clear();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::GlobalTravelUI)
