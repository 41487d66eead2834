/*
 * Plays single audio actions from table rows and checks their source, volume, position and
 * notices, along with the requests sent to a native player. Most tests build a row, start it
 * through PlayRow, step simulated time and then read the source or the recorded lists. Loading may
 * be delayed, so a source can appear some time after Play, and it is gone again once the sound
 * ends. Volumes combine the row's own value with the setting of its channel, and the fading kinds
 * scale that further over one second at each end.
 */
#include "framework/ui/audio/AudioActionBase.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "framework/ui/audio/AudioFadeAction.h"
#include "framework/ui/audio/AudioOnceAction.h"
#include "framework/ui/audio/AudioParallel.h"
#include "tests/framework/ui/audio/AudioTest.h"

namespace GameFrame::testing {
namespace {

class AudioActionTest : public AudioTest {
protected:
    // Plays `row` on its own under a fresh node object; notices land in starts / ends.
    std::shared_ptr<AudioActionBase> PlayRow(const AudioData& row) {
        // Rows pile up and Init gets the whole list again on each call, so a test that plays
        // several rows must give each its own id.
        rows.push_back(row);
        Init(rows);
        if (!nodeObject) nodeObject = engine::GameObject::Create("node", AudioManager::Instance().AudioRoot()->transform());
        auto node = std::make_shared<AudioParallel>(AudioManager::Instance().AudioRoot(), 1, "test");
        // Holding the node here keeps it alive after this helper returns.
        nodes.push_back(node);
        auto action = node->NewAudio(static_cast<AudioActionType>(row.Ptype), row.id,
                                     [this](int n) { starts.push_back(n); }, [this](int n) { ends.push_back(n); });
        // Unless the test sets a load delay, the source is already there when Play returns, and
        // many tests read it straight away.
        action->Play();
        return action;
    }
    // Needs a live source: call it neither while the clip loads nor after the sound has ended.
    float Volume(const std::shared_ptr<AudioActionBase>& a) { return a->GetSoundSource()->volume(); }
    float Position(const std::shared_ptr<AudioActionBase>& a) { return a->GetSoundSource()->time(); }
    // Steps until the position reaches `seconds`.
    void PlayTo(const std::shared_ptr<AudioActionBase>& a, float seconds) {
        // The source is tested before its position is read because the sound may end on the way.
        // The loop then stops early, as it does after 2000 frames, so reaching `seconds` is not
        // guaranteed.
        for (int i = 0; i < 2000 && a->GetSoundSource() && Position(a) < seconds; ++i) StepFrames(1);
    }

    std::vector<AudioData> rows;
    std::vector<std::shared_ptr<AudioCompositeBase>> nodes;
    engine::Ref<engine::GameObject> nodeObject;
};

TEST_F(AudioActionTest, PlayStartsTheSourceAndGivesTheStartNotice) {
    auto a = PlayRow(Row(1, AudioActionType::Once));
    ASSERT_TRUE(a->GetSoundSource());
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->GetSoundSource()->gameObject()->name(), "once_" + std::to_string(a->GetAudioGuid()));
    EXPECT_EQ(starts, std::vector<int>{a->GetAudioGuid()});
    EXPECT_EQ(engine::AudioTrace::Records().back().clip, "Audio/Sound/a1.wav");
}

TEST_F(AudioActionTest, KindsNameTheirSoundObjectsAndLoopAsTheirTypeSays) {
    struct Case {
        AudioActionType type;
        const char* prefix;
        bool loops;
    };
    const Case cases[] = {{AudioActionType::Once, "once_", false},
                          {AudioActionType::Loop, "loop_", true},
                          {AudioActionType::Fade, "fade_", false},
                          {AudioActionType::LoopFade, "loopFade_", true}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        auto a = PlayRow(Row(id++, c.type));
        ASSERT_TRUE(a->GetSoundSource());
        EXPECT_EQ(a->GetSoundSource()->gameObject()->name(), c.prefix + std::to_string(a->GetAudioGuid()));
        EXPECT_EQ(a->GetSoundSource()->loop, c.loops);
    }
}

TEST_F(AudioActionTest, SpatialSettingsFollowTheRowMode) {
    struct Case {
        int atype;
        float blend;
        float doppler;
    };
    // Mode 1 is flat, mode 2 is fully spatial without doppler, and mode 0 is fully spatial with
    // doppler.
    const Case cases[] = {{1, 0.0f, 1.0f}, {2, 1.0f, 0.0f}, {0, 1.0f, 1.0f}};
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atype);
        AudioData r = Row(id++, AudioActionType::Loop);
        r.Atype = c.atype;
        auto a = PlayRow(r);
        EXPECT_FLOAT_EQ(a->GetSoundSource()->spatialBlend, c.blend);
        EXPECT_FLOAT_EQ(a->GetSoundSource()->dopplerLevel, c.doppler);
    }
}

