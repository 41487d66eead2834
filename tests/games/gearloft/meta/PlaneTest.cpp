// The supply plane: saved flag and delay, the flight cycle through its states, taps and rewards.
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "framework/kernel/core/FsmManager.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/statistics/GameStatisticsControl.h"
#include "games/gearloft/core/statistics/StatisticsEvent.h"
#include "games/gearloft/world/plane/PlaneStates.h"
#include "tests/games/gearloft/meta/MetaTest.h"

namespace Proj_Gearloft::testing {
namespace {

// Drives the supply plane's state machine by frames and messages over a small scene built by hand,
// then checks the scene objects, the player's balances and the log. StartPlane prepares the
// controllers, scene and module state before InitData. Tests then use FramesUntil to reach a state
// and send Plane_Click to stand for a tap. Tests of the saved flag and the delay need only
// StartMeta, without a scene. The choice of reward source and the press rules are static
// functions, checked without the fixture.
class PlaneTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Frames looks this module up with HaveModule and skips it when absent, so it is requested
        // before any test steps.
        GameFrame::GameFrameEntry::GetModule<GameFrame::FsmManager>();
    }
    // The factory scene with one map that holds the plane, its path, collider, animator, audio and airport.
    void BuildScene() {
        auto factory = engine::GameObject::Create("GameScene");
        auto map = engine::GameObject::Create("map_1");
        map->transform()->SetParent(factory->transform(), false);
        auto root = engine::GameObject::Create("Plane");
        root->transform()->SetParent(map->transform(), false);
        auto path = root->AddComponent<MovePath>();
        for (int i = 0; i < 3; ++i) {
            auto p = engine::GameObject::Create("in" + std::to_string(i));
            p->transform()->SetParent(root->transform(), false);
            // The way in runs through (5, -4), (3, -3) and (1, -2).
            p->transform()->SetLocalPosition(engine::Vector3(5.0f - 2.0f * static_cast<float>(i), -4.0f + static_cast<float>(i), 0));
            path->moveInPath.push_back(p->transform());
            auto q = engine::GameObject::Create("out" + std::to_string(i));
            q->transform()->SetParent(root->transform(), false);
            // The way out continues to the left at a constant height: (-2, 2), (-4, 2), (-6, 2).
            q->transform()->SetLocalPosition(engine::Vector3(-2.0f - 2.0f * static_cast<float>(i), 2.0f, 0));
            path->moveOutPath.push_back(q->transform());
        }
        path->inSpeed = 4;
        path->outSpeed = 4;
        plane = engine::GameObject::Create("fj_1");
        plane->transform()->SetParent(root->transform(), false);
        collider = plane->AddComponent<engine::BoxCollider>();
        // Starts disabled, so finding it enabled in the idle state proves that the flight turned
        // it on.
        collider->SetEnabled(false);
        plane->AddComponent<PlaneModelClick>();
        auto propeller = engine::GameObject::Create("propeller");
        propeller->transform()->SetParent(plane->transform(), false);
        animator = propeller->AddComponent<engine::Animator>();
        audio = root->AddComponent<engine::AudioSource>();
        audio->SetClip(engine::AudioClip::Create("plane_idle", 1, 100, std::vector<float>(500, 0.0f)));
        // Looping keeps the clip from ending by itself before a test reads isPlaying.
        audio->loop = true;
        auto airport = engine::GameObject::Create("Airport");
        airport->transform()->SetParent(map->transform(), false);
        airportSprite = airport->AddComponent<engine::SpriteRenderer>();
    }
    void OpenModule(Module::ModuleState state) {
        auto item = Module::ModuleOpenControl::I().GetModuleData(PlaneControl::kModule);
        // A fatal assertion in a helper leaves just this function: the failure is recorded and the
        // null item is not touched, but the calling test goes on.
        ASSERT_TRUE(item);
        item->state = state;
    }
    // The order matters: StartMeta makes the controllers ready, the scene and the open module must
    // be in place for InitData, and the manager's values are replaced just before it so that the
    // cycle begins with them.
    void StartPlane(float delay = 2) {
        StartMeta();
        BuildScene();
        OpenModule(Module::ModuleState::Open);
        auto& control = PlaneControl::I();
        control.planeMgr->T0 = delay;
        control.planeMgr->T2 = 0;
        control.planeMgr->T3 = 3;
        control.InitData();
    }
    // The dynamic cast also accepts a class derived from State, and gives false when fsmState is
    // null, as after the module is locked.
    template <class State>
    bool In() {
        return dynamic_cast<State*>(PlaneControl::I().fsmState()) != nullptr;
    }
    // Returns the number of frames stepped before the state was seen: 0 if it is already current,
    // -1 if it is not reached within max. The state is tested before each step and once more after
    // the last, so max itself is a valid result. Callers assert that the result is at least 0.
    template <class State>
    int FramesUntil(int max) {
        for (int i = 0; i < max; ++i) {
            if (In<State>()) return i;
            Frames(1);
        }
        return In<State>() ? max : -1;
    }

