/*
 * Plays scene sounds through a singleton and a parallel node, both made on first use. The first
 * Play fills the handler table and moves the listener to 3D; each call then dispatches on the
 * type, and a type without a handler is ignored. StopAll gives the node up, so the next play makes
 * a new one, whereas Destroy keeps the pointer.
 */
#include "framework/ui/audio/SceneAudioManager.h"

#include "engine/core/StaticState.h"
#include "framework/ui/audio/AudioManager.h"

namespace GameFrame {

namespace {
std::unique_ptr<SceneAudioManager>& Slot() {
    static std::unique_ptr<SceneAudioManager> instance;
    return instance;
}
}  // namespace

SceneAudioManager& SceneAudioManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SceneAudioManager>();
    return *slot;
}

void SceneAudioManager::ResetForTests() {
    Slot().reset();
}

void SceneAudioManager::Play(AudioCompositeType type, const engine::Ref<engine::GameObject>& target,
                             const std::vector<int>& ids) {
    if (!filled_) {
        playTable_.clear();
        playTable_[AudioCompositeType::Parallel] = [this](const engine::Ref<engine::GameObject>& go,
                                                          const std::vector<int>& v) {
            if (!parallel_) parallel_ = AudioManager::Instance().CreateNode(AudioCompositeType::Parallel);
            // Without a node this play is dropped, and the next one tries to create it again.
            if (!parallel_) return;
            auto node = parallel_;
            node->Play(go, v);
        };
        AudioManager::Instance().MoveAudioListen(AudioMode::A3D);
        filled_ = true;
    }
    auto it = playTable_.find(type);
    if (it == playTable_.end()) return;
    // A copy of the handler stays valid even if the call resets the manager that owns the table.
    auto play = it->second;
    play(target, ids);
}

void SceneAudioManager::StopAll() {
    if (!parallel_) return;
    // The member is emptied before the stop, so a play triggered by it makes a new node instead of
    // using the one being stopped.
    auto node = std::move(parallel_);
    parallel_ = nullptr;
    node->Stop(0);
}

void SceneAudioManager::PauseAll(bool pause) {
    if (auto node = parallel_) node->Pause(pause);
}

void SceneAudioManager::PauseParallerNode(bool pause) {
    PauseAll(pause);
}

void SceneAudioManager::Destroy() {
    if (parallel_) AudioManager::Instance().DestroyNode(parallel_->GetNodeId());
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::SceneAudioManager::ResetForTests);