TEST_F(AudioActionTest, RowVolumeZeroPlaysAtTheFullSettingVolume) {
    GlobalData::SetSoundGameVolume(0.8f);
    AudioData r = Row(1, AudioActionType::Loop);
    // A row volume of 0 counts as not set, so the result is the setting's 0.8 and not 0.8 x 0.
    r.Vol = 0.0f;
    auto a = PlayRow(r);
    EXPECT_FLOAT_EQ(Volume(a), 0.8f);
}

TEST_F(AudioActionTest, VolumeChangesOfItsOwnChannelApplyAtOnce) {
    GlobalData::SetSoundGameVolume(0.0f);
    AudioData r = Row(1, AudioActionType::Loop);
    r.Vol = 0.6f;
    auto a = PlayRow(r);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
    // The row plays on the Sound channel, so a Music change must leave it silent. The later Sound
    // change gives 1.0 x 0.6, which shows that the row's volume survived the silent start.
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 1.0f);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 1.0f);
    EXPECT_FLOAT_EQ(Volume(a), 0.6f);
}

TEST_F(AudioActionTest, ShortOrMalformedVolumePayloadsAreIgnored) {
    auto a = PlayRow(Row(1, AudioActionType::Loop));
    // The first payload lacks the volume and the second has text where the channel belongs; both
    // must leave the volume at 1.
    MsgDispatcher::SendMessage("GlobalVolumeChange", engine::BoxArray{engine::Box(VoiceType::Sound)});
    MsgDispatcher::SendMessage("GlobalVolumeChange", engine::BoxArray{engine::Box(std::string("x")), engine::Box(0.1f)});
    EXPECT_FLOAT_EQ(Volume(a), 1.0f);
    // Games may send the channel as its number.
    MsgDispatcher::SendMessage("GlobalVolumeChange", engine::BoxArray{engine::Box(2), engine::Box(0.5f)});
    EXPECT_FLOAT_EQ(Volume(a), 0.5f);
}

// A mute or unmute made after a sound was asked for but before its clip loaded holds once it
// starts, whether the switch went through the audio manager (announced) or only changed the
// setting; what the mixer sounds is the proof.
TEST_F(AudioActionTest, VolumeSwitchMadeWhileTheClipLoadsHoldsWhenTheSoundStarts) {
    auto& mixer = engine::AudioMixer::Instance();
    mixer.BeginPull();
    loadDelay = 0.2f;
    const auto heard = [&mixer](const std::string& clip) {
        for (const auto& voice : mixer.SoundingVoices()) {
            if (voice.clip == clip) return voice.volume;
        }
        // No expected volume is negative, so a clip that is not sounding at all fails the check
        // instead of passing for a muted one.
        return -1.0f;
    };
    // With `announced` false only the stored setting changes, so the action has to read it when
    // the sound starts and cannot rely on having been told.
    const auto setting = [](VoiceType voice, float volume, bool announced) {
        if (announced) {
            AudioManager::Instance().SetMusicGameVolume(voice, volume);
        } else if (voice == VoiceType::Sound) {
            GlobalData::SetSoundGameVolume(volume);
        } else {
            GlobalData::SetMusicGameVolume(volume);
        }
    };
    int id = 1;
    for (AudioActionType type :
         {AudioActionType::Once, AudioActionType::Loop, AudioActionType::Fade, AudioActionType::LoopFade}) {
        for (VoiceType voice : {VoiceType::Sound, VoiceType::Music}) {
            for (float after : {0.0f, 1.0f}) {
                for (bool announced : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(type) << ", voice "
                                                      << static_cast<int>(voice) << ", switched to " << after
                                                      << (announced ? ", announced" : ", setting only"));
                    // Starting from the opposite value makes the later switch a real change: for
                    // `after` 0 the sound is requested at 1 and muted while loading.
                    setting(voice, 1.0f - after, true);
                    AudioData r = Row(id++, type, 5.0f, voice);
                    r.Vol = 0.6f;
                    auto a = PlayRow(r);
                    ASSERT_FALSE(a->GetSoundSource()) << "the clip is still loading";
                    setting(voice, after, announced);
                    // 0.3 s outlasts the 0.2 s load delay, so the source must exist afterwards.
                    StepSeconds(0.3f);
                    ASSERT_TRUE(a->GetSoundSource());
                    const bool fades = type == AudioActionType::Fade || type == AudioActionType::LoopFade;
                    // The fading kinds start from silence, so their one-second rise has to finish
                    // before the full volume can be compared.
                    if (fades) StepSeconds(1.1f);
                    EXPECT_FLOAT_EQ(heard(r.ResPath), 0.6f * after);
                    // It keeps following the setting from then on.
                    setting(voice, 1.0f - after, true);
                    EXPECT_FLOAT_EQ(heard(r.ResPath), 0.6f * (1.0f - after));
                    while (!a->IsDisposed()) a->OnStop();
                }
            }
        }
    }
}

