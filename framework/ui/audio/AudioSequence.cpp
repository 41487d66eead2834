/*
 * Keeps a queue of actions in which the front one is the one playing. When the front ends, or
 * reports that it has no source, it is removed and the next one starts. The callbacks hold the
 * node weakly, so one that arrives after the node is gone does nothing.
 */
#include "framework/ui/audio/AudioSequence.h"

namespace GameFrame {

void AudioSequence::PlayOne(int audioId) {
    AudioActionType type = getAudioType(audioId);
    // A loop would never end and would hold back everything queued behind it.
    if (type == AudioActionType::Loop) type = AudioActionType::Once;
    std::weak_ptr<AudioCompositeBase> weakNode = weak_from_this();
    auto action = NewAudio(type, audioId, [](int guid) { SendPlayStart(guid); },
                           [weakNode](int guid) {
                               if (auto node = weakNode.lock()) static_cast<AudioSequence*>(node.get())->OnEnd(guid);
                           });
    if (!action) return;
    action->SetNoSourceCall([weakNode](int guid) {
        if (auto node = weakNode.lock()) static_cast<AudioSequence*>(node.get())->OnNoSource(guid);
    });
    // Read before the push: for ids {5, 6} the first finds the queue empty and plays, while the
    // second waits for 5 to end.
    const bool idle = queue_.empty();
    queue_.push_back(action);
    if (idle) action->Play();
}

void AudioSequence::OnEnd(int audioGuid) {
    if (!stopping_ && !queue_.empty()) queue_.pop_front();
    SendPlayEnd(audioGuid);
    if (!stopping_ && !queue_.empty()) queue_.front()->Play();
}

void AudioSequence::OnNoSource(int audioGuid) {
    if (stopping_ || queue_.empty() || queue_.front()->GetAudioGuid() != audioGuid) return;
    queue_.pop_front();
    if (!queue_.empty()) queue_.front()->Play();
}

void AudioSequence::Play(const std::vector<int>& ids) {
    for (int id : ids) PlayOne(id);
}

void AudioSequence::Stop(int) {
    // While this is set, OnEnd still sends its notice but neither removes nor starts anything.
    stopping_ = true;
    // Iterating a local queue keeps the loop valid whatever the callbacks raised by OnStop do to
    // queue_.
    auto queue = std::move(queue_);
    queue_.clear();
    for (auto& action : queue) {
        if (action->GetSoundSource()) {
            action->OnStop();
        } else if (!action->IsDisposed()) {
            // Never started (or still loading): released without notices.
            action->Dispose();
        }
    }
    Destroy();
}

void AudioSequence::Pause(bool pause) {
    auto queue = queue_;
    for (auto& action : queue) {
        if (action->GetSoundSource()) action->Pause(pause);
    }
}

void AudioSequence::Destroy() {
    stopping_ = false;
    queue_.clear();
    DestroyObject();
}

}  // namespace GameFrame
