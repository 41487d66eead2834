/*
 * Checks sounds attached to scene objects through SceneAudioManager, which holds one parallel node
 * and puts its sources under the object passed to Play. The fixture registers a single looping
 * row, id 1, so a sound ends only when it is stopped or its object is lost. Results are read from
 * the recorded starts and ends and from the manager's node registry.
 */
#include "framework/ui/audio/SceneAudioManager.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "framework/ui/audio/AudioParallel.h"
#include "tests/framework/ui/audio/AudioTest.h"

namespace GameFrame::testing {
namespace {

class SceneAudioManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Has to follow the base setup, which resets the manager; a table filled earlier would be
        // lost.
        Init({Row(1, AudioActionType::Loop)});
    }
    SceneAudioManager& scene() { return SceneAudioManager::Instance(); }
};

TEST_F(SceneAudioManagerTest, SoundsAreCreatedUnderTheGivenObject) {
    auto enemy = engine::GameObject::Create("Enemy");
    scene().Play(AudioCompositeType::Parallel, enemy, {1});
    ASSERT_EQ(starts.size(), 1u);
    auto node = std::static_pointer_cast<AudioParallel>(scene().ParallelNode());
    auto source = node->Actions().begin()->second->GetSoundSource();
    EXPECT_EQ(source->transform()->parent()->gameObject(), enemy);
}

TEST_F(SceneAudioManagerTest, OnlyParallelIsServedButTheListenerIsStillMade) {
    // Init has already made a listener; removing it shows that Play makes a new one even for a
    // kind it does not serve.
    engine::Object::DestroyImmediate(AudioManager::Instance().Listener()->gameObject());
    scene().Play(AudioCompositeType::Single, engine::GameObject::Create("Enemy"), {1});
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(scene().ParallelNode());
    EXPECT_TRUE(AudioManager::Instance().Listener());
}

TEST_F(SceneAudioManagerTest, MissingObjectPlaysNothing) {
    scene().Play(AudioCompositeType::Parallel, nullptr, {1});
    EXPECT_TRUE(starts.empty());
}

TEST_F(SceneAudioManagerTest, DestroyUnregistersTheNodeButKeepsUsingIt) {
    auto enemy = engine::GameObject::Create("Enemy");
    scene().Play(AudioCompositeType::Parallel, enemy, {1});
    auto node = scene().ParallelNode();
    // The node leaves the manager's registry, but scene() keeps its pointer, so the next Play
    // sounds through the same node. StopAll, in contrast, drops the pointer.
    scene().Destroy();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(AudioManager::Instance().Nodes().empty());
    scene().Play(AudioCompositeType::Parallel, enemy, {1});
    EXPECT_EQ(scene().ParallelNode(), node);
    EXPECT_EQ(starts.size(), 2u);
}

TEST_F(SceneAudioManagerTest, StopAllForgetsTheNode) {
    scene().Play(AudioCompositeType::Parallel, engine::GameObject::Create("Enemy"), {1});
    scene().StopAll();
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FALSE(scene().ParallelNode());
}

TEST_F(SceneAudioManagerTest, DestroyedTargetEndsItsSounds) {
    auto enemy = engine::GameObject::Create("Enemy");
    scene().Play(AudioCompositeType::Parallel, enemy, {1});
    engine::Object::DestroyImmediate(enemy);
    // Gives the node frames in which to notice the lost object, report the end and remove the
    // action.
    StepFrames(2);
    EXPECT_EQ(ends, starts);
    EXPECT_TRUE(std::static_pointer_cast<AudioParallel>(scene().ParallelNode())->Actions().empty());
}

}  // namespace
}  // namespace GameFrame::testing
