/*
 * Pins down how object pools hand out, take back and release wrappers, and how the manager
 * creates, finds, updates and destroys those pools. Objects carry a spawn count, a lock, a
 * priority and a last use time, which together decide what a release pass may take and in what
 * order. Passes run from registering, giving back, changed limits or the timer, so many checks
 * follow directly after such a call. The wrappers made by the fixture report to one shared
 * HookLog, whose release list shows order even across pools. Time comes from a wall clock set in
 * SetUp, and the timer advances by the seconds passed to Update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameException.h"
#include "framework/resources/pool/ObjectPoolManager.h"
#include "tests/framework/resources/pool/PoolTestObjects.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using testing::HookLog;
using testing::TestObject;
using Pool = std::shared_ptr<IObjectPool<TestObject>>;

// A proper wrapper type that is not passed to RegisterObjectType here, so creating a pool from its
// run-time type has to fail.
struct Unregistered : ObjectBase {
    using ObjectBase::ObjectBase;
    void ReleaseTarget() override {}
    REFLECT(Unregistered, "GameFrame.Tests.Unregistered", ObjectBase)
};
REFLECT_DEFINE(Unregistered)

struct NotPooled {
    // Reflected without ObjectBase as its base, which gives the type check something to reject.
    REFLECT_ROOT(NotPooled, "GameFrame.Tests.NotPooled")
};
REFLECT_DEFINE(NotPooled)

class ObjectPoolManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed starting time makes the idle ages computed from Now() repeatable.
        SetWallClock(2024, 5, 1, 12);
        hooks_ = std::make_shared<HookLog>();
    }

    // Each wrapper gets a new GameObject of its own as target, so two wrappers with the same name
    // are still different objects.
    std::shared_ptr<TestObject> Make(const std::string& name, int32_t priority = 0, bool locked = false) {
        return std::make_shared<TestObject>(name, engine::GameObject::Create(name), hooks_, locked, priority);
    }
    // Registers an idle object last used `secondsAgo` before now.
    std::shared_ptr<TestObject> AddIdle(const Pool& pool, const std::string& name, double secondsAgo,
                                        int32_t priority = 0) {
        auto obj = Make(name, priority);
        // Set before registering, because Register can itself run a pass that reads this time.
        obj->SetLastUseTime(ObjectBase::Now().AddSeconds(-secondsAgo));
        pool->Register(obj, false);
        return obj;
    }
    static std::vector<std::string> Names(const Pool& pool) {
        std::vector<std::string> names;
        for (const ObjectInfo& info : pool->GetAllObjectInfos()) names.push_back(info.Name());
        return names;
    }
    // Compares the whole message. Another exception type is not caught here and fails the test by
    // itself.
    static void ExpectThrows(const std::function<void()>& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no exception, expected: " << message;
        } catch (const GameFrameException& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }

    // Separate from the engine's module registry, so pools do not carry over between tests and
    // Update has to be called by hand.
    ObjectPoolManager manager_;
    std::shared_ptr<HookLog> hooks_;
};

TEST_F(ObjectPoolManagerTest, ADefaultPoolKeepsEverythingUntilAskedToRelease) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>();
    // A million seconds idle is still far below the default expiry time.
    for (const char* name : {"a", "b", "c"}) AddIdle(pool, name, 1e6);
    manager_.Update(1e6f, 1e6f);
    manager_.Release();
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_TRUE(hooks_->released.empty());
    // The defaults are the largest int32 and the largest float, so neither limit is reached in
    // practice.
    EXPECT_EQ(pool->Capacity(), 2147483647);
    EXPECT_EQ(pool->ExpireTime(), 3.4028235e38f);
    EXPECT_EQ(pool->AutoReleaseInterval(), pool->ExpireTime());
    // Disregards capacity and expiry, and takes the idle objects in the order they were
    // registered.
    pool->ReleaseAllUnused();
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ObjectPoolManagerTest, SurplusGoesByLowestPriorityThenOldestUse) {
    struct Case {
        // Priorities for A, B and C in that order; they were last used 30, 20 and 10 seconds ago.
        std::vector<int32_t> priorities;
        std::vector<std::string> released;
    };
    // In the first case A and B tie at the lowest priority 0, and A goes because 30 seconds idle
    // beats 20. In the third, C goes despite being the most recently used, since priority is
    // compared before age.
    const Case cases[] = {
        {{0, 0, 1}, {"A"}},
        {{1, 0, 0}, {"B"}},
        {{2, 1, 0}, {"C"}},
        {{0, 0, 0}, {"A"}},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(round);
        hooks_->released.clear();
        // The pools of earlier rounds still exist in the manager, so each round needs a new name.
        Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p" + std::to_string(round++));
        AddIdle(pool, "A", 30, c.priorities[0]);
        AddIdle(pool, "B", 20, c.priorities[1]);
        AddIdle(pool, "C", 10, c.priorities[2]);
        // Three objects against a capacity of 2 leave one surplus, and the change releases it at
        // once.
        pool->SetCapacity(2);
        EXPECT_EQ(hooks_->released, c.released);
        EXPECT_EQ(pool->Count(), 2);
    }
}

TEST_F(ObjectPoolManagerTest, ObjectsInUseOrLockedAreNeverReleasedByAPass) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p", 1);
    pool->Register(Make("a"), true);
    pool->Register(Make("b"), true);
    pool->Register(Make("c"), true);
    // Capacity does not block registration: with nothing releasable, the pool simply grows past
    // its limit of 1.
    EXPECT_EQ(pool->Count(), 3);
    EXPECT_EQ(pool->CanReleaseCount(), 0);
    pool->Register(Make("locked", 0, true), false);
    EXPECT_EQ(pool->Count(), 4);
    pool->Register(Make("idle"), false);
    // Five objects against a capacity of 1 make a surplus of four, yet only the idle, unlocked one
    // can go.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"idle"}));
    // Registering an object as in use fires the spawn hook, once for each of a, b and c.
    EXPECT_EQ(hooks_->spawned, 3);
}

TEST_F(ObjectPoolManagerTest, AZeroExpiryReleasesEveryIdleObjectAtEachPass) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p", 100, 0.0f);
    auto a = Make("a");
    pool->Register(a, true);
    pool->Register(Make("b"), false);
    // An idle age of zero already meets an expiry of zero, so b is released within its own
    // registration.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"b"}));
    pool->Unspawn(a->Target());
    // Giving back a runs a pass too, so it cannot be reused from this pool.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(ObjectPoolManagerTest, IdleObjectsExpireBelowCapacityAndTheTimerRunsThePass) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p", 100, 10.0f);
    AddIdle(pool, "old", 10);
    // Idle for exactly the expiry time counts as expired, even with 99 places free.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"old"}));
    AddIdle(pool, "fresh", 0);
    // The clock ages the object and Update advances the pool's timer; they are separate, so both
    // move by the same amount.
    StepSeconds(9.5f);
    manager_.Update(9.5f, 9.5f);
    EXPECT_EQ(pool->Count(), 1);
    StepSeconds(0.5f);
    // 9.5 + 0.5 reaches the interval of 10, and by then the object is 10 seconds old as well.
    manager_.Update(0.5f, 0.5f);
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"old", "fresh"}));
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' auto release start."));
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' auto release complete."));
}

TEST_F(ObjectPoolManagerTest, EveryPassRestartsTheAutoReleaseTimer) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p", 100, 10.0f);
    pool->Update(8, 8);
    // This registration runs a pass, which sets the timer back to zero. Otherwise 8 + 8 would pass
    // the interval of 10 on the next update.
    pool->Register(Make("a"), true);
    pool->Update(8, 8);
    EXPECT_FALSE(log().Contains("auto release start"));
    // Counted from the restart, 8 + 2 reaches 10 and the automatic pass starts.
    pool->Update(2, 2);
    EXPECT_TRUE(log().Contains("auto release start"));
}

TEST_F(ObjectPoolManagerTest, SingleSpawnHandsAnObjectToOneUserAtATime) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    auto a = Make("a");
    pool->Register(a, false);
    // A call without a name does not match the idle object "a".
    EXPECT_FALSE(pool->CanSpawn());
    // Names are case-sensitive, and a miss gives null instead of throwing.
    EXPECT_EQ(pool->Spawn("A"), nullptr);
    EXPECT_EQ(pool->Spawn("a"), a);
    EXPECT_EQ(pool->Spawn("a"), nullptr);
    EXPECT_FALSE(pool->CanSpawn("a"));
    pool->Unspawn(a);
    EXPECT_TRUE(pool->CanSpawn("a"));
    // The failed attempts fire no hook, so the one successful spawn is all that counts.
    EXPECT_EQ(hooks_->spawned, 1);
    EXPECT_EQ(hooks_->unspawned, 1);
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' spawn 'a'."));
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' unspawn 'a'."));
}

TEST_F(ObjectPoolManagerTest, MultiSpawnHandsTheFirstObjectToEveryCaller) {
    Pool pool = manager_.CreateMultiSpawnObjectPool<TestObject>("p");
    auto a = Make("a");
    pool->Register(a, false);
    // A second object of the same name shows that spawning stays with the first one registered,
    // even while that one is in use.
    pool->Register(Make("a"), false);
    EXPECT_EQ(pool->Spawn("a"), a);
    EXPECT_EQ(pool->Spawn("a"), a);
    const std::vector<ObjectInfo> infos = pool->GetAllObjectInfos();
    EXPECT_EQ(infos[0].SpawnCount(), 2);
    EXPECT_TRUE(infos[0].IsInUse());
    EXPECT_FALSE(infos[1].IsInUse());
}

TEST_F(ObjectPoolManagerTest, UnspawnFindsTheWrapperItselfNotAnEqualHashCode) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    auto first = Make("a");
    auto second = Make("a");
    // With equal hash codes, a lookup by hash would reach the first wrapper instead of the second.
    first->SetHashCode(7);
    second->SetHashCode(7);
    pool->Register(first, true);
    pool->Register(second, true);
    pool->Unspawn(second);
    const std::vector<ObjectInfo> infos = pool->GetAllObjectInfos();
    EXPECT_EQ(infos[0].SpawnCount(), 1);
    EXPECT_EQ(infos[1].SpawnCount(), 0);
    // Sharing a name with pooled objects is not enough to be found.
    auto stranger = Make("a");
    ExpectThrows([&] { pool->Unspawn(stranger); },
                 "Can not find target in object pool 'GameFrame.Tests.TestObject.p'.");
}

TEST_F(ObjectPoolManagerTest, GivingBackAnIdleObjectIsRefusedSoCountsStayAtZero) {
    Pool pool = manager_.CreateMultiSpawnObjectPool<TestObject>("p");
    auto a = Make("a");
    pool->Register(a, false);
    // Both the target and the wrapper form are tried, hence the two log messages below.
    pool->Unspawn(a->Target());
    pool->Unspawn(a);
    EXPECT_EQ(pool->GetAllObjectInfos()[0].SpawnCount(), 0);
    // A refused return must not fire the unspawn hook.
    EXPECT_EQ(hooks_->unspawned, 0);
    EXPECT_EQ(log().CountContaining("unspawn 'a' which is not in use."), 2);
    pool->Spawn("a");
    // Had the two returns been counted, the spawn would have moved the count from -2 to -1 instead
    // of from 0 to 1.
    EXPECT_EQ(pool->GetAllObjectInfos()[0].SpawnCount(), 1);
    EXPECT_FALSE(pool->CanSpawn("b"));
}

TEST_F(ObjectPoolManagerTest, UnspawnByTargetIgnoresAnEmptyPoolOnly) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    engine::Ref<engine::Object> outsider = engine::GameObject::Create("x");
    // While the pool is empty this is ignored; the same outsider throws once any object is
    // registered.
    pool->Unspawn(outsider);
    pool->Register(Make("a"), true);
    ExpectThrows([&] { pool->Unspawn(outsider); },
                 "Can not find target in object pool 'GameFrame.Tests.TestObject.p'.");
}

TEST_F(ObjectPoolManagerTest, CapacityAndExpiryChangesRunAPassOnlyWhenTheyChange) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p", 1);
    auto a = Make("a");
    pool->Register(a, false);
    // The lock protects a, so the surplus caused by the next registration has to be taken from b.
    pool->SetLocked(a, true);
    pool->Register(Make("b"), false);
    ASSERT_EQ(hooks_->released, (std::vector<std::string>{"b"}));
    // Locked from the start, so the pool may stay at two objects with a capacity of 1.
    pool->Register(Make("c", 0, true), false);
    // Unlocking makes a releasable but runs no pass.
    pool->SetLocked(a->Target(), false);
    // The capacity is already 1, so setting it again does nothing, and the surplus object stays.
    pool->SetCapacity(1);
    EXPECT_EQ(pool->Count(), 2);
    pool->SetExpireTime(pool->ExpireTime());
    EXPECT_EQ(pool->Count(), 2);
    // A real change runs the pass. Two objects are surplus, but c is still locked, so only a goes.
    pool->SetCapacity(0);
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' set locked 'a' to 'False."));
}

TEST_F(ObjectPoolManagerTest, PrioritiesCanBeSetByWrapperOrTarget) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    auto a = AddIdle(pool, "a", 20);
    auto b = AddIdle(pool, "b", 10);
    // By age alone a would go first, being idle for 20 seconds against 10. The priorities 5 and 3
    // turn that round.
    pool->SetPriority(a, 5);
    pool->SetPriority(b->Target(), 3);
    EXPECT_EQ(a->Priority(), 5);
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' set priority 'b' to '3."));
    // Asks for a single object even though the pool is far below its capacity.
    pool->Release(1);
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"b"}));
}

TEST_F(ObjectPoolManagerTest, ReleaseAllUnusedLeavesLockedAndInUseObjects) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    pool->Register(Make("used"), true);
    pool->Register(Make("idle1"), false);
    pool->Register(Make("locked", 0, true), false);
    pool->Register(Make("idle2"), false);
    pool->ReleaseAllUnused();
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"idle1", "idle2"}));
    // The survivors keep their order of registration.
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"used", "locked"}));
    EXPECT_TRUE(log().Contains("Object pool 'GameFrame.Tests.TestObject.p' release 'idle1'."));
}

TEST_F(ObjectPoolManagerTest, ACustomFilterChoosesWhatGoesAndInWhatOrder) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    AddIdle(pool, "a", 3);
    AddIdle(pool, "b", 2);
    pool->Register(Make("used"), true);
    int seenCount = -1;
    size_t seenCandidates = 0;
    // The filter sees just the two idle objects, not the one in use, and the count arrives as
    // asked for: 5, not cut down to 2.
    pool->Release(
        5, [&](std::list<std::shared_ptr<TestObject>>& candidates, int32_t count, engine::cs::DateTime) {
            seenCount = count;
            seenCandidates = candidates.size();
            // Returning the candidates back to front shows that the pool releases in the order of
            // the returned list.
            return std::list<std::shared_ptr<TestObject>>{candidates.back(), candidates.front()};
        });
    EXPECT_EQ(seenCount, 5);
    EXPECT_EQ(seenCandidates, 2u);
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"b", "a"}));
}

TEST_F(ObjectPoolManagerTest, MisuseThrowsTheCheckMessage) {
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    // The one object registered, so that lookups in the cases below meet a pool that is not empty.
    auto a = Make("a");
    pool->Register(a, false);
    auto stranger = Make("s");
    using Filter = ReleaseObjectFilterCallback<TestObject>;
    // Pairs a wrong call with the exact message it must throw. The calls run later in the loop, so
    // the locals they capture have to stay in scope.
    struct Case {
        const char* message;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Object is invalid.", [&] { pool->Register(nullptr, false); }},
        {"Object is invalid.", [&] { pool->Unspawn(std::shared_ptr<TestObject>()); }},
        {"Object is invalid.", [&] { pool->SetLocked(std::shared_ptr<TestObject>(), true); }},
        {"Object is invalid.", [&] { pool->SetPriority(std::shared_ptr<TestObject>(), 1); }},
        {"Target is invalid.", [&] { pool->Unspawn(engine::Ref<engine::Object>()); }},
        {"Target is invalid.", [&] { pool->SetLocked(engine::Ref<engine::Object>(), true); }},
        {"Target is invalid.", [&] { pool->SetPriority(engine::Ref<engine::Object>(), 1); }},
        {"Can not find target in object pool 'GameFrame.Tests.TestObject.p'.",
         [&] { pool->SetLocked(stranger, true); }},
        {"Can not find target in object pool 'GameFrame.Tests.TestObject.p'.",
         [&] { pool->SetPriority(stranger, 1); }},
        {"Release object filter callback is invalid.", [&] { pool->Release(Filter()); }},
        {"Can not release null object.",
         [&] {
             // The filter's result is checked as well: a null entry is refused.
             pool->Release([](auto&, int32_t, engine::cs::DateTime) {
                 return std::list<std::shared_ptr<TestObject>>{nullptr};
             });
         }},
        {"Can not release object which is not found.",
         [&] {
             // A valid wrapper that does not belong to this pool is refused too, so a filter can
             // only pick from the pool's own objects.
             pool->Release([&](auto&, int32_t, engine::cs::DateTime) {
                 return std::list<std::shared_ptr<TestObject>>{stranger};
             });
         }},
        {"Capacity is invalid.", [&] { pool->SetCapacity(-1); }},
        {"ExpireTime is invalid.", [&] { pool->SetExpireTime(-0.5f); }},
        {"Capacity is invalid.", [&] { manager_.CreateSingleSpawnObjectPool<TestObject>("neg", -1); }},
        {"ExpireTime is invalid.", [&] { manager_.CreateMultiSpawnObjectPool<TestObject>("neg", -1.0f); }},
        {"Already exist object pool 'GameFrame.Tests.TestObject.p'.",
         [&] { manager_.CreateMultiSpawnObjectPool<TestObject>("p"); }},
        {"Object type is invalid.", [&] { manager_.CreateSingleSpawnObjectPool(nullptr); }},
        {"Object type 'GameFrame.Tests.NotPooled' is invalid.",
         [&] { manager_.HasObjectPool(&engine::TypeOf<NotPooled>()); }},
        {"Object type 'GameFrame.Tests.Unregistered' is invalid.",
         [&] { manager_.CreateSingleSpawnObjectPool(&engine::TypeOf<Unregistered>()); }},
        {"Object pool is invalid.", [&] { manager_.DestroyObjectPool(ObjectPoolManager::PoolPtr()); }},
        {"Target 'x' is invalid.", [&] { TestObject("x", engine::Ref<engine::Object>(), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectThrows(c.call, c.message);
    }
    // None of the failed calls may leave a trace: the manager still has one pool, and that pool
    // one object.
    EXPECT_EQ(manager_.Count(), 1);
    EXPECT_EQ(pool->Count(), 1);
}

TEST_F(ObjectPoolManagerTest, PoolsAreKeyedByWrapperTypeAndName) {
    // The same wrapper type may have several pools, as long as their names differ.
    Pool unnamed = manager_.CreateSingleSpawnObjectPool<TestObject>();
    Pool named = manager_.CreateMultiSpawnObjectPool<TestObject>("coins", 10, 5.0f, 3);
    EXPECT_EQ(manager_.Count(), 2);
    EXPECT_TRUE(manager_.HasObjectPool<TestObject>());
    EXPECT_TRUE(manager_.HasObjectPool<TestObject>("coins"));
    EXPECT_FALSE(manager_.HasObjectPool<TestObject>("gems"));
    EXPECT_EQ(manager_.GetObjectPool<TestObject>("coins"), named);
    // An empty name and no name lead to the same pool, and the run-time type finds what the
    // template form created.
    EXPECT_EQ(manager_.GetObjectPool(&engine::TypeOf<TestObject>(), ""), unnamed);
    // A pool that does not exist is reported as null, not by an exception.
    EXPECT_EQ(manager_.GetObjectPool<TestObject>("gems"), nullptr);
    EXPECT_EQ(named->Name(), "coins");
    EXPECT_EQ(named->ObjectType().FullName(), "GameFrame.Tests.TestObject");
    EXPECT_EQ(named->Capacity(), 10);
    EXPECT_EQ(named->Priority(), 3);
    EXPECT_TRUE(named->AllowMultiSpawn());
}

TEST_F(ObjectPoolManagerTest, RunTimeTypedFormsMakeTheSameTypedPool) {
    // Creation by run-time type needs the wrapper type to be registered first.
    ObjectPoolManager::RegisterObjectType<TestObject>();
    ObjectPoolManager::PoolPtr pool =
        manager_.CreateMultiSpawnObjectPool(&engine::TypeOf<TestObject>(), "rt", 4, 2);
    Pool typed = manager_.GetObjectPool<TestObject>("rt");
    ASSERT_NE(typed, nullptr);
    // The two forms return different pointer types, so the base pointer is cast before the
    // addresses are compared.
    EXPECT_EQ(typed.get(), dynamic_cast<IObjectPool<TestObject>*>(pool.get()));
    EXPECT_TRUE(typed->AllowMultiSpawn());
    EXPECT_EQ(typed->Capacity(), 4);
    EXPECT_EQ(typed->Priority(), 2);
    EXPECT_TRUE(manager_.HasObjectPool(&engine::TypeOf<TestObject>(), "rt"));
    // ObjectBase itself is accepted although this test does not register it.
    EXPECT_NE(manager_.CreateSingleSpawnObjectPool(&engine::TypeOf<ObjectBase>()), nullptr);
}

TEST_F(ObjectPoolManagerTest, DestroyingAPoolReleasesEverythingInIt) {
    // Destroying an unknown pool returns false and does not throw.
    EXPECT_FALSE(manager_.DestroyObjectPool<TestObject>("none"));
    Pool pool = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    pool->Register(Make("used"), true);
    pool->Register(Make("idle"), false);
    EXPECT_TRUE(manager_.DestroyObjectPool<TestObject>("p"));
    // Destruction takes objects in use as well, unlike a release pass.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"used", "idle"}));
    EXPECT_FALSE(manager_.DestroyObjectPool<TestObject>("p"));
    // The name is free again once its pool has been destroyed.
    Pool again = manager_.CreateSingleSpawnObjectPool<TestObject>("p");
    EXPECT_TRUE(manager_.DestroyObjectPool(ObjectPoolManager::PoolPtr(again)));
    EXPECT_EQ(manager_.Count(), 0);
}

TEST_F(ObjectPoolManagerTest, ManagerPassesVisitPoolsFromLowestPriority) {
    for (auto [name, priority] : {std::pair{"five", 5}, std::pair{"minus", -1}, std::pair{"two", 2}}) {
        // The capacity is written out only to reach the priority argument behind it. Each pool
        // holds one object named after itself, so the release log shows the order in which the
        // pools were visited.
        AddIdle(manager_.CreateSingleSpawnObjectPool<TestObject>(name, 2147483647, priority), name, 1);
    }
    std::vector<std::string> sorted;
    for (const auto& pool : manager_.GetAllObjectPools(true)) sorted.push_back(pool->Name());
    // Sorting goes by ascending priority: -1, 2, 5.
    EXPECT_EQ(sorted, (std::vector<std::string>{"minus", "two", "five"}));
    std::vector<std::string> unsorted;
    for (const auto& pool : manager_.GetAllObjectPools()) unsorted.push_back(pool->Name());
    // Without sorting the pools come in the order of creation, which for these names is also
    // alphabetical.
    EXPECT_EQ(unsorted, (std::vector<std::string>{"five", "minus", "two"}));
    manager_.ReleaseAllUnused();
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"minus", "two", "five"}));
}

TEST_F(ObjectPoolManagerTest, TheModuleInitialisesAndShutsEveryPoolDown) {
    int completed = 0;
    // Set before Init, which is what calls it.
    manager_.initCompleted = engine::Action<>([&] { ++completed; });
    manager_.Init();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log().Contains("初始化ObjectPoolManager完成"));
    EXPECT_EQ(manager_.Priority(), 70);
    manager_.CreateSingleSpawnObjectPool<TestObject>("a")->Register(Make("x"), true);
    manager_.CreateSingleSpawnObjectPool<TestObject>("b")->Register(Make("y"), false);
    manager_.Shutdown();
    // Shutdown releases the object in use in pool "a" as well as the idle one in "b", then drops
    // both pools.
    EXPECT_EQ(hooks_->released, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(manager_.Count(), 0);
    EXPECT_FALSE(manager_.isInitialized);
}

TEST_F(ObjectPoolManagerTest, AWrapperTakesItsHashCodeFromItsTarget) {
    auto go = engine::GameObject::Create("t");
    // Built directly, without a pool, to look at what the constructor sets.
    TestObject obj("t", go, hooks_);
    EXPECT_EQ(obj.HashCode(), go->GetInstanceID());
    // The hash code is only a starting value taken from the target and can be replaced.
    obj.SetHashCode(99);
    EXPECT_EQ(obj.HashCode(), 99);
    // Exact equality holds because the wall clock does not advance between construction and this
    // check.
    EXPECT_EQ(obj.LastUseTime(), ObjectBase::Now());
    EXPECT_FALSE(obj.Locked());
}

}  // namespace
}  // namespace GameFrame
