/*
 * Checks how PooledSceneObject moves its target between two states: inactive under the pool root
 * while idle, active under its former parent while in use. The tests call the hooks directly,
 * without a pool, and read the outcome from the target itself. They also cover a wrapper without a
 * root, a former parent that has been destroyed and a target that is already gone.
 */
#include <gtest/gtest.h>

#include "framework/resources/pool/PooledSceneObject.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::GameObject;
using engine::Ref;

class PooledSceneObjectTest : public engine::testing::EngineTest {};

TEST_F(PooledSceneObjectTest, IdleObjectsWaitSwitchedOffUnderTheRoot) {
    Ref<GameObject> root = GameObject::Create("Root");
    Ref<GameObject> parent = GameObject::Create("Parent");
    Ref<GameObject> target = GameObject::Create("Coin", parent->transform());
    target->transform()->SetLocalPosition({3, 0, 0});
    PooledSceneObject wrapper("Coin", nullptr, target, root->transform());
    wrapper.NotifyUnspawned();
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(target->transform()->parent(), root->transform());
    // The wrapper keeps the parent the target had before the move, so NotifySpawned can put it
    // back there.
    EXPECT_EQ(wrapper.PreviousParent(), parent->transform());
    wrapper.NotifySpawned();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(target->transform()->parent(), parent->transform());
    EXPECT_EQ(target->transform()->localPosition().x, 3.0f);
}

TEST_F(PooledSceneObjectTest, WithoutARootOrAFormerParentObjectsStayAtTheTop) {
    Ref<GameObject> target = GameObject::Create("Coin");
    PooledSceneObject wrapper("Coin", nullptr, target, {});
    wrapper.NotifySpawned();
    EXPECT_TRUE(target->activeSelf());
    wrapper.NotifyUnspawned();
    EXPECT_FALSE(target->transform()->parent());
    Ref<GameObject> gone = GameObject::Create("Gone");
    target->transform()->SetParent(gone->transform());
    wrapper.NotifyUnspawned();
    EXPECT_FALSE(target->transform()->parent());
    // With the former parent destroyed, NotifySpawned has nowhere to return the target to, yet
    // must still switch it on.
    engine::Object::DestroyImmediate(gone);
    wrapper.NotifySpawned();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(target->transform()->parent());
}

TEST_F(PooledSceneObjectTest, ReleasingDestroysTheTargetAndHooksIgnoreADestroyedOne) {
    Ref<GameObject> root = GameObject::Create("Root");
    Ref<GameObject> target = GameObject::Create("Coin");
    PooledSceneObject wrapper("Coin", nullptr, target, root->transform());
    wrapper.ReleaseTarget();
    // A frame is stepped before the check because the release need not destroy the target at once.
    StepFrames(1);
    EXPECT_FALSE(target);
    wrapper.NotifyUnspawned();
    wrapper.NotifySpawned();
    wrapper.ReleaseTarget();
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
}  // namespace GameFrame
