/*
 * Drives the supply flight as a loop of four states: wait parked, fly in, stand at the airport,
 * fly out, then wait again. The ready state counts up to a randomly drawn wait, the flights end
 * when their path tween completes, and the idle state ends on a tap or when its time is up. A tap
 * draws a weighted reward, pays it at once or hands it on to a window or listener, and sends the
 * plane off. The states find the plane, its paths and its timing through the machine's owner.
 */
#include "games/gearloft/world/plane/PlaneStates.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/Fsm.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/PlayFuncControl.h"
#include "games/gearloft/economy/RewardHelpers.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;

namespace {
using CarRows = std::vector<std::shared_ptr<CarTypeConfig>>;
constexpr int kAirportEffect = 12004;

IPlane* Owner(GameFrame::IFsm<IPlane>* fsm) { return fsm ? fsm->Owner() : nullptr; }

// Runs a coroutine on the update manager, so leaving a state does not stop it; without a manager
// it is dropped. The routines started here therefore use only local copies once they have waited.
void StartRoutine(engine::Routine routine) {
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(std::move(routine));
}

std::shared_ptr<GameFrame::UIModule> UI() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>(); }

// The toast window is opened by the first toast and then stays in the window list for the whole
// session, empty once its toasts have faded: it never covers the screen the plane's step needs.
constexpr const char* kToastWindow = "TipTextUI";

// The open windows that can stand between the player and the plane.
int WindowsOverThePlane(const GameFrame::UIModule& ui) {
    int windows = 0;
    for (const auto& [name, window] : ui.UIList()) {
        if (window && name != kToastWindow) ++windows;
    }
    return windows;
}
}  // namespace

// Shared sound and window rules.

engine::Ref<engine::AudioSource> PlaneSound::Source() {
    return PlaneControl::HasInstance() ? PlaneControl::I().PlaneAudioSource() : engine::Ref<engine::AudioSource>();
}

// A game volume of 0.01 or less counts as muted.
bool PlaneSound::SoundOn() { return GameFrame::GlobalData::SoundGameVolume() > 0.01f; }

void PlaneSound::SetVolume(const engine::Ref<engine::AudioSource>& source, float value) {
    if (source) source->SetVolume(SoundOn() ? value : 0.0f);
}

