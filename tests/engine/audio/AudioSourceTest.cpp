/*
 * Drives an audio source through stepped engine frames and checks both its own state and what
 * AudioTrace recorded. The fixture turns tracing on after the base set-up, and MakeSource hands
 * each test a source on an object named "speaker" with a silent clip, so only the clip's name and
 * length matter. Play and PlayOneShot add trace records, while position is read from the source
 * after time has been stepped.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// A mono clip of `seconds` at 100 samples a second.
Ref<AudioClip> ClipOf(const std::string& name, float seconds) {
    // The sample count sets the length: 2.5 s gives 250 samples, which at 100 a second reads back
    // as 2.5.
    return AudioClip::Create(name, 1, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f));
}

class AudioSourceTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioTrace::Enable();
    }
    // The default of 5 s is longer than these tests step, so a clip ends or wraps only where a
    // shorter length is passed.
    Ref<AudioSource> MakeSource(float clipSeconds = 5.0f) {
        auto go = GameObject::Create("speaker");
        auto src = go->AddComponent<AudioSource>();
        src->SetClip(ClipOf("tune", clipSeconds));
        return src;
    }
};

TEST_F(AudioSourceTest, DoesNotPlayUntilAsked) {
    auto src = MakeSource();
    StepFrames(3);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    EXPECT_TRUE(AudioTrace::Records().empty());
}

TEST_F(AudioSourceTest, PlayRecordsClipSourcePositionAndHeardVolume) {
    auto src = MakeSource();
    src->SetVolume(0.5f);
    src->SetTime(2.0f);
    AudioListener::SetVolume(0.5f);
    src->Play();
    // ASSERT rather than EXPECT, because indexing an empty record list below would be undefined.
    ASSERT_EQ(AudioTrace::Records().size(), 1u);
    const auto& r = AudioTrace::Records()[0];
    EXPECT_EQ(r.clip, "tune");
    EXPECT_EQ(r.source, "speaker");
    EXPECT_FLOAT_EQ(r.position, 2.0f);
    // Heard volume is the product of source and listener volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(r.volume, 0.25f);
    EXPECT_FALSE(r.oneShot);
}

TEST_F(AudioSourceTest, PositionAdvancesWithRealTimeAndPitch) {
    auto src = MakeSource();
    src->SetPitch(2.0f);
    src->Play();
    StepSeconds(1.0f);
    // One second at pitch 2 covers 2 s of the clip.
    EXPECT_NEAR(src->time(), 2.0f, 0.05f);
}

TEST_F(AudioSourceTest, OneShotClipStopsAndRewindsAtItsEnd) {
    auto src = MakeSource(1.0f);
    src->Play();
    StepSeconds(1.1f);
    EXPECT_FALSE(src->isPlaying());
    // Running past the end leaves the position at 0, not at the clip length.
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsToItsBeginning) {
    auto src = MakeSource(1.0f);
    src->loop = true;
    src->SetTime(0.5f);
    src->Play();
    StepSeconds(0.75f);
    EXPECT_TRUE(src->isPlaying());
    // 0.5 + 0.75 = 1.25, which is 0.25 into the second pass of the 1 s clip.
    EXPECT_NEAR(src->time(), 0.25f, 0.05f);
}

TEST_F(AudioSourceTest, PauseKeepsPositionAndUnPauseGoesOn) {
    auto src = MakeSource();
    src->Play();
    StepSeconds(0.5f);
    src->Pause();
    const float at = src->time();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(src->time(), at);
    src->UnPause();
    StepSeconds(0.5f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_GT(src->time(), at + 0.4f);
}

TEST_F(AudioSourceTest, ListenerPauseFreezesEverySource) {
    auto src = MakeSource();
    src->Play();
    AudioListener::SetPause(true);
    // Unlike Pause on the source, a listener pause leaves isPlaying true; only the position stands
    // still.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioSourceTest, StopRewinds) {
    auto src = MakeSource();
    src->Play();
    StepSeconds(1.0f);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioSourceTest, MutedSourcePlaysOnSilently) {
    auto src = MakeSource();
    src->mute = true;
    src->Play();
    StepSeconds(0.5f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->heardVolume(), 0.0f);
    // Muting does not suppress the record; it is written with volume 0.
    EXPECT_FLOAT_EQ(AudioTrace::Records().back().volume, 0.0f);
}

TEST_F(AudioSourceTest, OneShotIsRecordedWithoutTouchingThePlay) {
    auto src = MakeSource();
    src->SetVolume(0.8f);
    src->PlayOneShot(ClipOf("click", 0.2f), 0.5f);
    ASSERT_EQ(AudioTrace::Records().size(), 1u);
    EXPECT_EQ(AudioTrace::Records()[0].clip, "click");
    EXPECT_TRUE(AudioTrace::Records()[0].oneShot);
    // The volume scale multiplies the source's own volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(AudioTrace::Records()[0].volume, 0.4f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeSettingsAreClamped) {
    auto src = MakeSource(5.0f);
    struct Case {
        float time, expectTime, volume, expectVolume;
    };
    // Time is held to 0 up to the 5 s clip length and volume to 0 up to 1; the last row lies
    // inside both ranges and passes unchanged.
    const Case cases[] = {{-1.0f, 0.0f, -0.5f, 0.0f}, {9.0f, 5.0f, 2.0f, 1.0f}, {2.5f, 2.5f, 0.3f, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        src->SetTime(c.time);
        src->SetVolume(c.volume);
        EXPECT_FLOAT_EQ(src->time(), c.expectTime);
        EXPECT_FLOAT_EQ(src->volume(), c.expectVolume);
    }
}

TEST_F(AudioSourceTest, WithoutClipNothingPlays) {
    auto go = GameObject::Create("empty");
    auto src = go->AddComponent<AudioSource>();
    src->Play();
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->length(), 0.0f);
    EXPECT_TRUE(AudioTrace::Records().empty());
}

TEST_F(AudioSourceTest, LengthComesFromTheClip) {
    auto src = MakeSource(2.5f);
    EXPECT_FLOAT_EQ(src->length(), 2.5f);
}

TEST_F(AudioSourceTest, StereoPanIsClampedToTheTwoSides) {
    auto src = MakeSource();
    EXPECT_FLOAT_EQ(src->panStereo(), 0.0f);
    // NaN compares false with everything, so it needs its own outcome, the centre. It follows the
    // row that leaves 1, so a 0 shows that the old pan was not simply kept.
    for (auto [given, kept] : std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {-3.0f, -1.0f}, {2.0f, 1.0f}, {NAN, 0.0f}}) {
        src->SetPanStereo(given);
        EXPECT_FLOAT_EQ(src->panStereo(), kept) << given;
    }
}

}  // namespace
}  // namespace engine
