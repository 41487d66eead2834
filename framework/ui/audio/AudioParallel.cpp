/*
 * Plays its sounds side by side, each action moving through two tables. PlayOne enters it in
 * loading_, OnStart moves it to actions_, and OnEnd drops it from both; the last two also pass the
 * event on. Stop disposes actions that are still loading without announcing an end, and calls
 * OnStop on the started ones.
 */
#include "framework/ui/audio/AudioParallel.h"

namespace GameFrame {

const std::map<int, std::shared_ptr<AudioActionBase>>& AudioParallel::Actions() const {
    static const std::map<int, std::shared_ptr<AudioActionBase>> none;
    return actions_ ? *actions_ : none;
}

void AudioParallel::PlayOne(int audioId) {
    std::weak_ptr<AudioCompositeBase> weakNode = weak_from_this();
    // The start callback needs the action, which exists only once NewAudio returns, so it reads
    // this holder, filled before Play. The weak reference keeps the action from owning itself
    // through its own callback.
    auto holder = std::make_shared<std::weak_ptr<AudioActionBase>>();
    auto action = NewAudio(
        getAudioType(audioId), audioId,
        [weakNode, holder](int guid) {
            if (auto node = weakNode.lock()) static_cast<AudioParallel*>(node.get())->OnStart(guid, *holder);
        },
        [weakNode](int guid) {
            if (auto node = weakNode.lock()) static_cast<AudioParallel*>(node.get())->OnEnd(guid);
        });
    if (!action) return;
    *holder = action;
    const int guid = action->GetAudioGuid();
    // Entered before Play, because a play may start or end within that call and its callback must
    // find the entry to erase.
    loading_[guid] = action;
    action->Play();
    // A play that ended at once (no row, no clip) is not loading any more.
    if (action->IsDisposed()) loading_.erase(guid);
}

void AudioParallel::OnStart(int audioGuid, const std::weak_ptr<AudioActionBase>& action) {
    loading_.erase(audioGuid);
    if (actions_) {
        if (auto a = action.lock()) (*actions_)[audioGuid] = a;
    }
    SendPlayStart(audioGuid);
}

void AudioParallel::OnEnd(int audioGuid) {
    loading_.erase(audioGuid);
    if (actions_) actions_->erase(audioGuid);
    SendPlayEnd(audioGuid);
}

void AudioParallel::Play(const std::vector<int>& ids) {
    for (int id : ids) PlayOne(id);
}

void AudioParallel::Play(const engine::Ref<engine::GameObject>& target, const std::vector<int>& ids) {
    if (!target) return;
    s_AudioRoot = target;
    Play(ids);
}

void AudioParallel::Stop(int voiceFilter) {
    // Recursive, so a handler run by OnStop can call Stop again on the same thread.
    std::lock_guard<std::recursive_mutex> guard(lock_);
    StopLoading(voiceFilter);
    if (!actions_ || actions_->empty()) return;
    std::vector<int> guids;
    // OnStop can lead to OnEnd, which erases from actions_, so the walk uses copied guids and
    // looks each one up again.
    for (const auto& [guid, action] : *actions_) guids.push_back(guid);
    for (int guid : guids) {
        if (!actions_) return;
        auto it = actions_->find(guid);
        if (it == actions_->end()) continue;
        auto action = it->second;
        if (voiceFilter != 0 && static_cast<int>(action->S_VoiceType()) != voiceFilter) continue;
        action->OnStop();
        if (actions_) actions_->erase(guid);
    }
}

void AudioParallel::StopLoading(int voiceFilter) {
    std::vector<std::pair<int, std::shared_ptr<AudioActionBase>>> pending;
    for (const auto& [guid, weak] : loading_) {
        if (auto action = weak.lock()) pending.emplace_back(guid, action);
    }
    // Walks strong references, so each action outlives its removal from loading_ and can still be
    // disposed.
    for (const auto& [guid, action] : pending) {
        if (voiceFilter != 0 && static_cast<int>(action->S_VoiceType()) != voiceFilter) continue;
        loading_.erase(guid);
        // Disposed now, the action gives up its play when the clip arrives. Its start was never
        // announced, so no end is either.
        if (!action->IsDisposed()) action->Dispose();
    }
    std::erase_if(loading_, [](const auto& entry) { return entry.second.expired(); });
}

void AudioParallel::Pause(bool pause) {
    if (!actions_) return;
    auto actions = *actions_;
    for (auto& [guid, action] : actions) {
        if (action->GetSoundSource()) action->Pause(pause);
    }
}

void AudioParallel::Destroy() {
    // Loading actions are not in actions_, so they are disposed separately; otherwise a clip
    // arriving later could still start. After the reset actions_ is null, which is why the other
    // methods test it.
    StopLoading(0);
    actions_.reset();
    DestroyObject();
}

}  // namespace GameFrame
