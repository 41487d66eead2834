/*
 * Checks the per-frame manager through its three lists of handles (normal, forced and fixed),
 * which draw their ids from one counter. A Counter appends its name to a vector on each tick, so
 * both the order and the number of runs can be read from it. Handles are rebuilt from the same
 * object and method when one is to be removed, which relies on equality. Removals wait for a
 * frame, so the tests step frames before they count what is left.
 */
#include "framework/kernel/core/UpdateManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/framework/kernel/core/KernelTest.h"

namespace GameFrame {
namespace {

struct Counter {
    // Not owned: it points at the fixture's vector, which outlives the counters of a test body.
    std::vector<std::string>* out;
    std::string name;
    void Tick() { out->push_back(name); }
};

class UpdateManagerTest : public testing::KernelTest {
protected:
    UpdateManager::UpdateHandle Handle(Counter& c) { return UpdateManager::UpdateHandle(&c, &Counter::Tick); }
    std::vector<std::string> ran;
};

TEST_F(UpdateManagerTest, IdsCountFromOneAcrossTheThreeLists) {
    Counter a{&ran, "a"};
    // The same handle may sit in all three lists at once; each entry has its own id.
    EXPECT_EQ(UpdateManager::AddHandle(Handle(a)), 1);
    EXPECT_EQ(UpdateManager::AddForceHandle(Handle(a)), 2);
    EXPECT_EQ(UpdateManager::AddFixedHandle(Handle(a)), 3);
    EXPECT_EQ(UpdateManager::Instance()->TimePreFrame(), 16);
    EXPECT_TRUE(engine::GameObject::Find("UpdateManager"));
}

TEST_F(UpdateManagerTest, ForcedHandlesRunBeforeNormalOnes) {
    Counter n{&ran, "normal"}, f{&ran, "forced"};
    // Added in the opposite order to the expected one, so the result comes from the lists and not
    // from the order of adding.
    UpdateManager::AddHandle(Handle(n));
    UpdateManager::AddForceHandle(Handle(f));
    StepFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"forced", "normal"}));
}

