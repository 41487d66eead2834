/*
 * Checks how AudioManager turns a table of rows into lookups and a preload list, how it keeps its
 * root object, listener and nodes, and how volume changes are stored and announced. Tests hand
 * rows to the manager through the fixture's Init and read the results back through the singleton,
 * the recorded native calls, the log or the start and end events. The manager is a singleton, so
 * its state would carry over between tests if the base fixture did not reset it. Several node
 * tests skip Init and rely on CreateNode building the root on demand.
 */
#include "framework/ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Transform.h"
#include "framework/ui/audio/AudioParallel.h"
#include "tests/framework/ui/audio/AudioTest.h"

namespace GameFrame::testing {
namespace {

class AudioManagerTest : public AudioTest {
protected:
    // Sets just an id and a path and registers no clip. That is enough for path mapping and
    // lookups; a row that has to sound comes from Row instead.
    AudioData OnceRow(int id, std::string path) {
        AudioData r;
        r.id = id;
        r.ResPath = std::move(path);
        return r;
    }
    // Filters the shared call log, so other native calls made during a test do not disturb the
    // counts. The result is a copy taken at the time of the call.
    std::vector<NativeCall> Preloads() const {
        std::vector<NativeCall> out;
        for (const auto& c : native) {
            if (c.op == "preload") out.push_back(c);
        }
        return out;
    }
};

TEST_F(AudioManagerTest, RowsWithoutOneShotsStillPreloadTheEmptyList) {
    Init({OnceRow(1, "Audio/Music/bgm.wav")});
    ASSERT_EQ(Preloads().size(), 1u);
    EXPECT_EQ(Preloads()[0].path, "");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "开始预加载音频"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "预加载音频完成"));
}

TEST_F(AudioManagerTest, OneShotPathsAreListedWithTrailingCommasAndMapped) {
    // The game name has to be set before Init, because the native paths are built during Init with
    // this name as the folder under Android.
    AppSetting::SetMineGameName("Proj_pemto");
    Init({OnceRow(1, "Game/Audio/Once/Click.wav"), OnceRow(2, "Audio/Music/bgm.wav"),
          OnceRow(3, "Audio/Once/Coin.WAV")});
    // Game/Audio/Once/Click.wav becomes Android/Proj_pemto/, then the folder in lower case, then
    // Click.wav. The file name keeps its case, and so does its extension, as Coin.WAV shows.
    const std::string click = "Android/Proj_pemto/game/audio/once/Click.wav";
    const std::string coin = "Android/Proj_pemto/audio/once/Coin.WAV";
    ASSERT_EQ(Preloads().size(), 1u);
    // Row 2 is not under Audio/Once and adds nothing; the other two follow in row order.
    EXPECT_EQ(Preloads()[0].path, click + "," + coin + ",");
    auto& m = AudioManager::Instance();
    EXPECT_EQ(m.GetAndroidAudioID(1), click);
    EXPECT_EQ(m.GetAndroidAudioID(2), "");
    EXPECT_EQ(m.GetAndroidAudioID(3), coin);
}

TEST_F(AudioManagerTest, NativePathUsesTheMappedGameFolderAndTheLastOnceFolder) {
    AppSetting::SetMineGameName("Proj_pemto");
    // The entry pairs the game name with pk01, which then replaces Proj_pemto in the native path.
    KeywordEncryption::AddEntries("Proj_pemto|pk01");
    Init({OnceRow(7, "Audio/Once/Audio/Once/Big/Boom.wav")});
    // Lower-casing reaches through the last Audio/Once folder, and Big, which comes after it,
    // keeps its case. Stopping at the first match would have left the second Audio/Once with its
    // capitals.
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(7), "Android/pk01/audio/once/audio/once/Big/Boom.wav");
}

TEST_F(AudioManagerTest, OneShotPathWithoutFileNameIsSkippedWithAnError) {
    Init({OnceRow(1, "Audio/Once"), OnceRow(2, "Audio/Once/a.wav")});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Audio/Once"));
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(1), "");
    EXPECT_NE(AudioManager::Instance().GetAndroidAudioID(2), "");
    // The skip concerns the native path alone: the row itself stays in the table, and the row
    // after it is still mapped.
    EXPECT_NE(AudioManager::Instance().GetAudioData(1), nullptr);
}

TEST_F(AudioManagerTest, RepeatedIdStopsInitialisationWithAnError) {
    // The second row with id 1 ends Init before the preload call and before the root is made, so
    // even the first row with that id gets no native path.
    Init({OnceRow(1, "Audio/Once/a.wav"), OnceRow(1, "Audio/Once/b.wav")});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "repeated audio id"));
    EXPECT_TRUE(Preloads().empty());
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(1), "");
    EXPECT_FALSE(AudioManager::Instance().AudioRoot());
}

