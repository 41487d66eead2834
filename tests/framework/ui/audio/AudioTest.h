/*
 * Provides the shared fixture for the audio tests. SetUp clears the singletons, installs hooks
 * that write into the fixture and subscribes to the start and end events. A test then builds rows
 * with Row, passes them to Init, plays them and reads native, starts and ends. Clips go from Row
 * through AddClip into the clips map, from which the loadSound hook serves them by way of Load.
 */
#pragma once
// AudioTest: a fresh engine with the sound parts' neighbours replaced: clips come from an
// in-memory table (at once, or after a delay), the native sound player records its calls, and
// every singleton the sound parts touch starts empty.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Task.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/KeywordEncryption.h"
#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/SceneAudioManager.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "tests/support/EngineTest.h"

namespace GameFrame::testing {

// One recorded hook call. op names the hook, and the other fields are filled only where it has
// such an argument: path for preload and play, id for stop, value for the gain of play or the
// level of volume.
struct NativeCall {
    std::string op;
    std::string path;
    int id = 0;
    float value = 0.0f;
};

class AudioTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to come before the hooks and listeners are installed, because it resets the hooks
        // and clears the events.
        Reset();
        engine::AudioTrace::Enable();
        UserDataPrefs::OnInit();
        auto& h = AudioHooks::Get();
        h.loadSound = [this](const std::string& path) { return Load(path); };
        h.preloadEffect = [this](const std::string& paths) { native.push_back({"preload", paths, 0, 0.0f}); };
        // The bool and the two unnamed floats are not recorded.
        h.playEffect = [this](const std::string& path, bool, float, float, float gain) {
            native.push_back({"play", path, 0, gain});
            // Gives 0 by default; with nativeIds set, the first play returns 1, the second 2 and
            // so on.
            return nativeIds ? ++lastNativeId : 0;
        };
        h.stopEffect = [this](int id) { native.push_back({"stop", {}, id, 0.0f}); };
        h.setEffectsVolume = [this](float v) { native.push_back({"volume", {}, 0, v}); };
        h.end = [this] { native.push_back({"end", {}, 0, 0.0f}); };
        // Reads the field at call time, so a test may create the camera after SetUp.
        h.uiCamera = [this] { return uiCamera; };
        // The first argument identifies the playing sound, not its row: one row played twice gives
        // two numbers.
        MsgDispatcher::AddEventListener("AudioPlayStart", MsgDispatcher::EventHandler([this](const engine::BoxArray* a) {
                                            starts.push_back((*a)[0].Get<int>());
                                        }));
        MsgDispatcher::AddEventListener("AudioPlayEnd", MsgDispatcher::EventHandler([this](const engine::BoxArray* a) {
                                            ends.push_back((*a)[0].Get<int>());
                                        }));
    }
    void TearDown() override {
        // Destroy comes first, while the end hook and the event listeners are still in place to
        // record it. The hooks capture this, so Reset must remove them before the fixture goes
        // away.
        AudioManager::Instance().Destroy();
        StepFrames(1);
        Reset();
        EngineTest::TearDown();
    }
    static void Reset() {
        AudioHooks::Reset();
        AudioManager::ResetForTests();
        UIAudioManager::Destroy();
        SceneAudioManager::ResetForTests();
        MsgDispatcher::ClearEvent();
        UserDataPrefs::ResetForTests();
        GlobalData::ResetForTests();
        AppSetting::ResetForTests();
        KeywordEncryption::ResetForTests();
        CLog::ResetForTests();
    }

    // A clip of `seconds` under the path's asset name.
    void AddClip(const std::string& path, float seconds) {
        // Silent samples at 100 per second: 1.5 seconds gives 150, and a fraction of a sample is
        // cut off.
        clips[path] = engine::AudioClip::Create(path, 1, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f));
    }
    // Takes the path by value, because the coroutine can suspend at the delay and outlive the
    // caller's string.
    engine::Task<engine::Ref<engine::AudioClip>> Load(std::string path) {
        if (loadDelay > 0.0f) co_await engine::Delay(loadDelay, true);
        auto it = clips.find(path);
        // Tests make a load fail through this exception; with a loadDelay it is thrown only after
        // the wait.
        if (it == clips.end()) throw std::runtime_error("no clip " + path);
        co_return it->second;
    }

    // A row of `seconds` of clip "Audio/Sound/a<id>.wav", registered with the clip table.
    AudioData Row(int id, AudioActionType type, float seconds = 5.0f, VoiceType voice = VoiceType::Sound) {
        AudioData r;
        r.id = id;
        r.VoiceType = voice;
        r.Atype = 1;
        r.Ptype = static_cast<int>(type);
        r.Vol = 1.0f;
        r.ResPath = "Audio/Sound/a" + std::to_string(id) + ".wav";
        // Since the clip is registered here, a test that wants a failing load changes ResPath
        // afterwards to a path with no entry.
        AddClip(r.ResPath, seconds);
        return r;
    }
    void Init(const std::vector<AudioData>& rows) { AudioManager::Instance().InitAudioManager(rows); }

    std::map<std::string, engine::Ref<engine::AudioClip>> clips;
    std::vector<NativeCall> native;
    std::vector<int> starts;
    std::vector<int> ends;
    engine::Ref<engine::GameObject> uiCamera;
    bool nativeIds = false;
    int lastNativeId = 0;
    float loadDelay = 0.0f;
};

}  // namespace GameFrame::testing
