/*
 * Runs the audio code on top of the UI fixture, with clips encoded as wav files under the game's
 * folder instead of an in-memory table. One test creates and destroys a bare sound source. The
 * others write the UI root and a clip, start the UI, initialise the manager with one row and play
 * it through UIAudioManager, then let frames pass before judging the result.
 */
#include "framework/ui/audio/AudioTools.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioTrace.h"
#include "engine/core/Transform.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/SceneAudioManager.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {
namespace {

// Clips loaded from the game's packed bundles through the default hooks.
class AudioToolsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Puts the default hooks back, so that no replacement from another fixture serves the
        // clips.
        ResetAudio();
        engine::AudioTrace::Enable();
        UserDataPrefs::OnInit();
    }
    void TearDown() override {
        // The manager is torn down while the UI fixture is still up; the base teardown comes last.
        AudioManager::Instance().Destroy();
        StepFrames(1);
        ResetAudio();
        UiTest::TearDown();
    }
    static void ResetAudio() {
        AudioHooks::Reset();
        AudioManager::ResetForTests();
        UIAudioManager::Destroy();
        SceneAudioManager::ResetForTests();
        UserDataPrefs::ResetForTests();
    }
    // Writes silence at 1000 samples per second, so 0.5 seconds gives 500 samples. rel is relative
    // to the game's folder.
    void WriteClip(const std::string& rel, float seconds) {
        auto wav = engine::AudioClip::EncodeWav(1, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.0f));
        Write(std::string(kGame) + "/" + rel, std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    }
};

TEST_F(AudioToolsTest, CreateSoundSourceMakesAStoppedChildSource) {
    auto parent = engine::GameObject::Create("node");
    auto source = AudioTools::CreateSoundSource(parent, "once_1");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->gameObject()->name(), "once_1");
    EXPECT_EQ(source->transform()->parent()->gameObject(), parent);
    EXPECT_FALSE(source->isPlaying());
    // A null parent yields no source, and destroying a null source is accepted.
    EXPECT_FALSE(AudioTools::CreateSoundSource(nullptr, "x"));
    AudioTools::DestroySoundSource(source);
    AudioTools::DestroySoundSource(nullptr);
    StepFrames(1);
    EXPECT_FALSE(source);
}

TEST_F(AudioToolsTest, RowsPlayClipsFromTheGameBundlesWithTheListenerUnderTheUICamera) {
    WriteUIRoot();
    WriteClip("Audio/Sound/Click.wav", 0.5f);
    StartUI();
    AudioData row;
    row.id = 1;
    row.Atype = 1;
    row.Ptype = 1;
    row.ResPath = "Audio/Sound/Click.wav";
    AudioManager::Instance().InitAudioManager({row});
    ASSERT_TRUE(ui()->UICam);
    EXPECT_EQ(AudioManager::Instance().Listener()->transform()->parent()->gameObject(), ui()->UICam);
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    // The number of frames a load takes is not fixed, so this runs until a record appears instead
    // of stepping a set count.
    ASSERT_TRUE(RunUntil([] { return !engine::AudioTrace::Records().empty(); }));
    // The trace has the name without folder and extension: Audio/Sound/Click.wav is recorded as
    // Click.
    EXPECT_EQ(engine::AudioTrace::Records()[0].clip, "Click");
}

TEST_F(AudioToolsTest, RowWhoseClipIsNotPackedPlaysNothing) {
    WriteUIRoot();
    // A clip is written although the row asks for another one, so the requested sound is missing
    // while its neighbour exists.
    WriteClip("Audio/Sound/Click.wav", 0.5f);
    StartUI();
    AudioData row;
    row.id = 2;
    row.Ptype = 1;
    row.ResPath = "Audio/Sound/None.wav";
    AudioManager::Instance().InitAudioManager({row});
    int started = 0;
    MsgDispatcher::AddEventListener("AudioPlayStart", MsgDispatcher::EventHandler([&](const engine::BoxArray*) {
                                        ++started;
                                    }));
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {2});
    // An absence cannot be waited for, so a fixed ten frames give a sound the chance to start.
    Frames(10);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(engine::AudioTrace::Records().empty());
}

}  // namespace
}  // namespace GameFrame::testing
