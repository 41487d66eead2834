#pragma once
// AudioSequence: plays its requests one after the other (a loop row plays once). Stopping
// ends the node: its object and every sound object under it go. An id that cannot play
// (no row, no clip) is skipped.
#include <deque>

#include "framework/ui/audio/AudioCompositeBase.h"

namespace GameFrame {

class AudioSequence : public AudioCompositeBase {
public:
    AudioSequence(const engine::Ref<engine::GameObject>& parent, int nodeId, const std::string& name)
        : AudioCompositeBase(parent, nodeId, name) {}

    void Play(const std::vector<int>& ids) override;
    void Play(const engine::Ref<engine::GameObject>&, const std::vector<int>&) override {}
    void Stop(int voiceFilter) override;
    void Pause(bool pause) override;
    void Destroy() override;

    // The playing action first.
    const std::deque<std::shared_ptr<AudioActionBase>>& Queue() const { return queue_; }

private:
    void PlayOne(int audioId);
    void OnEnd(int audioGuid);
    // A head that could not play is skipped, so one missing clip does not hold the queue.
    void OnNoSource(int audioGuid);

    std::deque<std::shared_ptr<AudioActionBase>> queue_;
    bool stopping_ = false;
};

}  // namespace GameFrame