TEST_F(AudioManagerTest, LookupsOfUnknownIdsGiveNeutralResults) {
    Init({OnceRow(1, "Audio/Music/bgm.wav")});
    auto& m = AudioManager::Instance();
    EXPECT_EQ(m.GetAudioData(99), nullptr);
    EXPECT_EQ(m.GetAndroidAudioID(99), "");
    // An ASSERT, because the next check dereferences the pointer.
    ASSERT_NE(m.GetAudioData(1), nullptr);
    EXPECT_EQ(m.GetAudioData(1)->ResPath, "Audio/Music/bgm.wav");
}

TEST_F(AudioManagerTest, LaterGameKeepsNativePathsItDoesNotRemap) {
    Init({OnceRow(1, "Audio/Once/a.wav"), OnceRow(2, "Audio/Once/b.wav")});
    const std::string first = AudioManager::Instance().GetAndroidAudioID(1);
    // Destroy clears the row table but not the map from id to native path, and the next Init
    // overwrites only the ids it lists. So id 1 keeps the path of a.wav although its row is gone,
    // while id 2 moves from b.wav to c.wav.
    AudioManager::Instance().Destroy();
    Init({OnceRow(2, "Audio/Once/c.wav")});
    EXPECT_EQ(AudioManager::Instance().GetAndroidAudioID(1), first);
    EXPECT_NE(AudioManager::Instance().GetAndroidAudioID(2).find("c.wav"), std::string::npos);
    EXPECT_EQ(AudioManager::Instance().GetAudioData(1), nullptr);
}

TEST_F(AudioManagerTest, InitCreatesAPersistentRootAndTheListenerUnderTheUICamera) {
    // The camera must exist before Init, since the fixture's hook hands out this field when the
    // listener is placed.
    uiCamera = engine::GameObject::Create("UICamera");
    Init({});
    auto& m = AudioManager::Instance();
    ASSERT_TRUE(m.AudioRoot());
    EXPECT_EQ(m.AudioRoot()->name(), "AudioRoot");
    ASSERT_TRUE(m.Listener());
    EXPECT_EQ(m.Listener()->transform()->parent()->gameObject(), uiCamera);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "OnCreate"));
    // A second Init without a Destroy in between has to reuse the existing root.
    Init({});
    EXPECT_EQ(engine::GameObject::Find("AudioRoot"), m.AudioRoot());
}

TEST_F(AudioManagerTest, ListenerIsMadeWithoutUICameraAndA3DLeavesItInPlace) {
    auto& m = AudioManager::Instance();
    m.MoveAudioListen(AudioMode::A2D);
    ASSERT_TRUE(m.Listener());
    EXPECT_FALSE(m.Listener()->transform()->parent());
    // Creating the camera first gives the A3D check its meaning: with a null camera the listener
    // could not have been moved anyway.
    uiCamera = engine::GameObject::Create("UICamera");
    m.MoveAudioListen(AudioMode::A3D);
    EXPECT_FALSE(m.Listener()->transform()->parent());
}

TEST_F(AudioManagerTest, CreateNodeRecreatesAMissingRoot) {
    auto& m = AudioManager::Instance();
    // No Init has run, so the manager holds no root. CreateNode logs this, makes the root and the
    // listener, and then hangs the node's object below the root.
    auto node = m.CreateNode(AudioCompositeType::Parallel);
    ASSERT_TRUE(node);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "m_AudioRoot是空 播放音频"));
    ASSERT_TRUE(m.AudioRoot());
    EXPECT_TRUE(m.Listener());
    EXPECT_EQ(m.AudioRoot()->transform()->Find("parallel_" + std::to_string(node->GetNodeId()))->gameObject(),
              node->AudioRoot());
}

TEST_F(AudioManagerTest, NodeKindsAreNamedAfterTheirIdAndUnknownKindsMakeNone) {
    struct Case {
        AudioCompositeType type;
        const char* prefix;
    };
    const Case cases[] = {{AudioCompositeType::Parallel, "parallel_"},
                          {AudioCompositeType::Sequence, "sequence_"},
                          {AudioCompositeType::Single, "single_"}};
    auto& m = AudioManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        auto node = m.CreateNode(c.type);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->AudioRoot()->name(), c.prefix + std::to_string(node->GetNodeId()));
        EXPECT_EQ(m.Nodes().at(node->GetNodeId()), node);
    }
    // The value 4 matches none of the kinds above; the result is null and nothing is registered,
    // so the count stays at 3.
    EXPECT_EQ(m.CreateNode(static_cast<AudioCompositeType>(4)), nullptr);
    EXPECT_EQ(m.Nodes().size(), 3u);
}

