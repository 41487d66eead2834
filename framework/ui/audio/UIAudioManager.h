#pragma once
// UIAudioManager: the sound player of windows and game logic. It keeps one node of each kind
// under the audio root, made on the first play of that kind.
//
//   UIAudioManager::Instance().Play(AudioCompositeType::Parallel, {101, 102});
//   UIAudioManager::Instance().StopParallelNode(static_cast<int>(VoiceType::Sound));
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/ui/audio/AudioCompositeBase.h"
#include "framework/ui/audio/AudioCompositeType.h"

namespace GameFrame {

class UIAudioManager {
public:
    static UIAudioManager& Instance();
    // Drops the singleton: the next Instance is a new player without nodes.
    static void Destroy();

    void Play(AudioCompositeType type, const std::vector<int>& ids);
    // true: stops the single node and forgets it.
    void StopSingleNode(bool stop);
    // Stops the parallel node's sounds of that voice type (0: all).
    void StopParallelNode(int voiceType);
    void StopAll();
    void PauseAll(bool pause);
    void PauseParallerNode(bool pause);

    const std::shared_ptr<AudioCompositeBase>& ParallelNode() const { return parallel_; }
    const std::shared_ptr<AudioCompositeBase>& SequenceNode() const { return sequence_; }
    const std::shared_ptr<AudioCompositeBase>& SingleNode() const { return single_; }

private:
    void PlayOn(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type, const std::vector<int>& ids);

    std::shared_ptr<AudioCompositeBase> parallel_;
    std::shared_ptr<AudioCompositeBase> sequence_;
    std::shared_ptr<AudioCompositeBase> single_;
    bool filled_ = false;
    std::map<AudioCompositeType, std::function<void(const std::vector<int>&)>> playTable_;
};

}  // namespace GameFrame
