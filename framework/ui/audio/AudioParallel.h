#pragma once
// AudioParallel: plays every request at once. A play with a scene object moves the node's
// sound objects under that object from then on.
#include <map>
#include <mutex>
#include <optional>

#include "framework/ui/audio/AudioCompositeBase.h"

namespace GameFrame {

class AudioParallel : public AudioCompositeBase {
public:
    AudioParallel(const engine::Ref<engine::GameObject>& parent, int nodeId, const std::string& name)
        : AudioCompositeBase(parent, nodeId, name) {}

    void Play(const std::vector<int>& ids) override;
    void Play(const engine::Ref<engine::GameObject>& target, const std::vector<int>& ids) override;
    // Stops the actions of that voice type (0: all); the node stays usable.
    void Stop(int voiceFilter) override;
    void Pause(bool pause) override;
    void Destroy() override;

    // Started actions by instance number.
    const std::map<int, std::shared_ptr<AudioActionBase>>& Actions() const;

private:
    void PlayOne(int audioId);
    void OnStart(int audioGuid, const std::weak_ptr<AudioActionBase>& action);
    void StopLoading(int voiceFilter);
    void OnEnd(int audioGuid);

    std::optional<std::map<int, std::shared_ptr<AudioActionBase>>> actions_{std::in_place};
    // Sounds whose clip is still loading, by instance number: a stop must reach them too, or
    // they would start once loaded and play on.
    std::map<int, std::weak_ptr<AudioActionBase>> loading_;
    std::recursive_mutex lock_;
};

}  // namespace GameFrame
