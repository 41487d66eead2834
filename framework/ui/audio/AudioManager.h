#pragma once
// AudioManager: the process-wide holder of the sound parts' shared state: the current game's
// audio table, the persistent "AudioRoot" object, the one listener, the registry of sound
// nodes and the map from audio ids to the native sound player's paths. It also sets and
// broadcasts the music and sound volumes ("GlobalVolumeChange": voice type, volume).
//
//   AudioManager::Instance().InitAudioManager(rows);   // at each game start
//   UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {101});
//   AudioManager::Instance().Destroy();                // in the game's exit path
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "framework/ui/audio/AudioCompositeType.h"
#include "framework/ui/audio/AudioData.h"
#include "framework/ui/audio/AudioMode.h"
#include "framework/ui/audio/VoiceType.h"

namespace GameFrame {

class AudioCompositeBase;

class AudioManager {
public:
    static constexpr int MinNodeId = 1;
    static constexpr int MaxNodeId = 10000;

    static AudioManager& Instance();

    // Replaces the table, preloads the native one-shots, creates the root and places the
    // listener. A repeated id logs an error and stops there (the table keeps the rows before it).
    void InitAudioManager(const std::vector<AudioData>& rows);
    const AudioData* GetAudioData(int id) const;
    // The native player's path of the id, or "".
    std::string GetAndroidAudioID(int id) const;
    // Under the audio root when no parent is given; none for a type outside 1 to 3.
    std::shared_ptr<AudioCompositeBase> CreateNode(AudioCompositeType type,
                                                   engine::Ref<engine::GameObject> parent = {});
    void DestroyNode(int nodeId);
    // Stops every node, empties the node table and the audio table.
    void ClearNode();
    void MoveAudioListen(AudioMode mode);
    void SetMusicGameVolume(VoiceType type, float volume);
    void SetGameVolume(float volume);
    void Destroy();

    const engine::Ref<engine::GameObject>& AudioRoot() const { return audioRoot_; }
    const engine::Ref<engine::AudioListener>& Listener() const { return listener_; }
    const std::map<int, std::shared_ptr<AudioCompositeBase>>& Nodes() const { return nodes_; }
    const std::map<int, AudioData>& AudioTable() const { return audioTable_; }
    const std::map<int, std::string>& NativePaths() const { return nativePaths_; }

    static void ResetForTests();

private:
    void OnCreate();
    void CreateAudioRoot();
    static std::string NativePath(const std::string& resPath);

    engine::Ref<engine::AudioListener> listener_;
    engine::Ref<engine::GameObject> audioRoot_;
    std::map<int, std::shared_ptr<AudioCompositeBase>> nodes_;
    std::map<int, AudioData> audioTable_;
    std::map<int, std::string> nativePaths_;
};

}  // namespace GameFrame