    // Filled by BuildScene and empty in tests that call only StartMeta. They keep the scene
    // objects at hand for checks.
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<engine::SpriteRenderer> airportSprite;
};

TEST_F(PlaneTest, DelayIsTheBasePlusAWholeDrawUpToTheExtra) {
    StartMeta();
    PlaneManager& mgr = *PlaneControl::I().planeMgr;
    mgr.T0 = 30;
    mgr.T2 = 0;
    mgr.SetT();
    EXPECT_FLOAT_EQ(mgr.T, 30);
    mgr.T2 = 10;
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) {
        mgr.SetT();
        seen.insert(mgr.T);
    }
    // A whole draw from 0 to 10 on top of 30 can give 11 values, 30 to 40 with both ends. If the
    // draws are even, 400 of them miss one of these values with a chance of about 3 in 10^16, so
    // the test does not depend on luck.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_FLOAT_EQ(*seen.begin(), 30);
    EXPECT_FLOAT_EQ(*seen.rbegin(), 40);
}

TEST_F(PlaneTest, EarlyPhaseFlagIsSavedAsTextAndOnlyEverCleared) {
    StartMeta();
    PlaneManager& mgr = *PlaneControl::I().planeMgr;
    EXPECT_TRUE(mgr.GetFirstXUnlock());
    mgr.OnSave();
    // The file holds the bare word, not JSON, so it is read directly and not through Saved.
    EXPECT_EQ(GameFrame::DataManagerHelper::ReadLocalDataFile("PlaneManager"), "True");
    mgr.SetFirstXUnlock(false);
    mgr.SetFirstXUnlock(true);
    EXPECT_FALSE(mgr.GetFirstXUnlock());
    mgr.OnSave();
    EXPECT_EQ(GameFrame::DataManagerHelper::ReadLocalDataFile("PlaneManager"), "False");
    // A new record begins with the flag true, as checked above, so false after the restart must
    // come from the file.
    RestartMeta();
    EXPECT_FALSE(PlaneControl::I().GetFirstXUnlock());
    EXPECT_EQ(EnumHelper::GetPlaneStateName(PlaneState::FlyIdel), "FlyIdel");
    // The cast gives the null its type, which selects the pointer form.
    EXPECT_THROW(EnumHelper::GetDescription(static_cast<const PlaneState*>(nullptr)), std::invalid_argument);
}

