// The supply plane as the map models carry it: found by its controller in a real start, with its
// path, collider, propeller and sound, flying in on its timer and tapped through the main camera.
#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/GuideSystem.h"
#include "games/gearloft/world/PlaneControl.h"
#include "games/gearloft/world/plane/PlaneStates.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/world/stall/Stall.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/bridge/SDKOpenFunction.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::MsgDispatcher;

class PlaneMapModelTest : public FloorTest {
protected:
    template <class State>
    static bool In() {
        return dynamic_cast<State*>(PlaneControl::I().fsmState()) != nullptr;
    }
    // A start with the tutorial over (its window holds the plane back).
    void EnterWithoutTutorial() {
        GameFrame::PLXSDKManager::nativeSwitchQuery = [](GameFrame::SDKOpenFunction) { return false; };
        GameFrame::PLXSDKManager::Instance()->SetSDKFunctionState(GameFrame::SDKOpenFunction::DesignMode, false);
        EnterFloor();
    }
    // The plane module opened and the next flight due in a second.
    void OpenPlane() {
        auto item = Module::ModuleOpenControl::I().GetModuleData(PlaneControl::kModule);
        ASSERT_TRUE(item);
        item->state = Module::ModuleState::Open;
        // The map shows the airport and the plane on the module's answer.
        MsgDispatcher::SendMessage("Module_OpenResponse" + std::to_string(PlaneControl::kModule));
        auto& control = PlaneControl::I();
        control.planeMgr->T0 = 1;
        control.planeMgr->T2 = 0;
        control.InitData();
    }
    void Tap(const engine::Vector3& world) {
        auto camera = engine::Camera::main();
        ASSERT_TRUE(camera);
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        engine::InputInjector::TouchBegin(0, {p.x, p.y});
        StepFrames(2);
        engine::InputInjector::TouchEnd(0, {p.x, p.y});
        StepFrames(2);
    }
};

TEST_F(PlaneMapModelTest, ARealStartFindsThePlaneWithItsPathColliderPropellerAndSound) {
    EnterFloor();
    auto& control = PlaneControl::I();
    ASSERT_TRUE(control.Plane);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, "场景中没有飞机"));
    EXPECT_EQ(control.moveInPath.size(), 4u);
    EXPECT_EQ(control.moveOutPath.size(), 4u);
    // The way in ends where the plane parks.
    EXPECT_EQ(control.moveInPath.back(), PlaneControl::kParkPos);
    ASSERT_TRUE(control.collider);
    // A box of some depth: turned as the plane flies, it covers the plane's picture (where it
    // covers it is FloorPicturesTest's).
    EXPECT_GT(std::min({control.collider->size.x, control.collider->size.y, control.collider->size.z}), 0.3f);
    EXPECT_TRUE(control.propellerAnim);
    auto audio = control.PlaneAudioSource();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->clip());
    EXPECT_TRUE(audio->loop);
    EXPECT_TRUE(control.Airport());
    // In front of the camera and of the stalls.
    const float z = control.Plane->transform()->position().z;
    EXPECT_GT(z, 1.0f);
    EXPECT_LT(z, StallObject(1)->transform()->position().z);
    // The tutorial's plane target rides on it, once the plane module shows the plane.
    EXPECT_FALSE(control.Plane->activeInHierarchy()) << "hidden while its module is locked";
    OpenPlane();
    StepFrames(2);
    IArrowTargetMono* target = GuideSystem::I().GetArrowMono(7);
    ASSERT_TRUE(target);
    // (The loaded map template is a live object beside its copy and registers the same target.)
    ASSERT_TRUE(target->Target());
    EXPECT_EQ(target->Target()->name(), control.Plane->name());
}

TEST_F(PlaneMapModelTest, ThePlaneFliesInAndATapOnItThroughTheCameraIsReported) {
    EnterWithoutTutorial();
    OpenPlane();
    auto clicks = std::make_shared<int>(0);
    MsgDispatcher::AddEventListener(GlobalEventType::Plane_Click,
                                    MsgDispatcher::EventHandler([clicks](const engine::BoxArray*) { ++*clicks; }));
    ASSERT_TRUE(StepUntil([] { return In<PlaneMoveInState>(); }, 200));
    ASSERT_TRUE(StepUntil([] { return In<PlaneIdleState>(); }, 1200));
    auto& control = PlaneControl::I();
    EXPECT_TRUE(control.collider->enabled());
    Tap(control.Plane->transform()->position());
    EXPECT_EQ(*clicks, 1);
}

TEST_F(PlaneMapModelTest, WhileTheHarbourOverlayIsUpThePlaneWaitsAndFliesInAfter) {
    EnterWithoutTutorial();
    PortControl::I().IsInPort = true;
    OpenPlane();
    StepSeconds(3.0f);
    EXPECT_TRUE(In<PlaneReadyState>());
    PortControl::I().IsInPort = false;
    EXPECT_TRUE(StepUntil([] { return In<PlaneMoveInState>(); }, 30));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
