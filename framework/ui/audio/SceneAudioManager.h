#pragma once
// SceneAudioManager: plays ids on one parallel node whose sounds are attached to a scene
// object given with each call, with the listener in 3D mode. Only Parallel is served.
//
//   SceneAudioManager::Instance().Play(AudioCompositeType::Parallel, enemy, {301});
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/ui/audio/AudioCompositeBase.h"
#include "framework/ui/audio/AudioCompositeType.h"

namespace GameFrame {

class SceneAudioManager {
public:
    static SceneAudioManager& Instance();
    static void ResetForTests();

    void Play(AudioCompositeType type, const engine::Ref<engine::GameObject>& target, const std::vector<int>& ids);
    void StopAll();
    void PauseAll(bool pause);
    void PauseParallerNode(bool pause);
    // Stops and unregisters the parallel node; later plays go on using it.
    void Destroy();

    const std::shared_ptr<AudioCompositeBase>& ParallelNode() const { return parallel_; }

private:
    std::shared_ptr<AudioCompositeBase> parallel_;
    bool filled_ = false;
    std::map<AudioCompositeType,
             std::function<void(const engine::Ref<engine::GameObject>&, const std::vector<int>&)>>
        playTable_;
};

}  // namespace GameFrame