TEST_F(PlaneTest, ArrivesWithinItsIntervalWaitsForATapAndPaysOnce) {
    // Set before the plane starts, since the engine sound is expected to play in this test;
    // SilentSoundStartsNoEngineSound covers volume 0.
    GameFrame::GlobalData::SetSoundGameVolume(1.0f);
    StartPlane();
    MessageCounter fog(GlobalEventType::Plane_Fog);
    ASSERT_TRUE(In<PlaneReadyState>());
    // 2 s of delay (the timer must pass it), then the flight in.
    const int ready = FramesUntil<PlaneMoveInState>(200);
    // At about 60 frames a second 2 s is 120 frames; the range leaves room for rounding and for
    // the frame on which the timer passes the delay.
    EXPECT_GE(ready, 119);
    EXPECT_LE(ready, 125);
    EXPECT_TRUE(audio->isPlaying());
    ASSERT_GE(FramesUntil<PlaneIdleState>(600), 0);
    EXPECT_EQ(fog.count, 1);
    EXPECT_TRUE(collider->enabled());
    // About 2.2 s without a tap: the plane must still be waiting.
    Frames(130);
    EXPECT_TRUE(In<PlaneIdleState>());
    EXPECT_FLOAT_EQ(audio->panStereo(), 0.0f);
    const engine::BigInteger gold = Player().glods(), stock = Player().stock();
    const int64_t diamonds = Player().Diamond();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Plane_Click);
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Plane_Click);  // already leaving: no second reward
    // The reward comes from a pool, so a rise in any one of the three balances counts as paid.
    const bool paid = Player().glods() > gold || Player().stock() > stock || Player().Diamond() > diamonds;
    EXPECT_TRUE(paid);
    // The balances cannot show a double payment, but the counters can: two clicks must leave both
    // at 1.
    EXPECT_EQ(GameStatisticsExpansion::EventCount(StatisticsEvent::Aircraft), 1);
    EXPECT_EQ(Player().FreePlaneCount(), 1);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "上报: 除引导外，第一次打开空降补给界面时"));
    EXPECT_TRUE(In<PlaneMoveOutState>());
    EXPECT_FALSE(collider->enabled());
    // The cycle closes: after the flight out the plane is back in the state it started from.
    ASSERT_GE(FramesUntil<PlaneReadyState>(900), 0);
}

TEST_F(PlaneTest, LeavesAfterItsWaitUnlessTheTutorialHoldsIt) {
    StartPlane(0);
    ASSERT_GE(FramesUntil<PlaneIdleState>(600), 0);
    // Called while the plane is idle. The tutorial moves it to z -6, turns off needCheck on its
    // click component and sets the airport's sorting order to 3.
    PlaneControl::I().ShowGuide(true);
    EXPECT_FLOAT_EQ(plane->transform()->localPosition().z, -6.0f);
    EXPECT_FALSE(plane->GetComponent<GameFrame::ModelClick>()->needCheck);
    EXPECT_EQ(airportSprite->sortingOrder, 3);
    // About 5 s, longer than the limit of 240 frames within which the plane must leave once the
    // tutorial lets go.
    Frames(300);
    EXPECT_TRUE(In<PlaneIdleState>());
    PlaneControl::I().ShowGuide(false);
    EXPECT_TRUE(plane->GetComponent<GameFrame::ModelClick>()->needCheck);
    // The limit is loose: the test does not settle whether the wait resumes or starts afresh.
    ASSERT_GE(FramesUntil<PlaneMoveOutState>(240), 0);
}

TEST_F(PlaneTest, EmptyPoolGivesNoRewardAndThePlaneStillLeaves) {
    StartPlane(0);
    // Today's pool of the free source holds nothing.
    ConfigMgr::Instance().rewardDic.clear();
    ASSERT_GE(FramesUntil<PlaneIdleState>(600), 0);
    const engine::BigInteger gold = Player().glods();
    // The pool is emptied after StartPlane has loaded the tables and before this tap, so the draw
    // finds nothing. The tap must still end the idle state, or the plane would stay at the
    // airport.
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::Plane_Click);
    EXPECT_EQ(Player().glods(), gold);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "空降补给: 奖励池[101]没有可发放的奖励"));
    EXPECT_TRUE(In<PlaneMoveOutState>());
}

