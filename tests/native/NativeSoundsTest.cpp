/*
 * Plays sound effects through the bridge's static calls and checks what comes out of the mixer,
 * which hands over samples on request instead of driving a device. Each test puts a sound of
 * constant level in the data folder or in a bundle, starts it by its path, and compares the peak
 * of the next pulled samples with the level expected. Constant levels make gains and overlapping
 * sounds plain arithmetic. The fixture installs the native layer and starts the mixer's pull mode
 * before any test makes a call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/android/AndroidJavaObject.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"
#include "native/NativeLayer.h"
#include "tests/support/EngineTest.h"

namespace native {
namespace {

using engine::AndroidJavaObject;
using engine::AudioMixer;

// Samples a second, for the written WAVs and the mixer alike: a packaged sound is 100 samples long
// and the usual 0.1 s pull covers a tenth of it.
constexpr int kRate = 100;
const std::string kPath = "Android/proj_demo/audio/once/ding.wav";

// Gives 0 for an empty buffer as well as for silence.
float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

// The phone's sound-effect player, reached as the game reaches it: through the bridge's calls.
class NativeSoundsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        native_ = NativeLayer::Install();
        AudioMixer::Instance().BeginPull(kRate);
    }
    // A one-second sound of constant `level` in the packaged data folder.
    static void Package(const std::string& path, float level) {
        const auto wav = engine::AudioClip::EncodeWav(1, kRate, std::vector<float>(kRate, level));
        const std::filesystem::path file = engine::Paths::streamingAssetsPath() + "/" + path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::File::WriteAllBytes(file, wav));
    }
    int32_t Play(const std::string& path, float gain = 1.0f, bool loop = false) {
        // These five arguments select the overload with signature (Ljava/lang/String;ZFFF)I, whose
        // last float is the gain.
        return G.CallStatic<int32_t>("playEffect", path, loop, 1.0f, 0.0f, gain);
    }
    static std::vector<float> Heard(float seconds = 0.1f) { return AudioMixer::Instance().Pull(seconds); }

    std::shared_ptr<NativeLayer> native_;
    AndroidJavaObject G{"com.korvane.game.GameActHelper"};
};

TEST_F(NativeSoundsTest, APackagedSoundPlaysAtItsGainTimesTheEffectsVolume) {
    Package(kPath, 0.5f);
    struct Case {
        float gain, effectsVolume, heard;
    };
    // Heard is 0.5 * gain * effectsVolume, as in 0.5 * 0.5 * 1 = 0.25. The last row shows that a
    // sound at gain 0 still starts and gets an id above 0.
    const Case cases[] = {{1.0f, 1.0f, 0.5f}, {0.5f, 1.0f, 0.25f}, {1.0f, 0.5f, 0.25f}, {0.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "gain " << c.gain << " effects " << c.effectsVolume);
        G.CallStatic("setEffectsVolume", c.effectsVolume);
        const int32_t id = Play(kPath, c.gain);
        EXPECT_GT(id, 0);
        EXPECT_NEAR(Peak(Heard()), c.heard, 1e-3f);
        // Just 0.1 s of the one-second sound has been pulled. Left running, it would add to the
        // next case, which would then peak at 0.5 + 0.25 = 0.75.
        G.CallStatic("stopEffect", id);
    }
}

TEST_F(NativeSoundsTest, EachPlayHasItsOwnIdAndStopSilencesOnlyIt) {
    Package(kPath, 0.25f);
    const int32_t first = Play(kPath);
    // This call goes through the two-argument overload, which has to draw its ids from the same
    // set as the longer one.
    const int32_t second = G.CallStatic<int32_t>("playEffect", kPath, false);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(first, second);
    // Two voices of 0.25 sum to 0.5. The pulls up to the last stop take 0.4 s of a one-second
    // sound, so each drop in level comes from the call before it and not from a sound running out.
    EXPECT_NEAR(Peak(Heard()), 0.5f, 1e-3f);
    G.CallStatic("stopEffect", first);
    EXPECT_NEAR(Peak(Heard()), 0.25f, 1e-3f);
    G.CallStatic("pauseEffect", second);
    EXPECT_EQ(Peak(Heard()), 0.0f);
    G.CallStatic("resumeEffect", second);
    EXPECT_NEAR(Peak(Heard()), 0.25f, 1e-3f);
    G.CallStatic("stopAllEffects");
    EXPECT_EQ(Peak(Heard()), 0.0f);
    // A stopped voice leaves the mixer altogether; it is not merely silent.
    EXPECT_EQ(AudioMixer::Instance().voiceCount(), 0u);
}

TEST_F(NativeSoundsTest, APreloadedSoundIsDecodedOnceAndKeptTillUnloaded) {
    Package(kPath, 0.5f);
    G.CallStatic("preloadEffect", kPath + ",");
    // The file is gone: what plays is what the preload decoded.
    std::filesystem::remove(engine::Paths::streamingAssetsPath() + "/" + kPath);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(Play(kPath), 0);
        EXPECT_GT(Peak(Heard()), 0.4f);
        G.CallStatic("stopAllEffects");
    }
    G.CallStatic("unloadEffect", kPath);
    // With the decoded copy dropped, the play has to go back to the file, which is gone.
    EXPECT_EQ(Play(kPath), 0);
}

TEST_F(NativeSoundsTest, EndingThePlayerStopsItsSoundsAndForgetsItsFiles) {
    Package(kPath, 0.5f);
    G.CallStatic("preloadEffect", kPath + ",");
    // Looped, so it cannot fall silent by reaching its end.
    EXPECT_GT(Play(kPath, 1.0f, true), 0);
    EXPECT_GT(Peak(Heard()), 0.4f);
    G.CallStatic("end");
    EXPECT_EQ(Peak(Heard()), 0.0f);
    // Removed only after the end call, so a play that still found the preloaded copy would answer
    // an id and fail the check.
    std::filesystem::remove(engine::Paths::streamingAssetsPath() + "/" + kPath);
    EXPECT_EQ(Play(kPath), 0);
}

TEST_F(NativeSoundsTest, ASoundOnlyTheGamesBundlesCarryPlaysFromThem) {
    // The bundle is named after kPath without its first two folders, plus a suffix, and the asset
    // after the file name without its extension. Nothing is packaged in this test, so the sound
    // can only come from the bundle, which stays loaded until the last pull is done.
    engine::AssetBundleWriter writer("audio/once/ding.wav.vorix3d");
    const auto wav = engine::AudioClip::EncodeWav(1, kRate, std::vector<float>(kRate, 0.5f));
    ASSERT_TRUE(writer.AddAsset("ding", engine::AssetType::AudioClip, wav));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.Build(false));
    ASSERT_TRUE(bundle);
    EXPECT_GT(Play(kPath), 0);
    EXPECT_NEAR(Peak(Heard()), 0.5f, 1e-3f);
    bundle->Unload(true);
}

TEST_F(NativeSoundsTest, ASoundThatIsNowhereAnswersZeroSoTheGamePlaysItItself) {
    // Paths that climb out of the data folder or start at the root get the same 0 as a sound that
    // is missing.
    const std::string paths[] = {"Android/proj_demo/audio/once/none.wav", "a.ogg", "../../etc/passwd",
                                 "/etc/passwd", ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Play(path), 0);
        // The second play is there for the log check below: two plays of a missing sound, one
        // line.
        EXPECT_EQ(Play(path), 0);
    }
    EXPECT_EQ(Peak(Heard()), 0.0f);
    EXPECT_EQ(log().CountContaining("native: no sound at Android/proj_demo/audio/once/none.wav"), 1)
        << "one error a sound, not one a play";
    // A broken file is refused with the decoder's error.
    Package(kPath, 0.5f);
    // Package has already made the folders and a good file; this overwrites it with text that has
    // the WAV marks but no sound behind them.
    ASSERT_TRUE(
        engine::File::WriteAllText(engine::Paths::streamingAssetsPath() + "/" + kPath, "RIFF....WAVE"));
    EXPECT_EQ(Play(kPath), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "AudioClip 'ding'"));
}

}  // namespace
}  // namespace native
