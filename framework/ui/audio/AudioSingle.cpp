/*
 * Holds at most one current and one waiting action. A request made during playback replaces the
 * waiting action and stops the current one; the OnEnd that follows makes the waiting action
 * current and plays it.
 */
#include "framework/ui/audio/AudioSingle.h"

namespace GameFrame {

void AudioSingle::Play(const std::vector<int>& ids) {
    const int audioId = ids.empty() ? 0 : ids.front();
    std::weak_ptr<AudioCompositeBase> weakNode = weak_from_this();
    auto action = NewAudio(getAudioType(audioId), audioId, [](int guid) { SendPlayStart(guid); },
                           [weakNode](int guid) {
                               if (auto node = weakNode.lock()) static_cast<AudioSingle*>(node.get())->OnEnd(guid);
                           });
    if (!action) return;
    if (current_) {
        DropWaiting();
        waiting_ = action;
        // waiting_ is already set because OnEnd may run inside this stop and looks for it there.
        // The local pointer keeps the action alive when OnEnd clears current_.
        auto current = current_;
        current->OnStop();
    } else {
        current_ = action;
        action->Play();
    }
}

void AudioSingle::OnEnd(int audioGuid) {
    current_ = nullptr;
    SendPlayEnd(audioGuid);
    if (waiting_) {
        current_ = std::move(waiting_);
        waiting_ = nullptr;
        current_->Play();
    }
}

void AudioSingle::DropWaiting() {
    // A waiting action has not been played yet, so it is disposed directly instead of being
    // stopped.
    if (waiting_ && !waiting_->IsDisposed()) waiting_->Dispose();
    waiting_ = nullptr;
}

void AudioSingle::Stop(int) {
    // The node goes: what waits must not start on the current sound's end.
    DropWaiting();
    if (current_) {
        auto current = current_;
        current->OnStop();
    }
    Destroy();
}

void AudioSingle::Pause(bool pause) {
    if (current_ && current_->GetSoundSource()) current_->Pause(pause);
}

void AudioSingle::Destroy() {
    current_ = nullptr;
    DropWaiting();
    DestroyObject();
}

}  // namespace GameFrame
