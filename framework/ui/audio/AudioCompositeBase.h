#pragma once
// AudioCompositeBase: a sound node: turns audio ids into actions and decides how its sounds
// overlap. Nodes are created, numbered and registered by AudioManager::CreateNode. Every
// start and end of one of its sounds is announced as "AudioPlayStart" / "AudioPlayEnd" with
// the action's instance number.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/ui/audio/AudioActionBase.h"
#include "framework/ui/audio/AudioActionType.h"

namespace GameFrame {

class AudioCompositeBase : public std::enable_shared_from_this<AudioCompositeBase> {
public:
    // Creates the node's own object `name` under parent.
    AudioCompositeBase(const engine::Ref<engine::GameObject>& parent, int nodeId, const std::string& name);
    virtual ~AudioCompositeBase() = default;
    AudioCompositeBase(const AudioCompositeBase&) = delete;
    AudioCompositeBase& operator=(const AudioCompositeBase&) = delete;

    virtual void Play(const std::vector<int>& ids) = 0;
    virtual void Play(const engine::Ref<engine::GameObject>& target, const std::vector<int>& ids) = 0;
    // Voice filter 0 stops every sound.
    virtual void Stop(int voiceFilter) = 0;
    virtual void Pause(bool pause) = 0;
    virtual void Destroy() = 0;

    int GetNodeId() const { return s_NodeId; }
    const engine::Ref<engine::GameObject>& AudioRoot() const { return s_AudioRoot; }
    // The row's play type, Once when the id has no row.
    static AudioActionType getAudioType(int audioId);
    // None for a type outside 1 to 4.
    std::shared_ptr<AudioActionBase> NewAudio(AudioActionType type, int audioId, AudioActionBase::Notice startCall,
                                              AudioActionBase::Notice endCall);

protected:
    static void SendPlayStart(int audioGuid);
    static void SendPlayEnd(int audioGuid);
    void DestroyObject();

    int s_NodeId = 0;
    engine::Ref<engine::GameObject> s_AudioRoot;

private:
    engine::Ref<engine::GameObject> nodeObject_;
};

}  // namespace GameFrame