TEST_F(AudioManagerTest, NodeIdsAreDistinctAndWithinRange) {
    auto& m = AudioManager::Instance();
    std::set<int> ids;
    // A repeated id would leave the set smaller than 200. The nodes stay registered throughout, so
    // a new id has to differ from those in use.
    for (int i = 0; i < 200; ++i) ids.insert(m.CreateNode(AudioCompositeType::Parallel)->GetNodeId());
    EXPECT_EQ(ids.size(), 200u);
    // The set is ordered, so its first and last elements are the smallest and largest id, and two
    // checks bound them all.
    EXPECT_GE(*ids.begin(), 1);
    EXPECT_LE(*ids.rbegin(), 9999);
}

TEST_F(AudioManagerTest, CreateNodeUnderAGivenParent) {
    auto parent = engine::GameObject::Create("Enemy");
    auto node = AudioManager::Instance().CreateNode(AudioCompositeType::Single, parent);
    EXPECT_EQ(node->AudioRoot()->transform()->parent()->gameObject(), parent);
}

TEST_F(AudioManagerTest, DestroyNodeStopsAndUnregistersOnlyKnownIds) {
    Init({Row(1, AudioActionType::Loop)});
    auto& m = AudioManager::Instance();
    auto node = m.CreateNode(AudioCompositeType::Parallel);
    node->Play({1});
    ASSERT_EQ(starts.size(), 1u);
    // Picks an id that cannot be the node's: 2 if the node got 1, otherwise 1.
    m.DestroyNode(node->GetNodeId() == 1 ? 2 : 1);
    EXPECT_EQ(m.Nodes().size(), 1u);
    m.DestroyNode(node->GetNodeId());
    EXPECT_TRUE(m.Nodes().empty());
    // Equal lists mean the looping sound was ended and announced under the id it started with.
    EXPECT_EQ(ends, starts);
}

TEST_F(AudioManagerTest, SetGameVolumeStoresBothAndBroadcastsMusicFirst) {
    std::vector<std::pair<VoiceType, float>> sent;
    MsgDispatcher::AddEventListener("GlobalVolumeChange", MsgDispatcher::EventHandler([&](const engine::BoxArray* a) {
                                        sent.emplace_back((*a)[0].Get<VoiceType>(), (*a)[1].Get<float>());
                                    }));
    AudioManager::Instance().SetGameVolume(0.5f);
    EXPECT_FLOAT_EQ(GlobalData::MusicGameVolume(), 0.5f);
    EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 0.5f);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, VoiceType::Music);
    EXPECT_EQ(sent[1].first, VoiceType::Sound);
    EXPECT_FLOAT_EQ(sent[1].second, 0.5f);
}

TEST_F(AudioManagerTest, UnknownVoiceTypeStoresNothingButIsStillSent) {
    int sent = 0;
    MsgDispatcher::AddEventListener("GlobalVolumeChange",
                                    MsgDispatcher::EventHandler([&](const engine::BoxArray*) { ++sent; }));
    // The value 7 selects neither stored volume, so both stay at the 1.0 they have after a reset.
    AudioManager::Instance().SetMusicGameVolume(static_cast<VoiceType>(7), 0.2f);
    EXPECT_FLOAT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 1.0f);
    EXPECT_EQ(sent, 1);
}

TEST_F(AudioManagerTest, DestroyTearsEverythingDownButKeepsNativePaths) {
    // Row 1 loops, so a sound is still running at teardown; row 2 supplies a native path that has
    // to outlive it.
    Init({Row(1, AudioActionType::Loop), OnceRow(2, "Audio/Once/x.wav")});
    UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {1});
    auto& m = AudioManager::Instance();
    // Both handles are taken before Destroy, as the manager gives them up there. A handle to a
    // destroyed object tests false, which is what the later checks use.
    auto root = m.AudioRoot();
    auto listener = m.Listener()->gameObject();
    m.Destroy();
    StepFrames(1);
    // Looks at the last entry instead of searching: end has to follow any native call made while
    // the nodes are torn down.
    EXPECT_EQ(native.back().op, "end");
    EXPECT_TRUE(m.Nodes().empty());
    EXPECT_TRUE(m.AudioTable().empty());
    EXPECT_FALSE(root);
    EXPECT_FALSE(listener);
    EXPECT_FALSE(m.AudioRoot());
    EXPECT_FALSE(UIAudioManager::Instance().ParallelNode());
    EXPECT_EQ(ends, starts);
    EXPECT_NE(m.GetAndroidAudioID(2), "");
}

}  // namespace
}  // namespace GameFrame::testing
