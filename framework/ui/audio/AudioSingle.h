#pragma once
// AudioSingle: one sound at a time; a new request stops the current sound and plays once the
// current one has ended (a faded sound fades out first). Only the newest request waits.
#include "framework/ui/audio/AudioCompositeBase.h"

namespace GameFrame {

class AudioSingle : public AudioCompositeBase {
public:
    AudioSingle(const engine::Ref<engine::GameObject>& parent, int nodeId, const std::string& name)
        : AudioCompositeBase(parent, nodeId, name) {}

    // Only the first id counts; an empty list plays id 0.
    void Play(const std::vector<int>& ids) override;
    void Play(const engine::Ref<engine::GameObject>&, const std::vector<int>&) override {}
    void Stop(int voiceFilter) override;
    void Pause(bool pause) override;
    void Destroy() override;

    const std::shared_ptr<AudioActionBase>& Current() const { return current_; }
    const std::shared_ptr<AudioActionBase>& Waiting() const { return waiting_; }

private:
    void OnEnd(int audioGuid);
    void DropWaiting();

    std::shared_ptr<AudioActionBase> current_;
    std::shared_ptr<AudioActionBase> waiting_;
};

}  // namespace GameFrame