TEST_F(PlaneTest, LockedModuleRemovesTheMachineAndAFlightKeepsFlyingThroughAnOpening) {
    StartPlane(0);
    ASSERT_GE(FramesUntil<PlaneMoveInState>(10), 0);
    // An opening response during a flight must not restart the cycle, so the same state is
    // expected afterwards.
    OpenModule(Module::ModuleState::Tips);
    PlaneControl::I().Module_OpenResponse(nullptr);
    EXPECT_TRUE(In<PlaneMoveInState>());
    OpenModule(Module::ModuleState::Lock);
    PlaneControl::I().Module_OpenResponse(nullptr);
    // Locking takes the whole machine away, in the middle of a flight too, and puts the plane back
    // at its parking position.
    EXPECT_EQ(PlaneControl::I().fsmState(), nullptr);
    EXPECT_EQ(plane->transform()->localPosition(), PlaneControl::kParkPos);
    // Nothing is asserted after these frames: they show that stepping still works once the machine
    // is gone.
    Frames(5);
}

TEST_F(PlaneTest, SilentSoundStartsNoEngineSound) {
    GameFrame::GlobalData::SetSoundGameVolume(0.0f);
    StartPlane(0);
    ASSERT_GE(FramesUntil<PlaneIdleState>(600), 0);
    // Checked in the idle state because the flight in, which starts the sound at full volume, is
    // over by then.
    EXPECT_FALSE(audio->isPlaying());
}

TEST(PlaneRules, PlayFunctionWindowsAndPresses) {
    // showGuide, early phase, video ready, planePoolP, r -> source
    struct Case {
        bool guide, early, video;
        float p;
        int r;
        PlayFunc func;
    };
    // In the first three rows the tutorial, the early phase or a missing video each lead to the
    // plain Plane source. The other rows compare r with p: r below p gives PlaneAD_B (49 against
    // 50), otherwise PlaneAD_A (50 against 50). The ends are covered too: p 0 gives PlaneAD_A even
    // for r 0, and p 101 gives PlaneAD_B even for r 100.
    for (const Case& c : std::vector<Case>{{true, false, true, 50, 0, PlayFunc::Plane},
                                           {false, true, true, 50, 0, PlayFunc::Plane},
                                           {false, false, false, 50, 0, PlayFunc::Plane},
                                           {false, false, true, 0, 0, PlayFunc::PlaneAD_A},
                                           {false, false, true, 101, 100, PlayFunc::PlaneAD_B},
                                           {false, false, true, 50, 49, PlayFunc::PlaneAD_B},
                                           {false, false, true, 50, 50, PlayFunc::PlaneAD_A}}) {
        // Printing p and r tells which row failed.
        EXPECT_EQ(PlaneIdleState::ChoosePlayFunc(c.guide, c.early, c.video, c.p, c.r), c.func) << c.p << " " << c.r;
    }
    // With 2 no flag is needed. With 3 either the first flag or the other two together are needed;
    // the second alone is refused. With 5 even all three flags do not help.
    EXPECT_TRUE(PlaneIdleState::GuideStartAllowed(2, false, false, false));
    EXPECT_TRUE(PlaneIdleState::GuideStartAllowed(3, true, false, false));
    EXPECT_TRUE(PlaneIdleState::GuideStartAllowed(3, false, true, true));
    EXPECT_FALSE(PlaneIdleState::GuideStartAllowed(3, false, true, false));
    EXPECT_TRUE(PlaneIdleState::GuideStartAllowed(4, true, true, true));
    EXPECT_FALSE(PlaneIdleState::GuideStartAllowed(5, true, true, true));
    // The third flag alone blocks a press; either of the first two overrides it.
    EXPECT_TRUE(PlaneModelClick::PressCounts(false, false, false));
    EXPECT_FALSE(PlaneModelClick::PressCounts(false, false, true));
    EXPECT_TRUE(PlaneModelClick::PressCounts(true, false, true));
    EXPECT_TRUE(PlaneModelClick::PressCounts(false, true, true));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
