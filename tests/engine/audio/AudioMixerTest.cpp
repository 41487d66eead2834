/*
 * Pulls the mixed stream by hand and compares its samples with values worked out from the clips.
 * SetUp starts pulling at a low rate; sources or direct Play calls add voices, and each Pull
 * advances them by the given seconds and returns interleaved stereo. The level tests switch to the
 * device's rate, since they need real tones. The last tests end the pull, to see the mixer with no
 * listener at all or with an SDL device. The mixer is one shared instance, so loops over cases
 * clear their voices before the next case.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <optional>
#include <string>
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

// Half a second gives 50 samples per channel. The cast to a whole number comes before the channel
// multiply, so the data always holds complete frames.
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

// The stream alternates left and right: frame 5 has its left value at index 10 and its right at
// 11. The index is not checked, so the pull must be long enough for the frame.
float Left(const std::vector<float>& s, int frame) {
    return s[static_cast<size_t>(2 * frame)];
}
float Right(const std::vector<float>& s, int frame) {
    return s[static_cast<size_t>(2 * frame + 1)];
}

// Looks at both sides of the stream; an empty one peaks at 0.
float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

class AudioMixerTest : public testing::EngineTest {
protected:
    // Without BeginPull nothing would listen, and the mixer keeps no voices then.
    void SetUp() override {
        EngineTest::SetUp();
        mixer().BeginPull(kRate);
    }
    static AudioMixer& mixer() { return AudioMixer::Instance(); }
    // Each call makes its own game object. The clip may be empty, which leaves a source that can
    // still play one-shots.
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
    // Pan lowers only the far side: at 0.5 the left is 0.5 * (1 - 0.5) = 0.25 while the right
    // stays at 0.5. Volume 2 and pan -4 are clamped to 1 and -1, and NaN must come out as silence.
    const Case cases[] = {
        {1.0f, 0.0f, 0.5f, 0.5f},  {0.5f, 0.0f, 0.25f, 0.25f}, {1.0f, -1.0f, 0.5f, 0.0f},
        {1.0f, 1.0f, 0.0f, 0.5f},  {1.0f, 0.5f, 0.25f, 0.5f},  {0.0f, 0.0f, 0.0f, 0.0f},
        {2.0f, -4.0f, 0.5f, 0.0f}, {NAN, NAN, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " pan " << c.pan);
        // The braces set volume, pitch, pan and loop in that order; the last flag is paused.
        auto id = mixer().Play(Constant("tone", 1.0f, 0.5f), 0.0f, {c.volume, 1.0f, c.pan, false, false});
        const auto s = mixer().Pull(0.1f);
        EXPECT_NEAR(Left(s, 5), c.left, 1e-5f);
        EXPECT_NEAR(Right(s, 5), c.right, 1e-5f);
        // The tone lasts a second but only a tenth is pulled, so it would sound into the next
        // case.
        mixer().Stop(id);
    }
}

// The levels of the mix: clips at the device's own rate, as the games' sounds are heard.
constexpr int kLevelRate = AudioMixer::DefaultSampleRate;

// A tone of `hz` at `peak`, fading out over `fade` seconds (0: steady), as a click or a chime.
Ref<AudioClip> Tone(const std::string& name, float seconds, float peak, float hz = 1000.0f, float fade = 0.0f) {
    std::vector<float> data(static_cast<size_t>(seconds * kLevelRate));
    for (size_t i = 0; i < data.size(); ++i) {
        const double t = static_cast<double>(i) / kLevelRate;
        const double envelope = fade > 0.0f ? std::exp(-t / fade) : 1.0;
        data[i] = static_cast<float>(peak * envelope * std::sin(2.0 * std::numbers::pi * hz * t));
    }
    return AudioClip::Create(name, 1, kLevelRate, std::move(data));
}

// The sum is kept in double, as many small squares would lose precision in float. An empty stream
// gives 0.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

int AtFullScale(const std::vector<float>& s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](float v) { return std::fabs(v) >= 1.0f; }));
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSides) {
    // The sides differ in sign and size, so swapping them or mixing them to mono would show; a
    // mono mix would give -0.125.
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
        // The start is in seconds, so 0.5 begins at sample 50, or 0.050. Frame 11 at half speed
        // falls on sample 5.5, and the expected 0.0055 shows that neighbours are interpolated.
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
    // Frame 199 is the last one pulled, sample 49 in the fourth pass of the 50-sample loop.
    EXPECT_NEAR(Left(s, 199), 0.25f, 1e-5f);
    EXPECT_FALSE(mixer().IsSounding(once));
    EXPECT_TRUE(mixer().IsSounding(looped));
    EXPECT_EQ(mixer().SoundingClips(), std::vector<std::string>{"loop"});
}

TEST_F(AudioMixerTest, TheListenerScalesEverythingAndItsPauseHoldsEveryVoice) {
    auto src = Source(Ramp("ramp", 100));
    src->Play();
    AudioListener::SetVolume(0.5f);
    // Frame 4 of the ramp is 0.004, halved by the listener. This pull also moves the voice on to
    // sample 10.
    EXPECT_NEAR(Left(mixer().Pull(0.1f), 4), 0.002f, 1e-5f);
    ASSERT_EQ(mixer().SoundingVoices().size(), 1u);
    EXPECT_EQ(mixer().SoundingVoices()[0].clip, "ramp");
    EXPECT_FLOAT_EQ(mixer().SoundingVoices()[0].volume, 0.5f) << "what the voice is heard at";
    AudioListener::SetPause(true);
    // Fifty frames go by here. Had the voice moved on silently, the pull after the pause would
    // start at sample 60 and read 0.030.
    EXPECT_EQ(Peak(mixer().Pull(0.5f)), 0.0f);
    EXPECT_TRUE(mixer().SoundingVoices()[0].paused);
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
    // mute is a plain field, so it takes a frame step to reach the voice. SetVolume, Pause,
    // UnPause, SetPanStereo and Stop are heard in the next pull without one.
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
    // Stop removes the voice, where Pause only silences it.
    EXPECT_EQ(mixer().voiceCount(), 0u);
}

TEST_F(AudioMixerTest, OneShotsSoundAlongsideTheSourcesClip) {
    auto src = Source(Constant("music", 1.0f, 0.1f));
    src->loop = true;
    src->Play();
    // The scale multiplies the clip, so 0.4 * 0.5 adds 0.2 here and the next shot adds 0.4. The
    // total of 0.7 is low enough to pass the limiter unchanged.
    src->PlayOneShot(Constant("click", 0.1f, 0.4f), 0.5f);
    src->PlayOneShot(Constant("click", 0.1f, 0.4f), 1.0f);
    auto s = mixer().Pull(0.3f);
    EXPECT_NEAR(Left(s, 5), 0.1f + 0.2f + 0.4f, 1e-5f);
    // The clicks last 10 frames, so frame 20 holds the music alone.
    EXPECT_NEAR(Left(s, 20), 0.1f, 1e-5f) << "the one-shots are over";
    EXPECT_TRUE(src->isPlaying());
    // A one-shot goes on through a pause of the source and ends with its Stop.
    src->PlayOneShot(Constant("click", 1.0f, 0.5f));
    src->Pause();
    // Only the click is left: with the music still sounding the peak would be 0.6.
    EXPECT_NEAR(Peak(mixer().Pull(0.1f)), 0.5f, 1e-5f);
    src->Stop();
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
}

TEST_F(AudioMixerTest, ASourceSwitchedOffOrDestroyedFallsSilent) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        auto src = Source(Constant("music", 1.0f, 0.5f));
        // Looping makes sure that a later silence comes from the source going away, not from the
        // clip running out.
        src->loop = true;
        src->Play();
        src->PlayOneShot(Constant("click", 1.0f, 0.5f));
        // Music and click add up to full scale, where the limiter acts, so only their presence is
        // checked.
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

TEST_F(AudioMixerTest, SoundsStartedTogetherStayBelowFullScale) {
    // Starts the stream again at the rate of the Tone clips, so that one clip sample is again one
    // output frame.
    mixer().BeginPull(kLevelRate);
    // The games' clicks peak near 0.78; some sounds are authored at full scale.
    const auto click = Tone("click", 0.05f, 0.78f, 1000.0f, 0.02f);
    const auto loud = Tone("passed", 0.4f, 1.0f, 660.0f);
    struct Case {
        const char* what;
        std::vector<Ref<AudioClip>> shots;
        float music;  // level of a looping tune under the shots; 0 for none
    };
    // Unlimited, two clicks would add up to about 1.5 and eight to about 6, so most rows depend on
    // the limiter to stay below 1.
    const Case cases[] = {
        {"one tap's click played twice in one frame", {click, click}, 0.0f},
        {"the same click twice over music", {click, click}, 0.5f},
        {"a full-scale sound alone", {loud}, 0.0f},
        {"a full-scale sound with a click", {loud, click}, 0.0f},
        {"a full-scale sound over music", {loud}, 0.6f},
        {"eight clicks at once", std::vector<Ref<AudioClip>>(8, click), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case without music still needs the source for its one-shots, so it gets an empty clip.
        auto src = Source(c.music > 0.0f ? Tone("music", 1.0f, c.music, 220.0f) : Ref<AudioClip>());
        src->loop = true;
        if (c.music > 0.0f) src->Play();
        // All in one frame, as a button's handlers play them.
        for (const auto& shot : c.shots) src->PlayOneShot(shot);
        const auto s = mixer().Pull(0.5f);
        EXPECT_EQ(AtFullScale(s), 0);
        // The small margin allows for float rounding at the ceiling.
        EXPECT_LE(Peak(s), AudioMixer::LimiterCeiling + 1e-6f);
        // Held below full scale, not squashed: the sum is still as loud as the mix may be.
        EXPECT_GT(Peak(s), AudioMixer::LimiterThreshold);
        // Destroying the source also ends its looping music, which would otherwise play under the
        // next case.
        Object::DestroyImmediate(src->gameObject());
        // The next case starts from a settled limiter.
        mixer().Pull(1.0f);
    }
}

TEST_F(AudioMixerTest, ASingleSoundKeepsItsLevel) {
    mixer().BeginPull(kLevelRate);
    // Quiet to normal sounds pass sample for sample; the games' clicks peak near 0.78.
    for (float peak : {0.1f, 0.366f, 0.5f, 0.78f}) {
        SCOPED_TRACE(::testing::Message() << "peak " << peak);
        const auto clip = Tone("chime", 0.3f, peak, 880.0f, 0.1f);
        mixer().Play(clip, 0.0f, {});
        const auto s = mixer().Pull(0.3f);
        float worst = 0.0f;
        // The pull is as long as the clip, so every clip sample has its output frame. The left
        // side is enough, as the clip is mono and centred.
        for (int f = 0; f < clip->samples(); ++f) {
            worst = std::max(worst, std::fabs(Left(s, f) - clip->GetData()[static_cast<size_t>(f)]));
        }
        EXPECT_LT(worst, 1e-6f);
    }
    // A sound authored at full scale loses its peaks' last fraction of a decibel, not its loudness.
    const auto loud = Tone("passed", 0.5f, 1.0f, 660.0f);
    mixer().Play(loud, 0.0f, {});
    const auto s = mixer().Pull(0.5f);
    EXPECT_EQ(AtFullScale(s), 0);
    // A centred mono clip gives two equal sides, so the RMS of the stereo stream can be compared
    // with that of the clip directly. A loss of 1 dB is a factor of about 0.89.
    const float db = 20.0f * std::log10(Rms(s) / Rms(loud->GetData()));
    EXPECT_GT(db, -1.0f) << "the limiter turned a single sound down by " << -db << " dB";
    // A moment after the loud sound the gain is back: a quiet sound then is untouched.
    mixer().Pull(1.0f);
    const auto quiet = Tone("chime", 0.1f, 0.3f);
    mixer().Play(quiet, 0.0f, {});
    const auto after = mixer().Pull(0.1f);
    EXPECT_NEAR(Left(after, 12), quiet->GetData()[12], 1e-6f);
    // The tolerance is wider here because samples need not land exactly on the crest of the wave.
    EXPECT_NEAR(Peak(after), 0.3f, 1e-4f);
}

TEST_F(AudioMixerTest, BeyondTheCapTheOldestOneShotGivesWay) {
    const size_t cap = AudioMixer::MaxVoices;
    // The number is the starting order, so shot0 is the oldest voice.
    auto name = [](size_t i) { return "shot" + std::to_string(i); };
    struct Case {
        const char* what;
        // The voices before the extra one: how many loop (the oldest ones), and which is paused.
        size_t loops;
        bool pauseOldestShot;
        std::string goes;  // the clip that gives way
    };
    // With one loop, shot0 is music and shot1 the oldest one-shot. When every voice loops, no
    // one-shot is left to drop, and age alone decides.
    const Case cases[] = {
        {"music under one-shots: the oldest one-shot goes, the older music stays", 1, false, "shot1"},
        {"a paused one-shot counts and gives way", 1, true, "shot1"},
        {"only loops: the oldest loop goes", cap, false, "shot0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AudioMixer::VoiceId> ids;
        for (size_t i = 0; i < cap; ++i) {
            AudioVoiceSettings settings;
            settings.loop = i < c.loops;
            // When all voices loop, i never reaches loops, so none is paused.
            settings.paused = c.pauseOldestShot && i == c.loops;
            ids.push_back(mixer().Play(Constant(name(i), 1.0f, 0.001f), 0.0f, settings));
            ASSERT_NE(ids.back(), 0u);
        }
        EXPECT_EQ(mixer().voiceCount(), cap);
        const auto extra = mixer().Play(Constant("extra", 1.0f, 0.001f), 0.0f, {});
        EXPECT_TRUE(mixer().IsSounding(extra)) << "a new sound is always heard";
        // The count stays at the cap: one voice left for the one that came.
        EXPECT_EQ(mixer().voiceCount(), cap);
        const auto sounding = mixer().SoundingClips();
        EXPECT_EQ(std::count(sounding.begin(), sounding.end(), c.goes), 0) << c.goes << " is still sounding";
        EXPECT_EQ(sounding.back(), "extra");
        // The names come in starting order, so the new clip is last, and shot0 stays first unless
        // it was the one to go.
        EXPECT_EQ(sounding.front(), c.goes == "shot0" ? "shot1" : "shot0") << "the others keep their order";
        // Voices left from this case would fill the cap before the next one has set up its own.
        mixer().StopAll();
    }
}

TEST_F(AudioMixerTest, ASourceFiringManyOneShotsKeepsItsMusicUnderTheCap) {
    auto src = Source(Constant("music", 1.0f, 0.1f));
    src->loop = true;
    src->Play();
    auto click = Constant("click", 1.0f, 0.001f);
    // The music is the oldest voice by far; if age alone counted, it would be the first to give
    // way.
    for (size_t i = 0; i < 3 * AudioMixer::MaxVoices; ++i) src->PlayOneShot(click);
    EXPECT_EQ(mixer().voiceCount(), AudioMixer::MaxVoices);
    EXPECT_EQ(mixer().SoundingClips().front(), "music");
    // The source lets go of the shots that gave way, and still stops what it started.
    StepFrames(1);
    src->Stop();
    // Only zero proves that Stop reached the music and the shots that survived the cap.
    EXPECT_EQ(mixer().voiceCount(), 0u);
    EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
}

TEST_F(AudioMixerTest, AClipPlayedManyTimesIsMixedFromItsOneDecodedCopy) {
    // Five samples end within the ten frames pulled below, so the voices finish by themselves.
    const std::vector<float> tone(5, 0.1f);
    const std::vector<uint8_t> wav = AudioClip::EncodeWav(1, kRate, tone);
    auto clip = AudioClip::FromWav("tone", wav);
    ASSERT_TRUE(clip);
    // Each reading goes through the same call, so a reference that the call itself may hold
    // cancels out in the comparison.
    const long before = clip.Shared().use_count();
    for (int i = 0; i < 3; ++i) mixer().Play(clip, 0.0f, {});
    // The voices hold the decoded clip itself, not copies of its samples.
    EXPECT_EQ(clip.Shared().use_count(), before + 3);
    // Three voices at 0.1 add up to 0.3; the tolerance covers the 16-bit rounding of the WAV.
    EXPECT_NEAR(Left(mixer().Pull(0.1f), 1), 0.3f, 1e-3f);
    EXPECT_EQ(clip.Shared().use_count(), before) << "ended voices let go of the clip";
}

TEST_F(AudioMixerTest, ABrokenWavLogsAnErrorAndPlaysNothing) {
    std::vector<uint8_t> wav = AudioClip::EncodeWav(1, kRate, std::vector<float>(50, 0.5f));
    // The inputs are no bytes at all, a RIFF file of another kind, and a WAV cut at byte 40, right
    // before its data size.
    const std::vector<std::vector<uint8_t>> broken = {
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
        std::vector<uint8_t>(wav.begin(), wav.begin() + 40),
    };
    for (const auto& bytes : broken) {
        SCOPED_TRACE(bytes.size());
        auto clip = AudioClip::FromWav("broken", bytes);
        EXPECT_FALSE(clip);
        // The failed load leaves an empty clip, and both Play and PlayOneShot must accept it
        // without starting a voice.
        auto src = Source(clip);
        src->Play();
        src->PlayOneShot(clip);
        EXPECT_EQ(Peak(mixer().Pull(0.1f)), 0.0f);
        EXPECT_EQ(mixer().voiceCount(), 0u);
    }
    EXPECT_TRUE(log().Contains(LogLevel::Error, "AudioClip 'broken'"));
}

TEST_F(AudioMixerTest, NothingIsKeptWhileNothingListens) {
    // Undoes the BeginPull of SetUp, so that neither a test nor a device takes the stream.
    mixer().EndPull();
    ASSERT_FALSE(mixer().listening());
    auto src = Source(Constant("click", 10.0f, 0.5f));
    for (int i = 0; i < 100; ++i) {
        src->Play();
        // The loop asks for 200 sounds of ten seconds each; kept voices would show up in the
        // count.
        src->PlayOneShot(src->clip());
    }
    EXPECT_EQ(mixer().voiceCount(), 0u);
    EXPECT_TRUE(src->isPlaying()) << "the source itself plays on as before";
    // Nor does the trace record while no test has switched it on.
    EXPECT_FALSE(AudioTrace::enabled());
    EXPECT_TRUE(AudioTrace::Records().empty());
}

TEST_F(AudioMixerTest, TheDummyDeviceTakesTheStreamWhileATestPullsNone) {
    // The test's pull has to end first, so that the device can take over the stream.
    mixer().EndPull();
    ASSERT_TRUE(AudioDevice::Open(AudioDevice::Output::Dummy));
    EXPECT_EQ(AudioDevice::driverName(), "dummy");
    EXPECT_GT(AudioDevice::sampleRate(), 0);
    EXPECT_TRUE(mixer().listening());
    auto src = Source(Constant("music", 1.0f, 0.5f));
    // A looping voice cannot run out while the device consumes the stream, so the count of 1 does
    // not depend on timing.
    src->loop = true;
    src->Play();
    EXPECT_EQ(mixer().voiceCount(), 1u);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_FALSE(mixer().listening());
    EXPECT_EQ(mixer().voiceCount(), 0u) << "closing forgets every voice";
}

TEST_F(AudioMixerTest, ADriverTheEnvironmentNamesThatFailsFallsBackToTheDummyOne) {
    mixer().EndPull();
    const char* was = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv. The optional
    // keeps an unset variable apart from an empty one.
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Earlier messages are dropped so that the counts below cover the opening alone.
    log().Clear();
    const bool opened = AudioDevice::Open();
    // Driver and rate are read while the device is open, and the checks wait until the environment
    // is restored.
    const std::string driver = AudioDevice::driverName();
    const int rate = AudioDevice::sampleRate();
    AudioDevice::Close();
    if (kept) {
        setenv("SDL_AUDIODRIVER", kept->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(driver, "dummy");
    EXPECT_GT(rate, 0);
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << "a start with a broken driver name logs no error";
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "no-such-driver"));
    // The environment's choice is left as it was for the next start.
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_EQ(hint ? std::optional<std::string>(hint) : std::nullopt, kept);
}

}  // namespace
}  // namespace engine
