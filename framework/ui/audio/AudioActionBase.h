#pragma once
// AudioActionBase: one play of one audio id. It reads its row from the audio manager, loads
// the clip, creates its own sound object under its node's object, follows
// "GlobalVolumeChange", notices its own end and reports start and end (with its instance
// number) to the node through the two notices.
//
//   auto action = AudioActionBase::Make<AudioOnceAction>(nodeObject, 101, onStart, onEnd);
//   action->Play();     // asynchronous: the start notice comes once the clip has loaded
//   action->OnStop();   // end notice, then the action is disposed
//
// A live action keeps itself alive through its per-frame handle until it is disposed.
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/reflect/Box.h"
#include "framework/ui/audio/AudioData.h"
#include "framework/ui/audio/VoiceType.h"

namespace GameFrame {

class AudioActionBase : public std::enable_shared_from_this<AudioActionBase> {
public:
    using Notice = std::function<void(int audioGuid)>;

    AudioActionBase(engine::Ref<engine::GameObject> audioRoot, int audioId, Notice startCall, Notice endCall);
    virtual ~AudioActionBase() = default;
    AudioActionBase(const AudioActionBase&) = delete;
    AudioActionBase& operator=(const AudioActionBase&) = delete;

    // Constructs and starts the action (OnAwake, per-frame handle, volume subscription).
    template <class T>
    static std::shared_ptr<T> Make(engine::Ref<engine::GameObject> audioRoot, int audioId, Notice startCall,
                                   Notice endCall) {
        auto action = std::make_shared<T>(std::move(audioRoot), audioId, std::move(startCall), std::move(endCall));
        action->Begin();
        return action;
    }

    virtual void RefreshAudioVolume(VoiceType type, float volume);
    virtual void OnAwake() {}
    virtual engine::Task<engine::Ref<engine::AudioSource>> OnPlay(AudioData row) = 0;
    virtual void OnPause(bool) {}
    virtual void OnStop() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnDispose() = 0;
    // The sound object went from outside (its parent was destroyed): the sound has ended.
    virtual void OnSourceLost() { OnStop(); }

    // Starts the asynchronous play; returns at once.
    void Play();
    void Stop() { OnStop(); }
    void Pause(bool pause);
    // Ends the per-frame handle and the volume subscription, then OnDispose.
    void Dispose();
    bool IsPlaying() const;
    void Mute(bool mute);

    int GetAudioId() const { return s_AudioId; }
    int GetAudioGuid() const { return s_AudioGuid; }
    const engine::Ref<engine::AudioSource>& GetSoundSource() const { return soundSource_; }
    VoiceType S_VoiceType() const { return s_VoiceType; }
    bool IsDisposed() const { return disposed_; }
    // Called (with the instance number) when a play ends without a source: no clip, no row or
    // no node object. No notice is given for such a play.
    void SetNoSourceCall(Notice call) { noSourceCall_ = std::move(call); }

protected:
    void OnStartCall();
    void OnEndCall();
    float GetSettingVolume() const;
    // The clip of the path, or none when it is missing or its load failed.
    static engine::Task<engine::Ref<engine::AudioClip>> LoadRowClip(std::string path);
    // A stopped, configured source under the node's object, started at startTime; none when
    // the node's object is gone.
    engine::Ref<engine::AudioSource> StartSource(const engine::Ref<engine::AudioClip>& clip, const std::string& prefix,
                                                 int atype, float volume, float startTime, bool loop);

    int s_UpdateId = 0;
    int s_AudioId = 0;
    int s_AudioGuid = 0;
    float s_Vol = 1.0f;
    VoiceType s_VoiceType{};
    engine::Ref<engine::GameObject> s_AudioRoot;
    engine::Ref<engine::AudioSource> soundSource_;
    Notice s_StartCall;
    Notice s_EndCall;

private:
    void Begin();
    void Tick();
    void OnGlobalVolumeChange(const engine::BoxArray* args);
    static engine::Task<> PlayRoutine(std::shared_ptr<AudioActionBase> self);

    bool disposed_ = false;
    bool hadSource_ = false;
    Notice noSourceCall_;
    static inline int nextGuid_ = 0;
};

}  // namespace GameFrame