engine::Tween PlaneSound::Volume(const engine::Ref<engine::AudioSource>& source, float from, float to, float seconds) {
    if (!source) return {};
    SetVolume(source, from);
    // The fade follows its own number, because a muted source has 0 written to it. Fading from 0
    // to 1 over 6 seconds, the number is 0.5 after 3 seconds even while muted, and once sound is
    // on again the next step writes the value the fade has reached.
    auto current = std::make_shared<float>(from);
    return engine::Tween::To<float>([current] { return *current; },
                                    [source, current](float v) {
                                        *current = v;
                                        SetVolume(source, v);
                                    },
                                    to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(source);
}

engine::Tween PlaneSound::Propeller(const engine::Ref<engine::Animator>& anim, float from, float to, float seconds) {
    if (!anim) return {};
    // Set before the tween is made, since the tween reads its starting value from the animator.
    anim->speed = from;
    return engine::Tween::To<float>([anim] { return anim->speed; }, [anim](float v) { anim->speed = v; }, to, seconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(anim);
}

bool PlaneSound::WindowOpen(const char* name) {
    auto ui = UI();
    return ui && ui->GetUI(name) != nullptr;
}

// Ready.

void PlaneReadyState::OnEnter(GameFrame::IFsm<IPlane>* fsm) {
    IPlane* plane = Owner(fsm);
    if (!plane) return;
    if (plane->Plane) {
        plane->Plane->transform()->SetLocalPosition(PlaneControl::kParkPos);
        plane->Plane->transform()->SetLocalEulerAngles(engine::Vector3(9.786f, -109.291f, 25.678f));
    }
    // Draws a new wait for this round, so the gaps between flights vary.
    if (plane->planeMgr) plane->planeMgr->SetT();
    timer = 0;
}

void PlaneReadyState::OnUpdate(GameFrame::IFsm<IPlane>* fsm, float, float realElapse) {
    IPlane* plane = Owner(fsm);
    if (!plane) return;
    // This window freezes the count, while the holds below only bar the start and let time run on.
    // With a wait of 30, a guide closed at 45 lets the plane start on the next update, but this
    // window open for 15 seconds puts the start off by 15.
    if (PlaneSound::WindowOpen("PubRewardPopUI")) return;
    const float wait = plane->planeMgr ? plane->planeMgr->T : 0.0f;
    const bool held = PlaneSound::WindowOpen("GuideUI") || PlaneSound::WindowOpen("StallUpdateUI") ||
                      PlaneControl::I().IsInPort();
    if (!held && timer > wait) {
        ChangeState<PlaneMoveInState>(fsm);
        return;
    }
    timer += realElapse;
}

// Move in.

void PlaneMoveInState::OnEnter(GameFrame::IFsm<IPlane>* fsm) {
    done_ = false;
    pending_ = false;
    IPlane* plane = Owner(fsm);
    if (!plane || !plane->Plane) return;
    if (plane->moveInPath.empty()) {
        // Nothing to fly: the plane is at the airport on the next update.
        pending_ = true;
        return;
    }
    const int fogIndex = plane->startIndex;
    // With SetSpeedBased the third value is a speed, not a duration: 20 units of path at speed 2
    // take about 10 seconds. The fog message goes out when the flight reaches the way point with
    // the owner's start index.
    path_ = engine::Tween::LocalPath(plane->Plane->transform(), plane->moveInPath, plane->inSpeed,
                                     engine::PathType::CatmullRom, 10)
                .SetSpeedBased()
                .SetEase(engine::Ease::InOutCubic)
                .OnWaypointChange([fogIndex](int index) {
                    if (index == fogIndex) MsgDispatcher::SendMessage(GlobalEventType::Plane_Fog);
                })
                .OnComplete([this] { Complete(); });
    if (PlaneSound::SoundOn()) {
        if (auto source = PlaneSound::Source()) {
            source->Play();
            // The volume takes 6 seconds to rise, while the pan moves from the right to the centre
            // in 2. The volume tween is kept so that Complete can stop it on a shorter flight.
            tweener = PlaneSound::Volume(source, 0.0f, 1.0f, 6.0f);
            source->SetPanStereo(1.0f);
            engine::Tween::AudioPan(source, 0.0f, 2.0f).SetEase(engine::Ease::Linear).SetUpdate(true);
        }
    }
}

// Reached from the end of the path or, with an empty path, from OnUpdate; the flag lets only the
// first call through. The fade-in is killed before the fade-out starts from the current volume,
// since two running fades would both write it.
void PlaneMoveInState::Complete() {
    if (done_) return;
    done_ = true;
    tweener.Kill();
    IPlane* plane = Owner(owner);
    if (auto source = PlaneSound::Source()) {
        tweener = PlaneSound::Volume(source, source->volume(), 0.0f, plane ? plane->propellerSpeedChangeTime : 0.0f);
    }
    ChangeState<PlaneIdleState>(owner);
}

void PlaneMoveInState::OnUpdate(GameFrame::IFsm<IPlane>*, float, float) {
    // With no path to fly, the change of state waits for an update, because in OnEnter the machine
    // is still in the middle of entering this state.
    if (!pending_) return;
    pending_ = false;
    Complete();
}

void PlaneMoveInState::OnLeave(GameFrame::IFsm<IPlane>*, bool) {
    // The path's callbacks reach this state; they end with it.
    path_.Kill();
}

// Idle.

bool PlaneIdleState::GuideStartAllowed(int windows, bool levelUpOpen, bool sellOpen, bool sellHidden) {
    // The window count leaves out the toast, and every window beyond two must be a known one.
    // Three pass with the level-up window or a hidden sell window among them, four only with both.
    // Three windows with a visible sell window and no level-up window do not pass.
    if (windows == 2) return true;
    if (windows == 3 && (levelUpOpen || (sellOpen && sellHidden))) return true;
    return windows == 4 && sellOpen && sellHidden && levelUpOpen;
}

// The guide, the early phase and a missing video all lead to the plain pool. Otherwise the draw r
// decides: with planePoolP = 50, r = 20 gives PlaneAD_B, and r = 50 gives PlaneAD_A because the
// comparison is strict.
PlayFunc PlaneIdleState::ChoosePlayFunc(bool showGuide, bool firstXUnlock, bool videoReady, float planePoolP, int32_t r) {
    if (showGuide || firstXUnlock || !videoReady) return PlayFunc::Plane;
    return planePoolP > static_cast<float>(r) ? PlayFunc::PlaneAD_B : PlayFunc::PlaneAD_A;
}

void PlaneIdleState::Listen(bool add) {
    // Adding or removing twice does nothing. OnLeave can thus always ask for removal, even when
    // OnEnter returned early for want of a plane.
    if (add == listening_) return;
    listening_ = add;
    const std::pair<const char*, void (PlaneIdleState::*)(const engine::BoxArray*)> handlers[] = {
        {GlobalEventType::Plane_Click, &PlaneIdleState::Plane_Click},
        {GlobalEventType::StallLevelUpUIOpen_byPlane, &PlaneIdleState::StallLevelUpUIOpen_byPlane},
        {GlobalEventType::StallLevelUpUIClose_byPlane, &PlaneIdleState::StallLevelUpUIClose_byPlane},
    };
    for (const auto& [key, method] : handlers) {
        if (add) {
            MsgDispatcher::AddEventListener(key, MsgDispatcher::EventHandler(this, method));
        } else {
            MsgDispatcher::RemoveEventListener(key, MsgDispatcher::EventHandler(this, method));
        }
    }
}

void PlaneIdleState::OnEnter(GameFrame::IFsm<IPlane>* fsm) {
    IPlane* plane = Owner(fsm);
    if (!plane || !plane->Plane) return;
    Listen(true);
    timer = 0;
    if (plane->collider) {
        plane->collider->SetEnabled(true);
        plane->collider->isTrigger = !plane->collider->isTrigger;
    }
    if (auto ui = UI()) {
        auto sell = ui->GetUI("SellUI");
        const int windows = WindowsOverThePlane(*ui);
        if (GuideStartAllowed(windows, ui->GetUI("StallUpdateUI") != nullptr, sell != nullptr, sell && !sell->IsVisible()) &&
            GearloftHooks::StartGuideEvent) {
            GearloftHooks::StartGuideEvent("Plane_Guide");
        }
    }
    // The propeller runs down from speed 2 to a standstill; the move-out state runs it up again
    // over the same time.
    PlaneSound::Propeller(plane->propellerAnim, 2.0f, 0.0f, plane->propellerSpeedChangeTime);
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    auto airport = PlaneControl::I().Airport();
    if (effects && airport) {
        // The handle is kept for closing the effect and for changing its sorting order later.
        serId = effects->Show(kAirportEffect, engine::Vector3(0, 0, 0), airport->transform(),
                              engine::SortingLayer::NameToID("UIWindow"), 3);
    }
}

void PlaneIdleState::OnUpdate(GameFrame::IFsm<IPlane>* fsm, float, float realElapse) {
    IPlane* plane = Owner(fsm);
    if (!plane) return;
    const float wait = plane->planeMgr ? plane->planeMgr->T3 : 0.0f;
    // During the guide the plane stays however long it takes, but the timer runs on, so an overdue
    // plane leaves on the first update after the guide. The effect is closed here because OnLeave
    // closes it only on shutdown.
    if (timer > wait && !plane->showGuide) {
        CloseEffect();
        ChangeState<PlaneMoveOutState>(fsm);
        return;
    }
    timer += realElapse;
    // Keeps the sound in the centre while the plane stands, wherever the fly-in's pan has got to.
    if (auto source = PlaneSound::Source()) source->SetPanStereo(0.0f);
}

void PlaneIdleState::CloseEffect() {
    // -1 means no effect is shown, so closing twice is harmless to the handle.
    if (serId == -1) return;
    if (auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(serId);
    serId = -1;
}

// Handles a tap on the standing plane: chooses the reward pool, draws one row by weight, grants or
// offers the result, then starts the flight out. The plane leaves after the first accepted tap,
// with or without a reward. While IsInPort holds, the tap is ignored and the plane stays.
void PlaneIdleState::Plane_Click(const engine::BoxArray*) {
    IPlane* plane = Owner(owner);
    if (!plane) return;
    if (PlaneControl::I().IsInPort()) return;
    const bool firstX = plane->planeMgr ? plane->planeMgr->GetFirstXUnlock() : true;
    const bool video = GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::VideoIsReady);
    const bool eligible = !plane->showGuide && !firstX && video;
    // The number is drawn only where it can matter; in the other cases ChoosePlayFunc returns
    // before it looks at r, so 0 will do.
    const int32_t r = eligible ? GameFrame::RandomHelper::Random(0, 100) : 0;
    const PlayFunc func = ChoosePlayFunc(plane->showGuide, firstX, video, plane->planeMgr ? plane->planeMgr->planePoolP : 0, r);
    GearloftHooks::SendClickTarget(plane->Plane);
    timer = 0;

    // The day's pool may be empty or broken: then there is no reward and the plane leaves.
    std::vector<std::shared_ptr<Item>> items;
    // Each row is wrapped so that its weight takes part in the draw; empty rows are left out.
    for (const auto& [id, row] : PlayFuncControl::I().GetRewardPool(func)) {
        if (row) items.push_back(std::make_shared<Item>(row));
    }
    auto picked = GameFrame::RandomHelper::GetRandomWeight(items, 1);
    rewardItemData.reset();
    // The draw may give no list, an empty list or an empty entry; all three leave the reward
    // unset.
    if (picked && !picked->empty() && picked->front()) rewardItemData = RewardUtil::GetReward(picked->front()->config);
    if (!rewardItemData) {
        GameFrame::CLog::Error("空降补给: 奖励池[" + std::to_string(static_cast<int32_t>(func)) + "]没有可发放的奖励");
    } else {
        // One grant per tap, however often the window calls it.
        auto granted = std::make_shared<bool>(false);
        // The callback holds copies of the reward and the shared flag and not this state, so a
        // window may call it after the plane has left.
        const RewardItemData reward = *rewardItemData;
        GetRewardAfterAd = [granted, reward] {
            if (*granted) return;
            *granted = true;
            GetRewardAfterAd_Fun(reward);
        };
        std::vector<RewardItemData> list{reward};
        if (const CarRows* cars = reward.itemCount.TryGet<CarRows>()) {
            // Car rewards are only announced here, with their rows and the pool they came from;
            // this branch does not run the grant.
            MsgDispatcher::SendMessage(GlobalEventType::GainCarTypeData,
                                       engine::BoxArray{engine::Box(*cars), engine::Box(false), engine::Box(func)});
        } else if (func == PlayFunc::PlaneAD_A) {
            if (PlaneControl::Hooks::openRewardWindow) {
                // For PlaneAD_A nothing is paid yet: the window receives the callback, and the
                // reward is granted when it calls it.
                PlaneControl::Hooks::openRewardWindow(list, func, GetRewardAfterAd);
            } else {
                GameFrame::CLog::Error("空降补给: 没有奖励界面，视频奖励未发放");
            }
        } else {
            // The remaining pools, Plane and PlaneAD_B, count a free plane and pay at once. The
            // window opened afterwards only shows the reward, so it gets an empty callback.
            Player::PlayerControl::I().AddFreePlaneCoun();
            GetRewardAfterAd();
            if (PlaneControl::Hooks::openRewardWindow) {
                PlaneControl::Hooks::openRewardWindow(list, func, std::function<void()>());
            } else if (ItemsControl::openRewardWindow) {
                ItemsControl::openRewardWindow(list, func);
            }
        }
    }
    // Closed before the change of state, as an ordinary OnLeave does not do it.
    CloseEffect();
    // A tap made with the guide window open is not reported as the first one.
    if (!PlaneSound::WindowOpen("GuideUI")) {
        GameFrame::CLog::Log("上报: 除引导外，第一次打开空降补给界面时");
        ReportManager::ReportOnceEvent("Day0_Supply_People", false);
    }
    ChangeState<PlaneMoveOutState>(owner);
}

// Pays one reward. Items whose type is not 0 go in as they are; type 0 stands for currencies, and
// the subtype chooses diamonds (3), stock (2) or gold (1). An unknown item returns early and is
// not counted in the statistics.
void PlaneIdleState::GetRewardAfterAd_Fun(const RewardItemData& reward) {
    auto& items = ItemsControl::I();
    auto row = items.GetItem(reward.itemId);
    if (!row) {
        GameFrame::CLog::Error("空降补给: 未知道具[" + std::to_string(reward.itemId) + "]");
        return;
    }
    if (row->type != 0) {
        items.AddItem(reward.itemId, reward.itemCount);
    } else {
        int32_t count = 0;
        engine::BigInteger amount;
        // The count may be boxed as a big number or as something that converts to an int: 1500 in
        // either form gives an amount of 1500. If neither fits, the amount stays 0.
        if (const auto* big = reward.itemCount.TryGet<engine::BigInteger>()) {
            amount = *big;
        } else if (reward.itemCount.TryConvert(count)) {
            amount = engine::BigInteger(count);
        }
        switch (row->subType) {
            case 3:
                // Diamonds are added as a plain int, so a big number that does not convert
                // directly goes through amount.
                if (!reward.itemCount.TryConvert(count)) count = static_cast<int32_t>(amount.ToInt64());
                items.AddVirtualCurrency(VirtualCurrency::Diamond, engine::BigInteger(0), count, false);
                break;
            case 2:
                items.AddVirtualCurrency(VirtualCurrency::Stock, amount, 0, false);
                break;
            case 1:
                items.AddVirtualCurrency(VirtualCurrency::Gold, amount, 0, false);
                break;
            default:
                break;
        }
    }
    GameStatisticsExpansion::AddEventCount(StatisticsEvent::Aircraft, 1);
}

engine::Routine PlaneIdleState::SetEffectSorting(int order) {
    // Handle and alive flag are copied because CloseEffect may reset serId during the wait below.
    const int handle = serId;
    std::shared_ptr<bool> alive = alive_;
    auto effects = GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    if (!effects || handle == -1) co_return;
    auto effect = effects->Get(handle);
    if (!effect) co_return;
    // The effect's object may not exist yet, so this waits until it does. After each wait it gives
    // up if the machine was shut down or the effect is gone.
    while (!effect->effectObject) {
        co_await nullptr;
        if (!*alive || !effects->Get(handle)) co_return;
    }
    // The renderer to sort sits on the first child of the first child; an effect built otherwise
    // is left as it is.
    auto first = effect->effectObject->transform()->childCount() > 0 ? effect->effectObject->transform()->GetChild(0)
                                                                       : engine::Ref<engine::Transform>();
    auto second = first && first->childCount() > 0 ? first->GetChild(0) : engine::Ref<engine::Transform>();
    if (!second) co_return;
    if (auto renderer = second->gameObject()->GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerName("UIWindow");
        renderer->sortingOrder = order;
    }
}

void PlaneIdleState::StallLevelUpUIOpen_byPlane(const engine::BoxArray*) {
    // Order 101 lifts the effect while the level-up window is open; closing the window brings back
    // 3, the order it was first shown with.
    if (serId != -1) StartRoutine(SetEffectSorting(101));
}

void PlaneIdleState::StallLevelUpUIClose_byPlane(const engine::BoxArray*) {
    if (serId != -1) StartRoutine(SetEffectSorting(3));
}

// Turns off the collider and the listeners, so that taps count only while the plane stands. The
// effect needs closing here only on shutdown, since both ordinary ways out have already closed it.
// Clearing the alive flag ends a sorting routine that is still waiting.
void PlaneIdleState::OnLeave(GameFrame::IFsm<IPlane>* fsm, bool isShutdown) {
    IPlane* plane = Owner(fsm);
    if (plane && plane->collider) plane->collider->SetEnabled(false);
    Listen(false);
    if (isShutdown) {
        CloseEffect();
        *alive_ = false;
    }
}

// Move out.

void PlaneMoveOutState::OnEnter(GameFrame::IFsm<IPlane>* fsm) {
    done_ = false;
    pending_ = false;
    IPlane* plane = Owner(fsm);
    if (!plane || !plane->Plane) return;
    GameFrame::IFsm<IPlane>* machine = fsm;
    // The flag is set before the change of state, so the machine is sent to the ready state only
    // once per flight.
    auto finish = [this, machine] {
        if (done_) return;
        done_ = true;
        ChangeState<PlaneReadyState>(machine);
    };
    if (plane->moveOutPath.empty()) {
        // As on the way in, an empty path puts the change of state off to the next update.
        pending_ = true;
        return;
    }
    // InQuint starts very slowly and is fastest at the end, like a take-off. The path is again
    // timed by speed.
    path_ = engine::Tween::LocalPath(plane->Plane->transform(), plane->moveOutPath, plane->outSpeed,
                                     engine::PathType::CatmullRom, 10)
                .SetSpeedBased()
                .SetEase(engine::Ease::InQuint)
                .OnComplete(finish);
    PlaneSound::Propeller(plane->propellerAnim, 0.0f, 2.0f, plane->propellerSpeedChangeTime);
    if (PlaneSound::SoundOn()) StartRoutine(FlyOutSound());
}

engine::Routine PlaneMoveOutState::FlyOutSound() {
    auto source = PlaneSound::Source();
    if (!source) co_return;
    // Both times are copied so that nothing is read from the state after the wait, when it may
    // have been left.
    const float wait = planeFlyOutWait;
    const float fade = planeFlyOutTime;
    // The volume rises during the wait and falls during the fade. The pan to the left starts after
    // the same wait and lasts as long as the fall: with 2 and 3 seconds, both run from second 2 to
    // second 5.
    PlaneSound::Volume(source, 0.0f, 1.0f, wait).OnComplete([source, fade] {
        if (source) PlaneSound::Volume(source, 1.0f, 0.0f, fade);
    });
    co_await engine::WaitForSeconds{wait};
    // The source may have been destroyed with its map during the wait.
    if (!source) co_return;
    engine::Tween::AudioPan(source, -1.0f, fade).SetEase(engine::Ease::Linear).SetUpdate(true);
}

void PlaneMoveOutState::OnUpdate(GameFrame::IFsm<IPlane>* fsm, float, float) {
    if (!pending_) return;
    pending_ = false;
    done_ = true;
    ChangeState<PlaneReadyState>(fsm);
}

// The completion callback points at this state, so the path must not outlive the stay in it. On a
// shutdown in mid-flight this stops the tween.
void PlaneMoveOutState::OnLeave(GameFrame::IFsm<IPlane>*, bool) { path_.Kill(); }

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::PlaneReadyState)
REFLECT_DEFINE(::Proj_Gearloft::PlaneMoveInState)
REFLECT_DEFINE(::Proj_Gearloft::PlaneIdleState)
REFLECT_DEFINE(::Proj_Gearloft::PlaneMoveOutState)
