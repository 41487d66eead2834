/*
 * Covers the procedure manager, which turns a set of procedures into the states of one state
 * machine. Preload moves on to Play in its first update, so a single frame is enough to see a
 * change of state. A manager accepts one registration, and after a shutdown the next visit gets a
 * new manager.
 */
#include "framework/kernel/core/ProcedureManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/framework/kernel/core/KernelTest.h"

namespace ProcTests {

class Preload : public GameFrame::ProcedureBase {
public:
    // Play is declared below its use, which works because a member function's body is compiled as
    // if it stood after the whole class.
    void OnUpdate(GameFrame::ProcedureOwner* fsm, float, float) override { ChangeState<Play>(fsm); }
    class Play;
    REFLECT_ROOT(Preload, "ProcTests.Preload")
};
REFLECT_DEFINE(Preload)
class Preload::Play : public GameFrame::ProcedureBase {
public:
    REFLECT_ROOT(Play, "ProcTests.Preload+Play")
};
REFLECT_DEFINE(Preload::Play)
class Exit : public GameFrame::ProcedureBase {
public:
    REFLECT_ROOT(Exit, "ProcTests.Exit")
};
REFLECT_DEFINE(Exit)

}  // namespace ProcTests

namespace GameFrame {
namespace {

class ProcedureManagerTest : public testing::KernelTest {};

TEST_F(ProcedureManagerTest, UseBeforeRegisterFails) {
    auto pm = GameFrameEntry::GetModule<ProcedureManager>();
    try {
        pm->CurrentProcedure();
        FAIL();
    } catch (const GameFrameException& ex) {
        EXPECT_STREQ(ex.what(), "You must initialize procedure first.");
    }
}

TEST_F(ProcedureManagerTest, RunsThroughTheStateMachineManager) {
    auto pm = GameFrameEntry::GetModule<ProcedureManager>();
    GameFrameEntry::GetModule<FsmManager>();
    pm->Register({std::make_shared<ProcTests::Preload>(), std::make_shared<ProcTests::Preload::Play>()});
    // Registering starts nothing, so there is no current procedure yet. A type outside the
    // registered set gives null and does not throw.
    EXPECT_EQ(pm->CurrentProcedure(), nullptr);
    EXPECT_EQ(pm->GetProcedure<ProcTests::Exit>(), nullptr);
    EXPECT_TRUE(pm->HasProcedure<ProcTests::Preload::Play>());
    pm->StartProcedure<ProcTests::Preload>();
    GameFrameEntry::Start();
    GameFrameEntry::Update(0.1f, 0.1f);
    // StartProcedure entered Preload, and its OnUpdate in this one frame changed the state to
    // Play.
    EXPECT_EQ(pm->CurrentProcedure(), pm->GetProcedure<ProcTests::Preload::Play>());
    try {
        // Fails even with a different procedure, since the machine's name does not depend on the
        // set and is already taken.
        pm->Register({std::make_shared<ProcTests::Exit>()});
        FAIL();
    } catch (const GameFrameException& ex) {
        EXPECT_STREQ(ex.what(), "Already exist FSM 'GameFrame.IProcedureManager'.");
    }
}

TEST_F(ProcedureManagerTest, NextVisitRegistersAgainOnAFreshManager) {
    auto pm = GameFrameEntry::GetModule<ProcedureManager>();
    pm->Register({std::make_shared<ProcTests::Preload>()});
    pm->StartProcedure<ProcTests::Preload>();
    GameFrameEntry::Shutdown();
    auto next = GameFrameEntry::GetModule<ProcedureManager>();
    EXPECT_NE(next, pm);
    // The old machine went with the shutdown; otherwise the name clash of the test above would
    // appear here.
    EXPECT_NO_THROW(next->Register({std::make_shared<ProcTests::Preload>()}));
}

}  // namespace
}  // namespace GameFrame