TEST_F(UpdateManagerTest, SelfRemovalTakesEffectNextFrame) {
    UpdateManager::UpdateHandle self;
    int runs = 0;
    self = UpdateManager::UpdateHandle([&] {
        ++runs;
        // Asks twice for the same removal. The second request must not take another entry with it,
        // which the counts below would show.
        UpdateManager::RemoveHandle(self);
        UpdateManager::RemoveHandle(self);
    });
    Counter later{&ran, "later"};
    UpdateManager::AddHandle(self);
    UpdateManager::AddHandle(Handle(later));
    StepFrames(1);
    EXPECT_EQ(runs, 1);
    // The removal does not disturb the running pass: "later" has 1 run after the first frame and 3
    // after two more.
    EXPECT_EQ(ran.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(UpdateManager::Instance()->IndexDict().size(), 1u);
}

TEST_F(UpdateManagerTest, HandleAddedTwiceAndRemovedOnceKeepsRunningOnce) {
    Counter a{&ran, "a"};
    UpdateManager::AddHandle(Handle(a));
    UpdateManager::AddHandle(Handle(a));
    UpdateManager::RemoveHandle(Handle(a));
    StepFrames(1);
    // The removal is settled before the handles run, so this frame gives 1 run and not 2.
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_EQ(UpdateManager::Instance()->IndexDict().size(), 1u);
}

TEST_F(UpdateManagerTest, RemovalByIdRemovesThatIdsEntry) {
    Counter a{&ran, "a"};
    int first = UpdateManager::AddHandle(Handle(a));
    int forced = UpdateManager::AddForceHandle(Handle(a));
    UpdateManager::AddUpdateData(forced, "tick", "a");
    // Both entries hold an equal handle, so the id decides which one goes. Its index entry and its
    // update data go with it.
    UpdateManager::RemoveHandleById(forced);
    StepFrames(1);
    auto manager = UpdateManager::Instance();
    EXPECT_EQ(manager->ForceHandleCount(), 0u);
    EXPECT_EQ(manager->HandleCount(), 1u);
    EXPECT_EQ(manager->IndexDict().count(first), 1u);
    EXPECT_EQ(manager->IndexDict().count(forced), 0u);
    EXPECT_TRUE(manager->UpdateDatas().empty());
}

TEST_F(UpdateManagerTest, FixedHandleLeavesByHandleOrIdAndOtherListsStay) {
    Counter a{&ran, "a"}, b{&ran, "b"};
    struct Case {
        const char* name;
        bool byId;
    };
    for (const Case& c : {Case{"by handle", false}, Case{"by id", true}}) {
        SCOPED_TRACE(c.name);
        int id = UpdateManager::AddFixedHandle(Handle(a));
        UpdateManager::AddFixedHandle(Handle(b));
        UpdateManager::AddHandle(Handle(b));
        if (c.byId) {
            UpdateManager::RemoveHandleById(id);
        } else {
            UpdateManager::RemoveHandle(Handle(a));
        }
        StepFrames(1);
        auto manager = UpdateManager::Instance();
        EXPECT_EQ(manager->FixedHandleCount(), 1u);
        EXPECT_EQ(manager->HandleCount(), 1u);
        // One removal by handle clears b from the fixed and the normal list. A normal entry left
        // over would make HandleCount 2 in the second round, which uses the same manager.
        UpdateManager::RemoveHandle(Handle(b));
        StepFrames(1);
        EXPECT_EQ(manager->FixedHandleCount(), 0u);
    }
}

TEST_F(UpdateManagerTest, PauseStopsRunsAndHoldsRemovals) {
    Counter a{&ran, "a"};
    int id = UpdateManager::AddHandle(Handle(a));
    // Paused before the removal is asked for, so two frames neither run the handle nor apply the
    // removal. The first frame after the pause applies it.
    UpdateManager::Instance()->isPause = true;
    UpdateManager::RemoveHandleById(id);
    StepFrames(2);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(UpdateManager::Instance()->HandleCount(), 1u);
    UpdateManager::Instance()->isPause = false;
    StepFrames(1);
    EXPECT_EQ(UpdateManager::Instance()->HandleCount(), 0u);
}

TEST_F(UpdateManagerTest, ThrowingHandleEndsThePassOnlyForThatFrame) {
    int runs = 0;
    UpdateManager::AddHandle(UpdateManager::UpdateHandle([&] {
        ++runs;
        throw std::runtime_error("boom");
    }));
    Counter after{&ran, "after"};
    UpdateManager::AddHandle(Handle(after));
    StepFrames(2);
    // The exception ends the pass but leaves the handle registered, so it runs in both frames. The
    // second handle stands behind it and is reached in neither.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(UpdateManagerTest, DuplicateUpdateDataKeepsTheFirst) {
    // No handle has id 5 here: update data is stored by id without asking for a handle. The second
    // add is logged and dropped.
    UpdateManager::AddUpdateData(5, "first", "h");
    UpdateManager::AddUpdateData(5, "second", "h");
    EXPECT_EQ(UpdateManager::Instance()->UpdateDatas().at(5).actionName, "first");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "重复添加：5"));
}

TEST_F(UpdateManagerTest, ADestroyedManagerIsReplacedByAFreshOne) {
    Counter a{&ran, "a"};
    UpdateManager::AddHandle(Handle(a));
    auto old = UpdateManager::Instance();
    engine::Object::DestroyImmediate(old->gameObject());
    // The id starts again at 1, so the counter belongs to the manager object and goes with it.
    EXPECT_EQ(UpdateManager::AddHandle(Handle(a)), 1);
    EXPECT_NE(UpdateManager::Instance().get(), old.get());
}

}  // namespace
}  // namespace GameFrame
