/*
 * Adds listeners to game objects and checks which one is current, and how the static volume and
 * pause behave. Those two belong to the class, not to a component, so they can be set with no
 * listener present.
 */
#include "engine/audio/AudioListener.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AudioListenerTest : public testing::EngineTest {};

TEST_F(AudioListenerTest, CurrentIsTheLastAddedLiveListener) {
    EXPECT_FALSE(AudioListener::Current());
    auto go = GameObject::Create("ear");
    auto ear = go->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), ear);
    Object::DestroyImmediate(go);
    // Destruction clears the current listener at once, without a frame step.
    EXPECT_FALSE(AudioListener::Current());
}

TEST_F(AudioListenerTest, SecondListenerIsWarnedAbout) {
    GameObject::Create("a")->AddComponent<AudioListener>();
    GameObject::Create("b")->AddComponent<AudioListener>();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "2 audio listeners"));
}

TEST_F(AudioListenerTest, VolumeIsClampedAndResetBetweenEngines) {
    AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    // The restart must bring back both defaults, volume 1 and not paused.
    RestartEngine();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
}  // namespace engine
