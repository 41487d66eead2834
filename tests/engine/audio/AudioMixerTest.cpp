#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Clips and the pulled stream share one rate, so one clip sample is one output frame.
constexpr int kRate = 100;

Ref<AudioClip> Constant(const std::string& name, float seconds, float value, int channels = 1) {
    return AudioClip::Create(name, channels, kRate,
                             std::vector<float>(static_cast<size_t>(seconds * kRate) * channels, value));
}

// Sample i holds i / 1000, so a frame tells where in the clip it was read.
Ref<AudioClip> Ramp(const std::string& name, int samples) {
    std::vector<float> data(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / 1000.0f;
    return AudioClip::Create(name, 1, kRate, std::move(data));
}

float Left(const std::vector<float>& s, int frame) {
    return s[static_cast<size_t>(2 * frame)];
}
float Right(const std::vector<float>& s, int frame) {
    return s[static_cast<size_t>(2 * frame + 1)];
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

class AudioMixerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mixer().BeginPull(kRate);
    }
    static AudioMixer& mixer() { return AudioMixer::Instance(); }
    Ref<AudioSource> Source(const Ref<AudioClip>& clip) {
        auto src = GameObject::Create("speaker")->AddComponent<AudioSource>();
        src->SetClip(clip);
        return src;
    }
};

TEST_F(AudioMixerTest, VolumeAndPanSetEachSide) {
    struct Case {
        float volume, pan, left, right;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.5f, 0.5f},  {0.5f, 0.0f, 0.25f, 0.25f}, {1.0f, -1.0f, 0.5f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.5f},  {1.0f, 0.5f, 0.25f, 0.5f},  {0.0f, 0.0f, 0.0f, 0.0f},
        {2.0f, -4.0f, 0.5f, 0.0f}, {NAN, NAN, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " pan " << c.pan);
        auto id = mixer().Play(Constant("tone", 1.0f, 0.5f), 0.0f, {c.volume, 1.0f, c.pan, false, false});
        const auto s = mixer().Pull(0.1f);
        EXPECT_NEAR(Left(s, 5), c.left, 1e-5f);
        EXPECT_NEAR(Right(s, 5), c.right, 1e-5f);
        mixer().Stop(id);
    }
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSides) {
    auto clip = AudioClip::Create("duet", 2, kRate, {0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f});
    mixer().Play(clip, 0.0f, {});
    const auto s = mixer().Pull(0.02f);
    EXPECT_NEAR(Left(s, 0), 0.25f, 1e-5f);
    EXPECT_NEAR(Right(s, 0), -0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, PlayBeginsAtThePositionAndPitchSetsTheSpeed) {
    struct Case {
        float start, pitch;
        int frame;
        float expect;
    };
    // The ramp's sample i is i / 1000: frame f reads sample start + f × pitch.
    const Case cases[] = {
        {0.0f, 1.0f, 10, 0.010f}, {0.5f, 1.0f, 0, 0.050f},   {0.5f, 1.0f, 10, 0.060f},
        {0.0f, 2.0f, 10, 0.020f}, {0.0f, 0.5f, 11, 0.0055f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.start << " pitch " << c.pitch);
        auto id = mixer().Play(Ramp("ramp", 100), c.start, {1.0f, c.pitch, 0.0f, false, false});
        const auto s = mixer().Pull(0.2f);
        EXPECT_NEAR(Left(s, c.frame), c.expect, 1e-5f);
        mixer().Stop(id);
    }
}

TEST_F(AudioMixerTest, AClipEndsAtItsEndUnlessItLoops) {
    auto once = mixer().Play(Constant("once", 0.5f, 0.5f), 0.0f, {1.0f, 2.0f, 0.0f, false, false});
    auto looped = mixer().Play(Constant("loop", 0.5f, 0.25f), 0.0f, {1.0f, 1.0f, 0.0f, true, false});
    const auto s = mixer().Pull(2.0f);
    // At double speed the half-second clip is over after a quarter second.
    EXPECT_NEAR(Left(s, 20), 0.75f, 1e-5f);
    EXPECT_NEAR(Left(s, 30), 0.25f, 1e-5f);
    EXPECT_NEAR(Left(s, 199), 0.25f, 1e-5f);
    EXPECT_FALSE(mixer().IsSounding(once));
    EXPECT_TRUE(mixer().IsSounding(looped));
    EXPECT_EQ(mixer().SoundingClips(), std::vector<std::string>{"loop"});
}

TEST_F(AudioMixerTest, TheListenerScalesEverythingAndItsPauseHoldsEveryVoice) {
    auto src = Source(Ramp("ramp", 100));
    src->Play();
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Left(mixer().Pull(0.1f), 4), 0.002f, 1e-5f);
    AudioListener::SetPause(true);
    EXPECT_EQ(Peak(mixer().Pull(0.5f)), 0.0f);
    AudioListener::SetPause(false);
    // It goes on from where it was held: frame 10 of the clip.
    EXPECT_NEAR(Left(mixer().Pull(0.1f), 0), 0.005f, 1e-5f);
}

