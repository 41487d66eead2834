#include "framework/ui/audio/AudioParallel.h"

namespace GameFrame {

const std::map<int, std::shared_ptr<AudioActionBase>>& AudioParallel::Actions() const {
    static const std::map<int, std::shared_ptr<AudioActionBase>> none;
    return actions_ ? *actions_ : none;
}

void AudioParallel::PlayOne(int audioId) {
    std::weak_ptr<AudioCompositeBase> weakNode = weak_from_this();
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
    action->Play();
}

void AudioParallel::OnStart(int audioGuid, const std::weak_ptr<AudioActionBase>& action) {
    if (actions_) {
        if (auto a = action.lock()) (*actions_)[audioGuid] = a;
    }
    SendPlayStart(audioGuid);
}

void AudioParallel::OnEnd(int audioGuid) {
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
    if (!actions_ || actions_->empty()) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    std::vector<int> guids;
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

void AudioParallel::Pause(bool pause) {
    if (!actions_) return;
    auto actions = *actions_;
    for (auto& [guid, action] : actions) {
        if (action->GetSoundSource()) action->Pause(pause);
    }
}

void AudioParallel::Destroy() {
    actions_.reset();
    DestroyObject();
}

}  // namespace GameFrame
