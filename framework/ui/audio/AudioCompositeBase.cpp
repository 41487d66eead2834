/*
 * Gives a sound node its game object and turns play types into actions. getAudioType reads the
 * type from the audio manager's row, NewAudio builds the matching action under the node's root,
 * and the two senders broadcast its start and end by instance number. How sounds overlap is left
 * to the derived classes.
 */
#include "framework/ui/audio/AudioCompositeBase.h"

#include "engine/core/Transform.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/ui/audio/AudioFadeAction.h"
#include "framework/ui/audio/AudioLoopAction.h"
#include "framework/ui/audio/AudioLoopFadeAction.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/AudioOnceAction.h"

namespace GameFrame {

AudioCompositeBase::AudioCompositeBase(const engine::Ref<engine::GameObject>& parent, int nodeId,
                                       const std::string& name)
    : s_NodeId(nodeId) {
    nodeObject_ = parent ? engine::GameObject::Create(name, parent->transform()) : engine::GameObject::Create(name);
    // Both references start on the same object, but they serve different ends: new actions are
    // placed under s_AudioRoot, while DestroyObject destroys nodeObject_.
    s_AudioRoot = nodeObject_;
}

AudioActionType AudioCompositeBase::getAudioType(int audioId) {
    const AudioData* row = AudioManager::Instance().GetAudioData(audioId);
    // The cast does not check the range: a Ptype of 7 passes through here and makes NewAudio
    // return nullptr.
    return row ? static_cast<AudioActionType>(row->Ptype) : AudioActionType::Once;
}

std::shared_ptr<AudioActionBase> AudioCompositeBase::NewAudio(AudioActionType type, int audioId,
                                                              AudioActionBase::Notice startCall,
                                                              AudioActionBase::Notice endCall) {
    // Make also runs Begin, so the returned action already has its frame handle and volume
    // subscription but is silent. The caller still has to call Play, or Dispose to release it.
    switch (type) {
        case AudioActionType::Once:
            return AudioActionBase::Make<AudioOnceAction>(s_AudioRoot, audioId, std::move(startCall), std::move(endCall));
        case AudioActionType::Loop:
            return AudioActionBase::Make<AudioLoopAction>(s_AudioRoot, audioId, std::move(startCall), std::move(endCall));
        case AudioActionType::Fade:
            return AudioActionBase::Make<AudioFadeAction>(s_AudioRoot, audioId, std::move(startCall), std::move(endCall));
        case AudioActionType::LoopFade:
            return AudioActionBase::Make<AudioLoopFadeAction>(s_AudioRoot, audioId, std::move(startCall),
                                                              std::move(endCall));
    }
    // Reached for values outside the enum, so callers that pass a row's type need to check the
    // result.
    return nullptr;
}

void AudioCompositeBase::SendPlayStart(int audioGuid) {
    MsgDispatcher::SendMessage("AudioPlayStart", engine::BoxArray{engine::Box(audioGuid)});
}

void AudioCompositeBase::SendPlayEnd(int audioGuid) {
    MsgDispatcher::SendMessage("AudioPlayEnd", engine::BoxArray{engine::Box(audioGuid)});
}

void AudioCompositeBase::DestroyObject() {
    // At once: sounds still loading must find their parent gone.
    if (nodeObject_) engine::Object::DestroyImmediate(nodeObject_);
}

}  // namespace GameFrame
