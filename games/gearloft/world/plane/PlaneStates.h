#pragma once
// The supply plane's flight states: Ready waits a random delay, MoveIn flies the plane along
// its path to the airport, Idle waits for a tap and hands the reward out, MoveOut flies it away.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/FsmState.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/world/PlaneControl.h"

namespace Proj_Gearloft {

// Volume and window questions the states share.
struct PlaneSound {
    // The plane's engine source, or none.
    static engine::Ref<engine::AudioSource> Source();
    // The tweened volume, or 0 while the sound-effect volume is off.
    static void SetVolume(const engine::Ref<engine::AudioSource>& source, float value);
    static bool SoundOn();
    // Volume tween that obeys SetVolume's rule; linear, unscaled.
    static engine::Tween Volume(const engine::Ref<engine::AudioSource>& source, float from, float to, float seconds);
    static engine::Tween Propeller(const engine::Ref<engine::Animator>& anim, float from, float to, float seconds);
    static bool WindowOpen(const char* name);
};

class PlaneReadyState : public GameFrame::FsmState<IPlane> {
public:
    GameFrame::IFsm<IPlane>* owner = nullptr;
    float timer = 0;
    void OnInit(GameFrame::IFsm<IPlane>* fsm) override { owner = fsm; }
    void OnEnter(GameFrame::IFsm<IPlane>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IPlane>* fsm, float elapse, float realElapse) override;
    void OnLeave(GameFrame::IFsm<IPlane>*, bool) override { timer = 0; }
    REFLECT_ROOT(PlaneReadyState, "Proj_Gearloft.PlaneReadyState")
};

class PlaneMoveInState : public GameFrame::FsmState<IPlane> {
public:
    GameFrame::IFsm<IPlane>* owner = nullptr;
    engine::Tween tweener;
    void OnInit(GameFrame::IFsm<IPlane>* fsm) override { owner = fsm; }
    void OnEnter(GameFrame::IFsm<IPlane>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IPlane>* fsm, float elapse, float realElapse) override;
    void OnLeave(GameFrame::IFsm<IPlane>*, bool isShutdown) override;
    REFLECT_ROOT(PlaneMoveInState, "Proj_Gearloft.PlaneMoveInState")

private:
    void Complete();
    engine::Tween path_;
    bool done_ = false;
    bool pending_ = false;
};

class PlaneIdleState : public GameFrame::FsmState<IPlane> {
public:
    GameFrame::IFsm<IPlane>* owner = nullptr;
    float timer = 0;
    int serId = -1;
    std::optional<RewardItemData> rewardItemData;
    std::function<void()> GetRewardAfterAd;

    void OnInit(GameFrame::IFsm<IPlane>* fsm) override { owner = fsm; }
    void OnEnter(GameFrame::IFsm<IPlane>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IPlane>* fsm, float elapse, float realElapse) override;
    void OnLeave(GameFrame::IFsm<IPlane>* fsm, bool isShutdown) override;
    void Plane_Click(const engine::BoxArray* args);
    void StallLevelUpUIOpen_byPlane(const engine::BoxArray* args);
    void StallLevelUpUIClose_byPlane(const engine::BoxArray* args);
    // Grants a drawn reward; the video path runs it once the video was watched to the end.
    static void GetRewardAfterAd_Fun(const RewardItemData& reward);
    // The play function of a tap (free pool, or one of the two video pools).
    static PlayFunc ChoosePlayFunc(bool showGuide, bool firstXUnlock, bool videoReady, float planePoolP, int32_t r);
    // The tutorial hears the plane when only the main windows (with level-up or a hidden sales window) are open.
    static bool GuideStartAllowed(int windows, bool levelUpOpen, bool sellOpen, bool sellHidden);
    REFLECT_ROOT(PlaneIdleState, "Proj_Gearloft.PlaneIdleState")

private:
    void Listen(bool add);
    engine::Routine SetEffectSorting(int order);
    void CloseEffect();
    bool listening_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class PlaneMoveOutState : public GameFrame::FsmState<IPlane> {
public:
    GameFrame::IFsm<IPlane>* owner = nullptr;
    float planeFlyOutWait = 2.3f;
    float planeFlyOutTime = 2.5f;
    void OnInit(GameFrame::IFsm<IPlane>* fsm) override { owner = fsm; }
    void OnEnter(GameFrame::IFsm<IPlane>* fsm) override;
    void OnUpdate(GameFrame::IFsm<IPlane>* fsm, float elapse, float realElapse) override;
    void OnLeave(GameFrame::IFsm<IPlane>*, bool) override;
    REFLECT_ROOT(PlaneMoveOutState, "Proj_Gearloft.PlaneMoveOutState")

private:
    engine::Routine FlyOutSound();
    engine::Tween path_;
    bool done_ = false;
    bool pending_ = false;
};

}  // namespace Proj_Gearloft
