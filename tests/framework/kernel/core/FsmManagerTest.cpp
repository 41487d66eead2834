/*
 * Drives state machines made by FsmManager through creation, start, state changes, events, updates
 * and destruction, checking the order of the hooks and the exact error texts. Each hook of the
 * test states appends "Tag:what" to the owner's trace, so a whole lifecycle is compared as one
 * list. State changes and subscriptions go through a state object, while time and destruction go
 * through the manager. Machines made with Make() in one test share the fixture's owner and its two
 * state objects.
 */
#include "framework/kernel/core/FsmManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/framework/kernel/core/KernelTest.h"

namespace FsmTests {

struct Owner {
    // Lives in the owner and not in the machine, so it can still be read after the machine is
    // destroyed.
    std::vector<std::string> trace;
    REFLECT_ROOT(Owner, "FsmTests.Owner")
};
REFLECT_DEFINE(Owner)

class TracedState : public GameFrame::FsmState<Owner> {
public:
    void OnInit(GameFrame::IFsm<Owner>* fsm) override { Trace(fsm, "init"); }
    void OnEnter(GameFrame::IFsm<Owner>* fsm) override { Trace(fsm, "enter"); }
    // The exclamation mark tells a leave caused by the machine's end from one caused by a state
    // change.
    void OnLeave(GameFrame::IFsm<Owner>* fsm, bool shutdown) override { Trace(fsm, shutdown ? "leave!" : "leave"); }
    void OnDestroy(GameFrame::IFsm<Owner>* fsm) override {
        Trace(fsm, "destroy");
        FsmState::OnDestroy(fsm);
    }
    // Supplies the prefix of the trace entries. The using lines below it make the base's members
    // public here, so that tests can call them from outside a state.
    virtual std::string Tag() const = 0;
    using FsmState::ChangeState;
    using FsmState::SubscribeEvent;
    using FsmState::UnsubscribeEvent;

private:
    void Trace(GameFrame::IFsm<Owner>* fsm, const std::string& what) { fsm->Owner()->trace.push_back(Tag() + ":" + what); }
};

class Idle : public TracedState {
public:
    std::string Tag() const override { return "Idle"; }
    REFLECT_ROOT(Idle, "FsmTests.Idle")
};
REFLECT_DEFINE(Idle)
class Fly : public TracedState {
public:
    std::string Tag() const override { return "Fly"; }
    REFLECT_ROOT(Fly, "FsmTests.Fly")
};
REFLECT_DEFINE(Fly)

}  // namespace FsmTests

namespace GameFrame {
namespace {

using FsmTests::Fly;
using FsmTests::Idle;
using FsmTests::Owner;

// GoogleTest builds a new fixture object for each test, so the owner, its trace and both states
// start fresh.
class FsmManagerTest : public testing::KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        manager = GameFrameEntry::GetModule<FsmManager>();
    }
    std::shared_ptr<IFsm<Owner>> Make(const std::string& name = {}) {
        // The order of the list matters: the states are initialised and destroyed in it, as the
        // lifecycle trace shows.
        return manager->CreateFsm<Owner>(name, &owner, {idle, fly});
    }
    std::shared_ptr<FsmManager> manager;
    Owner owner;
    std::shared_ptr<Idle> idle = std::make_shared<Idle>();
    std::shared_ptr<Fly> fly = std::make_shared<Fly>();
};

// Compares the full text of a GameFrameException. ADD_FAILURE records a missing throw and lets the
// caller carry on with its next check; an exception of another type passes through.
void ExpectThrows(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const GameFrameException& ex) {
        EXPECT_EQ(std::string(ex.what()), message);
    }
}

TEST_F(FsmManagerTest, MisuseRaisesTheStatedTexts) {
    // Must stay registered: it occupies the unnamed slot, so the second Make() is refused. None of
    // the refused "n" machines is kept either, so the final count is 2: this one and "single".
    auto fsm = Make();
    auto other = std::make_shared<Idle>();
    ExpectThrows([&] { Make(); }, "Already exist FSM 'FsmTests.Owner'.");
    ExpectThrows([&] { manager->CreateFsm<Owner>("n", nullptr, {idle}); }, "FSM owner is invalid.");
    ExpectThrows([&] { manager->CreateFsm<Owner>("n", &owner, {}); }, "FSM states is invalid.");
    ExpectThrows([&] { manager->CreateFsm<Owner>("n", &owner, {nullptr}); }, "FSM states is invalid.");
    // Two different objects of one class; a machine accepts one state for each type.
    ExpectThrows([&] { manager->CreateFsm<Owner>("n", &owner, {idle, other}); },
                 "FSM 'FsmTests.Owner.n' state 'FsmTests.Idle' is already exist.");
    // These calls rely on the machine not having been started, so there is no current state yet.
    ExpectThrows([&] { fsm->FireEvent(engine::Box(), 1); }, "Current state is invalid.");
    ExpectThrows([&] { idle->ChangeState<Fly>(fsm.get()); }, "Current state is invalid.");
    ExpectThrows([&] { idle->ChangeState<Fly>(nullptr); }, "FSM is invalid.");
    ExpectThrows([&] { fsm->HasData(""); }, "Data name is invalid.");
    ExpectThrows([&] { idle->SubscribeEvent(1, nullptr); }, "Event handler is invalid.");
    ExpectThrows([&] { idle->UnsubscribeEvent(1, nullptr); }, "Event handler is invalid.");
    ExpectThrows([&] { manager->DestroyFsm<Owner>(std::shared_ptr<IFsm<Owner>>()); }, "FSM is invalid.");
    fsm->Start<Idle>();
    ExpectThrows([&] { fsm->Start<Fly>(); }, "FSM is running, can not start again.");
    auto single = manager->CreateFsm<Owner>("single", &owner, {std::make_shared<Idle>()});
    ExpectThrows([&] { single->Start<Fly>(); },
                 "FSM 'FsmTests.Owner.single' can not start state 'FsmTests.Fly' which is not exist.");
    // The refused start above left the machine idle, so starting it with a state it does have
    // still works.
    single->Start<Idle>();
    ExpectThrows([&] { single->GetState<Idle>()->ChangeState<Fly>(single.get()); },
                 "FSM 'FsmTests.Owner.single' can not change state to 'FsmTests.Fly' which is not exist.");
    EXPECT_EQ(manager->Count(), 2);
}

