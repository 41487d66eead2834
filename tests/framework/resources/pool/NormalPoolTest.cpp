/*
 * Runs a prefab pool inside a started game: copies are loaded on a miss, parked under a root
 * object when given back, and reused on a hit. Spawning has a callback form and an awaitable form,
 * and the two differ when a load fails. Each NormalPool has to create its object pool before use,
 * and that pool lives in the shared ObjectPoolManager, so names must be unique across instances.
 * Expiry needs both the clock and the manager's update to advance.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/kernel/core/GameFrameException.h"
#include "framework/resources/pool/NormalPool.h"
#include "framework/resources/pool/ObjectPoolManager.h"
#include "tests/framework/resources/assets/AssetsTest.h"

namespace GameFrame {
namespace {

using engine::GameObject;
using engine::Ref;

class NormalPoolTest : public testing::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The prefabs have to be written before packing, and packed before the game starts, for
        // the spawns to find them.
        WriteGame("Prefabs/Coin.prefab", R"({"name":"Coin","children":[{"name":"shine"}]})");
        WriteGame("Prefabs/Gem.prefab", R"({"name":"Gem"})");
        Pack();
        StartGame();
        root_ = GameObject::Create("PoolRoot");
        world_ = GameObject::Create("World");
    }

    // The callback form, run until it answers.
    Ref<GameObject> SpawnNow(NormalPool& pool, const std::string& name) {
        Ref<GameObject> got;
        pool.Spawn(name, [&](Ref<GameObject> go) { got = go; });
        // If no answer comes, the expectation fails and an empty Ref is returned, so callers may
        // still need to check it.
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(got); }));
        return got;
    }

    // Looks at the root objects of the active scene only, so a copy parented under another object
    // is not counted.
    static int CountNamed(const std::string& name) {
        int count = 0;
        for (const Ref<GameObject>& go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (go && go->name() == name) ++count;
        }
        return count;
    }

    Ref<GameObject> root_;
    Ref<GameObject> world_;
};

TEST_F(NormalPoolTest, AMissLoadsANewCopyRegisteredInUse) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 100, 1800.0f, root_->transform());
    EXPECT_EQ(pool.Pool()->Capacity(), 100);
    EXPECT_EQ(pool.Pool()->ExpireTime(), 1800.0f);
    // The release interval is taken from the expiry time given at creation.
    EXPECT_EQ(pool.Pool()->AutoReleaseInterval(), 1800.0f);
    EXPECT_FALSE(pool.Pool()->AllowMultiSpawn());
    Ref<GameObject> coin = SpawnNow(pool, "Prefabs/Coin");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->activeSelf());
    const std::vector<ObjectInfo> infos = pool.Pool()->GetAllObjectInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Name(), "Prefabs/Coin");
    EXPECT_TRUE(infos[0].IsInUse());
}

TEST_F(NormalPoolTest, AGivenBackObjectWaitsUnderTheRootAndComesBackWhereItWas) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 100, 1800.0f, root_->transform());
    Ref<GameObject> coin = SpawnNow(pool, "Prefabs/Coin");
    // Moving the coin under World makes its own parent differ from the pool root, so both the
    // parking and the return can be seen.
    coin->transform()->SetParent(world_->transform());
    pool.UnSpawn(coin);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->parent(), root_->transform());
    Ref<GameObject> again;
    pool.Spawn("Prefabs/Coin", [&](Ref<GameObject> go) { again = go; });
    // No frame runs between the call and this check, so a hit has to answer inside Spawn itself.
    EXPECT_EQ(again, coin);
    EXPECT_TRUE(coin->activeSelf());
    EXPECT_EQ(coin->transform()->parent(), world_->transform());
    EXPECT_EQ(pool.Pool()->Count(), 1);
}

TEST_F(NormalPoolTest, TheAwaitableFormPoolsTheSameWay) {
    NormalPool pool;
    pool.CreateObjectPool("gems", 10, 60.0f, root_->transform());
    Ref<GameObject> gem = Await(pool.Spawn(std::string("Prefabs/Gem")));
    ASSERT_TRUE(gem);
    pool.UnSpawn(gem);
    engine::Task<Ref<GameObject>> second = pool.Spawn(std::string("Prefabs/Gem"));
    // A hit gives a task that is already complete, with no frame needed.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), gem);
    // A failed load still completes the task, with an empty Ref, and registers nothing.
    EXPECT_FALSE(Await(pool.Spawn(std::string("Prefabs/Nothing"))));
    EXPECT_EQ(pool.Pool()->Count(), 1);
}

TEST_F(NormalPoolTest, AFailedLoadNeverCallsBack) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 10, 60.0f, root_->transform());
    int calls = 0;
    pool.Spawn("Prefabs/Nothing", [&](Ref<GameObject>) { ++calls; });
    // The frames give the load time to fail; the callback form then stays silent, so a caller
    // cannot wait on it.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(pool.Pool()->Count(), 0);
}

TEST_F(NormalPoolTest, IdleObjectsBeyondCapacityOrPastExpiryAreDestroyed) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 1, 1800.0f, root_->transform());
    auto manager = GameFrameEntry::GetModule<ObjectPoolManager>();
    Ref<GameObject> first = SpawnNow(pool, "Prefabs/Coin");
    // The first coin is still in use, so this is another miss. Two copies in use may exceed the
    // capacity of 1.
    Ref<GameObject> second = SpawnNow(pool, "Prefabs/Coin");
    pool.UnSpawn(first);
    // The gap makes the first coin the older one. With two copies against a capacity of 1, one is
    // surplus, and it is the one given back first.
    StepSeconds(1);
    pool.UnSpawn(second);
    StepFrames(1);
    // A Ref tests false once its object has been destroyed, which is why a frame is stepped
    // beforehand.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    StepSeconds(1800);
    // The clock makes the coin old enough, while this call drives the release timer up to its 1800
    // second interval.
    manager->Update(1800, 1800);
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(pool.Pool()->Count(), 0);
}

TEST_F(NormalPoolTest, GivingBackAStrangerOrReusingANameThrows) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 10, 60.0f, root_->transform());
    // An empty pool ignores an unknown object; once something is registered, the same call throws.
    pool.UnSpawn(world_);
    SpawnNow(pool, "Prefabs/Coin");
    try {
        pool.UnSpawn(world_);
        ADD_FAILURE();
    } catch (const GameFrameException& e) {
        EXPECT_STREQ(e.what(), "Can not find target in object pool 'GameFrame.PooledSceneObject.coins'.");
    }
    NormalPool twin;
    // The first pool still holds the name "coins" in the shared manager, so a second NormalPool
    // cannot take it.
    EXPECT_THROW(twin.CreateObjectPool("coins", 10, 60.0f, {}), GameFrameException);
}

TEST_F(NormalPoolTest, DestroyingThePoolDestroysItsObjectsAndRoot) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 10, 60.0f, root_->transform());
    Ref<GameObject> used = SpawnNow(pool, "Prefabs/Coin");
    Ref<GameObject> idle = SpawnNow(pool, "Prefabs/Coin");
    pool.UnSpawn(idle);
    // Copies still in use are destroyed along with the idle ones, and so is the root object passed
    // in at creation.
    pool.DestroyObjectPool();
    StepFrames(1);
    EXPECT_FALSE(used);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(root_);
    EXPECT_FALSE(GameFrameEntry::GetModule<ObjectPoolManager>()->HasObjectPool<PooledSceneObject>("coins"));
}

TEST_F(NormalPoolTest, ACopyThatArrivesAfterThePoolWentIsDestroyed) {
    NormalPool pool;
    pool.CreateObjectPool("coins", 10, 60.0f, root_->transform());
    int calls = 0;
    pool.Spawn("Prefabs/Coin", [&](Ref<GameObject>) { ++calls; });
    // No frame has run since the spawn, so the copy arrives when its pool is already gone.
    pool.DestroyObjectPool();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountNamed("Coin(Clone)"), 0);
    NormalPool other;
    other.CreateObjectPool("others", 10, 60.0f, {});
    SpawnNow(other, "Prefabs/Coin");
    // A pool without a root leaves its copy at the top of the scene, which proves that the zero
    // above was counting the right name.
    EXPECT_EQ(CountNamed("Coin(Clone)"), 1);
}

TEST_F(NormalPoolTest, UseBeforeCreationIsReportedAndIgnored) {
    NormalPool pool;
    int calls = 0;
    pool.Spawn("Prefabs/Coin", [&](Ref<GameObject>) { ++calls; });
    pool.UnSpawn(world_);
    EXPECT_FALSE(Await(pool.Spawn(std::string("Prefabs/Coin"))));
    EXPECT_EQ(calls, 0);
    // One message for each of the three calls: the callback spawn, the return and the awaitable
    // spawn.
    EXPECT_EQ(log().CountContaining("NormalPool: 对象池未创建或已销毁"), 3);
}

}  // namespace
}  // namespace GameFrame
