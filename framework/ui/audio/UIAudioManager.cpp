/*
 * Plays ids on up to three nodes, one for each composite type, and reuses them between calls. Play
 * finds the handler in a table filled on first use, and the handlers go through PlayOn, which
 * makes the node if needed. StopSingleNode and StopAll give their nodes up, while StopParallelNode
 * keeps its node for later plays.
 */
#include "framework/ui/audio/UIAudioManager.h"

#include "engine/core/StaticState.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/audio/AudioManager.h"

namespace GameFrame {

namespace {
std::unique_ptr<UIAudioManager>& Slot() {
    static std::unique_ptr<UIAudioManager> instance;
    return instance;
}
}  // namespace

UIAudioManager& UIAudioManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<UIAudioManager>();
    return *slot;
}

void UIAudioManager::Destroy() {
    // Releases the player's references without calling Stop on the nodes, so a node held elsewhere
    // lives on.
    Slot().reset();
}

void UIAudioManager::Play(AudioCompositeType type, const std::vector<int>& ids) {
    if (!filled_) {
        playTable_.clear();
        // Capturing this is sound because the table is a member and goes away with the player.
        playTable_[AudioCompositeType::Parallel] = [this](const std::vector<int>& v) {
            PlayOn(parallel_, AudioCompositeType::Parallel, v);
        };
        playTable_[AudioCompositeType::Sequence] = [this](const std::vector<int>& v) {
            PlayOn(sequence_, AudioCompositeType::Sequence, v);
        };
        playTable_[AudioCompositeType::Single] = [this](const std::vector<int>& v) {
            PlayOn(single_, AudioCompositeType::Single, v);
        };
        filled_ = true;
    }
    auto it = playTable_.find(type);
    if (it == playTable_.end()) return;
    // A play may end in this player's teardown: call a copy.
    auto play = it->second;
    play(ids);
}

void UIAudioManager::PlayOn(std::shared_ptr<AudioCompositeBase>& node, AudioCompositeType type,
                            const std::vector<int>& ids) {
    // node refers to the member itself, so what is created here is stored for the next play.
    if (!node) node = AudioManager::Instance().CreateNode(type);
    if (!node) return;
    // Holds the node through the call even if a callback clears the member.
    auto keep = node;
    keep->Play(ids);
}

void UIAudioManager::StopSingleNode(bool stop) {
    // Passing false does nothing; it does not resume or restart the node.
    if (!single_ || !stop) return;
    auto node = std::move(single_);
    single_ = nullptr;
    node->Stop(0);
}

void UIAudioManager::StopParallelNode(int voiceType) {
    CLog::LogFrame("StopParallelNode==StopParallelNode[" + std::to_string(voiceType) + "]");
    if (parallel_) {
        auto node = parallel_;
        node->Stop(voiceType);
    }
}

void UIAudioManager::StopAll() {
    // Pointers to the members let the loop empty the slots themselves; kinds that were not played
    // yet are skipped.
    for (auto* slot : {&parallel_, &sequence_, &single_}) {
        if (!*slot) continue;
        // Emptied before the stop, so code reached from Stop no longer finds this node in the
        // player.
        auto node = std::move(*slot);
        *slot = nullptr;
        node->Stop(0);
    }
}

void UIAudioManager::PauseAll(bool pause) {
    for (auto* slot : {&parallel_, &sequence_, &single_}) {
        if (auto node = *slot) node->Pause(pause);
    }
}

void UIAudioManager::PauseParallerNode(bool pause) {
    if (auto node = parallel_) node->Pause(pause);
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::UIAudioManager::Destroy);
