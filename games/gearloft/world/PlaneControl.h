#pragma once
// PlaneControl: the supply plane. It binds the plane model of the current map, keeps the saved
// early-phase flag and runs the plane's state machine "plane" (ready, fly in, wait for a tap,
// fly out) while module 4 is not locked. The tutorial can pull the plane into view.
//
//   PlaneControl::I().InitData({});            // once the map's objects exist
//   PlaneControl::I().ShowGuide(true);         // tutorial: the plane stays and is lifted
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/IFsm.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/economy/ItemConst.h"
#include "games/gearloft/world/plane/PlaneManager.h"
#include "games/gearloft/world/plane/PlaneState.h"

namespace GameFrame {
class FsmManager;
class FsmBase;
}

namespace Proj_Gearloft {

// What the flight states see of the controller.
class IPlane {
public:
    virtual ~IPlane() = default;
    std::shared_ptr<PlaneManager> planeMgr;
    engine::Ref<engine::GameObject> Plane;
    std::vector<engine::Vector3> moveInPath;
    std::vector<engine::Vector3> moveOutPath;
    engine::Ref<engine::BoxCollider> collider;
    int32_t startIndex = 1;
    float inSpeed = 2;
    float outSpeed = 2;
    virtual void ShowGuide(bool show) = 0;
    bool showGuide = false;
    engine::Ref<engine::Animator> propellerAnim;
    float propellerSpeedChangeTime = 0;
    int32_t FirstXStallUnLock = 0;
    REFLECT_ROOT(IPlane, "Proj_Gearloft.IPlane")
};

class PlaneControl : public GearloftControl<PlaneControl>, public IPlane {
public:
    static constexpr const char* kFsmName = "plane";
    static constexpr int32_t kModule = 4;

    // What the plane asks of the harbour and of the windows. The map's "Plane", "Airport" and the
    // plane's audio source it finds itself, by name under the map model.
    struct Hooks {
        static inline GameFrame::Hook<bool()> isInPort{"PlaneControl::Hooks::isInPort", "Proj_Gearloft"};
        // The shared reward window: entries, source, and the grant a watched video runs (may be empty).
        static inline GameFrame::Hook<void(const std::vector<RewardItemData>&, PlayFunc,
                                           std::function<void()> grant)>
            openRewardWindow{"PlaneControl::Hooks::openRewardWindow", "Proj_Gearloft"};
    };
    static Hooks& hooks();

    engine::Vector3 orignalPos;

    void OnInit() override;
    void Updata(float, float) override {}
    bool ActiveUpdate() const override { return true; }
    void SetActiveUpdate(bool) override {}
    void OnDispose() override;

    void InitData(const engine::BoxArray* args = nullptr);
    void InitModel();
    void CreateFsm();
    void Module_OpenResponse(const engine::BoxArray* args);
    void StallUnLock(const engine::BoxArray* args);
    void ShowGuide(bool show) override;
    bool GetFirstXUnlock() const { return planeMgr && planeMgr->GetFirstXUnlock(); }
    void SetFirstXUnlock(bool value) {
        if (planeMgr) planeMgr->SetFirstXUnlock(value);
    }
    // The current state of the plane's machine, null when there is none.
    GameFrame::FsmState<IPlane>* fsmState() const;
    std::shared_ptr<GameFrame::IFsm<IPlane>> m_Fsm;

    // Where a locked plane waits, off screen.
    static constexpr engine::Vector3 kParkPos{5.07f, -3.98f, 0.0f};

    // The map scene as the plane sees it (hooks first, else found by name).
    engine::Ref<engine::GameObject> Airport() const;
    engine::Ref<engine::AudioSource> PlaneAudioSource() const;
    void AriPortHeight(int32_t order, const std::string& layer) const;
    bool IsInPort() const;

private:
    static engine::Ref<engine::GameObject> FindMapRoot();
    void DestroyFsm();
    void ParkPlane();
    engine::Ref<engine::GameObject> mapRoot_;
};

}  // namespace Proj_Gearloft