TEST_F(FsmManagerTest, LifecycleRunsTheHooksInOrder) {
    auto fsm = Make();
    fsm->Start<Idle>();
    idle->ChangeState<Fly>(fsm.get());
    // Changing to the state that is already current is a full change: it leaves and enters again.
    fly->ChangeState<Fly>(fsm.get());
    // The current state is left with the shutdown flag first, then both states are destroyed,
    // including Idle, which is not current.
    EXPECT_TRUE(manager->DestroyFsm<Owner>());
    EXPECT_EQ(owner.trace, (std::vector<std::string>{"Idle:init", "Fly:init", "Idle:enter", "Idle:leave", "Fly:enter",
                                                     "Fly:leave", "Fly:enter", "Fly:leave!", "Idle:destroy",
                                                     "Fly:destroy"}));
    // The test's own shared_ptr keeps the machine object alive after the manager has let it go.
    // Its name is free again, so Make() succeeds at the end.
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(manager->HasFsm<Owner>());
    EXPECT_FALSE(manager->DestroyFsm<Owner>());
    EXPECT_NO_THROW(Make());
}

TEST_F(FsmManagerTest, NamedMachinesCoexistAndLookupIsByName) {
    auto unnamed = Make();
    auto named = Make("b");
    EXPECT_EQ(manager->GetFsm<Owner>(), unnamed);
    EXPECT_EQ(manager->GetFsm<Owner>("b"), named);
    EXPECT_EQ(manager->GetFsm<Owner>("c"), nullptr);
}

TEST_F(FsmManagerTest, StateTimeFollowsScaledTimeAndRestartsOnChange) {
    auto fsm = Make();
    fsm->Start<Idle>();
    // The second argument is deliberately far off: 0.5 + 0.25 = 0.75 comes out only if the first,
    // scaled time is the one added up.
    manager->Update(0.5f, 9.0f);
    manager->Update(0.25f, 9.0f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.75f);
    idle->ChangeState<Idle>(fsm.get());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    EXPECT_EQ(fsm->CurrentState(), idle.get());
    EXPECT_EQ(std::dynamic_pointer_cast<FsmBase>(fsm)->CurrentStateName(), "FsmTests.Idle");
}

TEST_F(FsmManagerTest, EventsReachOnlySubscribedHandlers) {
    auto fsm = Make();
    fsm->Start<Idle>();
    std::vector<int> got;
    FsmEventHandler<Owner> handler([&](IFsm<Owner>*, const engine::Box&, const engine::Box& data) {
        // An event fired without data arrives as an empty box, recorded as -1.
        got.push_back(data.IsEmpty() ? -1 : data.Get<int>());
    });
    idle->SubscribeEvent(7, handler);
    fsm->FireEvent(engine::Box(), 7, engine::Box(3));
    fsm->FireEvent(engine::Box(), 7);
    fsm->FireEvent(engine::Box(), 8);
    // Unsubscribing takes the same handler object that was subscribed, which is why it is kept in
    // a variable. Of the four events for 7 and 8, just the first two reach it: 3, then -1.
    idle->UnsubscribeEvent(7, handler);
    fsm->FireEvent(engine::Box(), 7);
    EXPECT_EQ(got, (std::vector<int>{3, -1}));
}

TEST_F(FsmManagerTest, MachineDestroyedDuringThePassIsSkipped) {
    auto first = Make("a");
    auto second = Make("b");
    first->Start<Idle>();
    second->Start<Idle>();
    manager->Update(0.1f, 0.1f);
    // The first update reaches both machines and the second just "a", whose time becomes 0.1 + 0.1
    // = 0.2.
    manager->DestroyFsm<Owner>("b");
    manager->Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(first->CurrentStateTime(), 0.2f);
    manager->Shutdown();
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_TRUE(first->IsDestroyed());
}

}  // namespace
}  // namespace GameFrame