TEST_F(AudioActionTest, NativeOneShotMutedWhileTheClipLoadsPlaysSilently) {
    nativeIds = true;
    loadDelay = 0.2f;
    AudioData r = Row(1, AudioActionType::Once);
    r.ResPath = "Audio/Once/pop.wav";
    AddClip(r.ResPath, 2.0f);
    auto a = PlayRow(r);
    // The mute lands during the 0.2 s load, so the native play request, sent only after the load,
    // must already carry volume 0.
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 0.0f);
    ASSERT_TRUE(native.empty() || native.back().op != "play") << "the native sound waits for the clip";
    StepSeconds(0.3f);
    ASSERT_FALSE(native.empty());
    EXPECT_EQ(native.back().op, "play");
    EXPECT_FLOAT_EQ(native.back().value, 0.0f);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
}

TEST_F(AudioActionTest, OneShotStartsAtStartTimeAndEndsAtEndTime) {
    AudioData r = Row(1, AudioActionType::Once, 5.0f);
    // Playing from 2 to 3 leaves one second of sound: no end notice after 0.9 s, and one after 1.1
    // s, when the source is released too.
    r.StartTime = 2;
    r.EndTime = 3;
    auto a = PlayRow(r);
    EXPECT_FLOAT_EQ(Position(a), 2.0f);
    StepSeconds(0.9f);
    EXPECT_TRUE(ends.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(ends, std::vector<int>{a->GetAudioGuid()});
    EXPECT_FALSE(a->GetSoundSource());
}

TEST_F(AudioActionTest, OneShotWithEndBeyondItsClipEndsWithTheClip) {
    AudioData r = Row(1, AudioActionType::Once, 1.0f);
    // The end time of 9 lies outside the 1 s clip, so the clip's own end has to finish the action.
    r.EndTime = 9;
    auto a = PlayRow(r);
    StepSeconds(1.2f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AudioActionTest, PausedOneShotIsNotTreatedAsEnded) {
    auto a = PlayRow(Row(1, AudioActionType::Once, 1.0f));
    a->Pause(true);
    // Two paused seconds exceed the whole 1 s clip, so an end notice here would mean that a paused
    // source was mistaken for a finished one.
    StepSeconds(2.0f);
    EXPECT_TRUE(ends.empty());
    a->Pause(false);
    StepSeconds(1.2f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AudioActionTest, FadedOneShotRisesFadesOutBeforeItsEndAndThenEnds) {
    auto a = PlayRow(Row(1, AudioActionType::Fade, 5.0f));
    auto fade = std::static_pointer_cast<AudioFadeAction>(a);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Volume(a), 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Volume(a), 1.0f);
    // The fade-out takes the last second of the 5 s clip, so it must begin between 3.9 and 4.05.
    // The end notice waits until that fade is over.
    PlayTo(a, 3.9f);
    EXPECT_FALSE(fade->IsStopping());
    PlayTo(a, 4.05f);
    EXPECT_TRUE(fade->IsStopping());
    StepSeconds(0.5f);
    EXPECT_NEAR(Volume(a), 0.5f, 0.1f);
    EXPECT_TRUE(ends.empty());
    StepSeconds(0.6f);
    EXPECT_EQ(ends, std::vector<int>{a->GetAudioGuid()});
}

TEST_F(AudioActionTest, FadedOneShotWithEndTimeFadesOutOneFadeBeforeIt) {
    AudioData r = Row(1, AudioActionType::Fade, 5.0f);
    // The end time replaces the clip length in the sum: 3 less one second of fade puts the start
    // of the fade-out at 2.
    r.EndTime = 3;
    auto a = PlayRow(r);
    auto fade = std::static_pointer_cast<AudioFadeAction>(a);
    PlayTo(a, 1.95f);
    EXPECT_FALSE(fade->IsStopping());
    PlayTo(a, 2.05f);
    EXPECT_TRUE(fade->IsStopping());
    StepSeconds(1.1f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AudioActionTest, SecondStopDuringFadeOutEndsAtOnceWithOneNotice) {
    auto a = PlayRow(Row(1, AudioActionType::Fade, 5.0f));
    StepSeconds(1.1f);
    // The first stop only begins the fade-out, and the second cuts it short. The further second of
    // stepping runs past the point where the fade would have finished, to show that it gives no
    // second notice.
    a->OnStop();
    StepSeconds(0.3f);
    EXPECT_TRUE(ends.empty());
    a->OnStop();
    EXPECT_EQ(ends.size(), 1u);
    StepSeconds(1.0f);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(AudioActionTest, FadeOutStartsFromTheHeardVolume) {
    GlobalData::SetSoundGameVolume(0.5f);
    auto a = PlayRow(Row(1, AudioActionType::Fade, 5.0f));
    StepSeconds(1.1f);
    ASSERT_FLOAT_EQ(Volume(a), 0.5f);
    a->OnStop();
    // One frame into the fade-out the volume must still be near 0.5; a fade that began from 1
    // would be heard as a jump.
    StepFrames(1);
    EXPECT_NEAR(Volume(a), 0.5f, 0.02f);
}

TEST_F(AudioActionTest, LoopStartsAtStartTimeAndWrapsToTheClipBeginning) {
    AudioData r = Row(1, AudioActionType::Loop, 3.0f);
    r.StartTime = 2;
    auto a = PlayRow(r);
    EXPECT_FLOAT_EQ(Position(a), 2.0f);
    // From 2, 1.5 s in a 3 s clip wraps to 0.5. Wrapping to the start time instead would give 2.5.
    StepSeconds(1.5f);
    EXPECT_NEAR(Position(a), 0.5f, 0.05f);
    StepSeconds(3.0f);
    EXPECT_NEAR(Position(a), 0.5f, 0.05f);
    EXPECT_TRUE(ends.empty());
}

TEST_F(AudioActionTest, LoopFadeDipsAtEveryPassAndNeverEndsByItself) {
    auto a = PlayRow(Row(1, AudioActionType::LoopFade, 3.0f));
    // The 3 s clip fades out from 2 to 3 and rises again from 0 to 1. The two 0.55 s steps
    // therefore land near 0.5 and just past 1 in the next pass, leaving the position below 2.5 for
    // the second round.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        PlayTo(a, 2.5f);
        EXPECT_LT(Volume(a), 0.6f);
        PlayTo(a, 2.95f);
        EXPECT_LT(Volume(a), 0.1f);
        StepSeconds(0.55f);
        EXPECT_NEAR(Volume(a), 0.5f, 0.1f);
        StepSeconds(0.55f);
        EXPECT_FLOAT_EQ(Volume(a), 1.0f);
    }
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AudioActionTest, NativeOneShotPlaysSilentlyHereAndStopsTheNativeSound) {
    nativeIds = true;
    AppSetting::SetMineGameName("Proj_pemto");
    GlobalData::SetSoundGameVolume(0.5f);
    AudioData r = Row(1, AudioActionType::Once);
    r.ResPath = "Audio/Once/pop.wav";
    r.Vol = 0.8f;
    AddClip(r.ResPath, 2.0f);
    auto a = PlayRow(r);
    ASSERT_EQ(native.back().op, "play");
    // The native path is made of the platform folder, the game name and the resource path in lower
    // case.
    EXPECT_EQ(native.back().path, "Android/Proj_pemto/audio/once/pop.wav");
    // 0.4 is the row's 0.8 times the setting's 0.5. The engine's own source runs at 0, so the
    // sound is not heard twice.
    EXPECT_FLOAT_EQ(native.back().value, 0.4f);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Music, 1.0f);
    // The last native record is still the play request, so the Music change sent nothing to the
    // native player.
    EXPECT_EQ(native.back().op, "play");
    AudioManager::Instance().SetMusicGameVolume(VoiceType::Sound, 1.0f);
    EXPECT_EQ(native.back().op, "volume");
    EXPECT_FLOAT_EQ(native.back().value, 0.8f);
    EXPECT_FLOAT_EQ(Volume(a), 0.0f);
    a->OnStop();
    EXPECT_EQ(native.back().op, "stop");
    EXPECT_EQ(native.back().id, 1);
}

TEST_F(AudioActionTest, WithoutNativePlayerTheOneShotPlaysHereAtItsVolume) {
    AudioData r = Row(1, AudioActionType::Once);
    r.ResPath = "Audio/Once/pop.wav";
    AddClip(r.ResPath, 2.0f);
    auto a = PlayRow(r);
    EXPECT_FLOAT_EQ(Volume(a), 1.0f);
}

TEST_F(AudioActionTest, FailedLoadGivesNoNoticesButTheNativeOneShotStillSounds) {
    nativeIds = true;
    AudioData r = Row(1, AudioActionType::Once);
    // No clip is added for this path, so the engine load fails while the native request still goes
    // out.
    r.ResPath = "Audio/Once/missing.wav";
    auto a = PlayRow(r);
    EXPECT_FALSE(a->GetSoundSource());
    EXPECT_EQ(native.back().op, "play");
    StepFrames(3);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(AudioActionTest, UnknownIdOrMissingNodeObjectPlaysNothing) {
    Init({Row(1, AudioActionType::Once)});
    auto node = std::make_shared<AudioParallel>(AudioManager::Instance().AudioRoot(), 1, "n");
    // Init knows only row 1, so id 42 has no data, and Play disposes of the action instead of
    // starting it.
    auto unknown = node->NewAudio(AudioActionType::Once, 42, nullptr, nullptr);
    unknown->Play();
    EXPECT_FALSE(unknown->GetSoundSource());
    EXPECT_TRUE(unknown->IsDisposed());
    auto orphan = node->NewAudio(AudioActionType::Once, 1, nullptr, nullptr);
    // The action is made while its node is alive and played after the node is destroyed, so Play
    // itself has to notice the loss.
    node->Destroy();
    orphan->Play();
    EXPECT_TRUE(orphan->IsDisposed());
    EXPECT_TRUE(engine::AudioTrace::Records().empty());
}

TEST_F(AudioActionTest, StoppedWhileLoadingNeverSounds) {
    loadDelay = 0.1f;
    auto a = PlayRow(Row(1, AudioActionType::Once));
    // Stopping before the clip arrives gives the end notice at once, though no start notice was
    // ever given. The 0.3 s step then lets the 0.1 s load time pass, to show that a late clip does
    // not start the sound.
    a->OnStop();
    EXPECT_EQ(ends.size(), 1u);
    StepSeconds(0.3f);
    EXPECT_FALSE(a->GetSoundSource());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(engine::AudioTrace::Records().empty());
}

TEST_F(AudioActionTest, SoundWhoseObjectIsDestroyedFromOutsideEnds) {
    auto a = PlayRow(Row(1, AudioActionType::Loop));
    // A loop does not end by itself, so the single end notice can only come from the action
    // noticing that its source is gone.
    engine::Object::DestroyImmediate(a->GetSoundSource()->gameObject());
    StepFrames(2);
    EXPECT_EQ(ends, std::vector<int>{a->GetAudioGuid()});
}

TEST_F(AudioActionTest, MuteSilencesWithoutStopping) {
    auto a = PlayRow(Row(1, AudioActionType::Loop));
    a->Mute(true);
    EXPECT_TRUE(a->IsPlaying());
    // Muting shows in the heard volume while the action still reports that it is playing.
    EXPECT_FLOAT_EQ(a->GetSoundSource()->heardVolume(), 0.0f);
}

}  // namespace
}  // namespace GameFrame::testing