TEST_F(AudioMixerTest, SourceSettingsAreHeardFromTheNextFrame) {
    auto src = Source(Constant("music", 1.0f, 0.5f));
    src->loop = true;
    src->Play();
    EXPECT_NEAR(Peak(mixer().Pull(0.1f)), 0.5f, 1e-5f);

    src->mute = true;
    StepFrames(1);
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f) << "a muted source is silent";
    src->mute = false;
    StepFrames(1);
    src->SetVolume(0.5f);
    EXPECT_NEAR(Peak(mixer().Pull(0.1f)), 0.25f, 1e-5f);

    src->Pause();
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f) << "a paused source is silent";
    src->UnPause();
    EXPECT_NEAR(Peak(mixer().Pull(0.1f)), 0.25f, 1e-5f);

    src->SetPanStereo(-1.0f);
    const auto s = mixer().Pull(0.1f);
    EXPECT_NEAR(Left(s, 1), 0.25f, 1e-5f);
    EXPECT_EQ(Right(s, 1), 0.0f);

    src->Stop();
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
    EXPECT_EQ(mixer().voiceCount(), 0u);
}

TEST_F(AudioMixerTest, OneShotsSoundAlongsideTheSourcesClip) {
    auto src = Source(Constant("music", 1.0f, 0.25f));
    src->loop = true;
    src->Play();
    src->PlayOneShot(Constant("click", 0.1f, 0.5f), 0.5f);
    src->PlayOneShot(Constant("click", 0.1f, 0.5f), 1.0f);
    auto s = mixer().Pull(0.3f);
    EXPECT_NEAR(Left(s, 5), 0.25f + 0.25f + 0.5f, 1e-5f);
    EXPECT_NEAR(Left(s, 20), 0.25f, 1e-5f) << "the one-shots are over";
    EXPECT_TRUE(src->isPlaying());
    // A one-shot goes on through a pause of the source and ends with its Stop.
    src->PlayOneShot(Constant("click", 1.0f, 0.5f));
    src->Pause();
    EXPECT_NEAR(Peak(mixer().Pull(0.1f)), 0.5f, 1e-5f);
    src->Stop();
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
}

TEST_F(AudioMixerTest, ASourceSwitchedOffOrDestroyedFallsSilent) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        auto src = Source(Constant("music", 1.0f, 0.5f));
        src->loop = true;
        src->Play();
        src->PlayOneShot(Constant("click", 1.0f, 0.5f));
        EXPECT_GT(Peak(mixer().Pull(0.1f)), 0.0f);
        if (destroy) {
            Object::DestroyImmediate(src->gameObject());
        } else {
            src->gameObject()->SetActive(false);
        }
        EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
        EXPECT_EQ(mixer().voiceCount(), 0u);
    }
}

TEST_F(AudioMixerTest, AClipPlayedManyTimesIsMixedFromItsOneDecodedCopy) {
    const std::vector<float> tone(5, 0.1f);
    const std::vector<uint8_t> wav = AudioClip::EncodeWav(1, kRate, tone);
    auto clip = AudioClip::FromWav("tone", wav);
    ASSERT_TRUE(clip);
    const long before = clip.Shared().use_count();
    for (int i = 0; i < 3; ++i) mixer().Play(clip, 0.0f, {});
    // The voices hold the decoded clip itself, not copies of its samples.
    EXPECT_EQ(clip.Shared().use_count(), before + 3);
    EXPECT_NEAR(Left(mixer().Pull(0.1f), 1), 0.3f, 1e-3f);
    EXPECT_EQ(clip.Shared().use_count(), before) << "ended voices let go of the clip";
}

TEST_F(AudioMixerTest, ABrokenWavLogsAnErrorAndPlaysNothing) {
    std::vector<uint8_t> wav = AudioClip::EncodeWav(1, kRate, std::vector<float>(50, 0.5f));
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
        std::vector<uint8_t>(wav.begin(), wav.begin() + 40),
    };
    for (const auto& bytes : broken) {
        SCOPED_TRACE(bytes.size());
        auto clip = AudioClip::FromWav("broken", bytes);
        EXPECT_FALSE(clip);
        auto src = Source(clip);
        src->Play();
        src->PlayOneShot(clip);
        EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
        EXPECT_EQ(mixer().voiceCount(), 0u);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "AudioClip 'broken'"));
}

TEST_F(AudioMixerTest, NothingIsKeptWhileNothingListens) {
    mixer().EndPull();
    ASSERT_FALSE(mixer().listening());
    auto src = Source(Constant("click", 10.0f, 0.5f));
    for (int i = 0; i < 100; ++i) {
        src->Play();
        src->PlayOneShot(src->clip());
    }
    EXPECT_EQ(mixer().voiceCount(), 0u);
    EXPECT_TRUE(src->isPlaying()) << "the source itself plays on as before";
    // Nor does the trace record while no test has switched it on.
    EXPECT_FALSE(AudioTrace::enabled());
    EXPECT_TRUE(AudioTrace::Records().empty());
}

TEST_F(AudioMixerTest, TheDummyDeviceTakesTheStreamWhileATestPullsNone) {
    mixer().EndPull();
    ASSERT_TRUE(AudioDevice::Open(AudioDevice::Output::Dummy));
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_GT(AudioDevice::sampleRate(), 0);
    EXPECT_TRUE(mixer().listening());
    auto src = Source(Constant("music", 1.0f, 0.5f));
    src->loop = true;
    src->Play();
    EXPECT_EQ(mixer().voiceCount(), 1u);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_FALSE(mixer().listening());
    EXPECT_EQ(mixer().voiceCount(), 0u) << "closing forgets every voice";
}

}  // namespace
}  // namespace engine
