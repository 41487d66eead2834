/*
 * Carries one sound from loading to disposal. Begin registers a per-frame handle and a volume
 * listener; Play then starts a routine that reads the row, awaits the subclass's OnPlay, and
 * either keeps the returned source and gives the start notice or disposes the action. From then on
 * Tick drives OnUpdate, or OnSourceLost once the source has vanished. Dispose undoes what Begin
 * set up.
 */
#include "framework/ui/audio/AudioActionBase.h"

#include <exception>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/AudioMode.h"
#include "framework/ui/audio/AudioTools.h"

namespace GameFrame {

namespace {
constexpr const char* kVolumeKey = "GlobalVolumeChange";
}

AudioActionBase::AudioActionBase(engine::Ref<engine::GameObject> audioRoot, int audioId, Notice startCall,
                                 Notice endCall)
    : s_AudioId(audioId),
      s_AudioRoot(std::move(audioRoot)),
      s_StartCall(std::move(startCall)),
      s_EndCall(std::move(endCall)) {
    // The counter is shared by all actions. The first gets 1, and after INT32_MAX it starts again
    // at 1, so a number is never 0 or negative.
    nextGuid_ = nextGuid_ == INT32_MAX ? 1 : nextGuid_ + 1;
    s_AudioGuid = nextGuid_;
}

// Kept out of the constructor because shared_from_this needs an owning shared_ptr, which exists
// only once make_shared has returned.
void AudioActionBase::Begin() {
    OnAwake();
    // The handle owns the action: it lives while registered, as long as it may still sound.
    std::shared_ptr<AudioActionBase> self = shared_from_this();
    s_UpdateId = UpdateManager::AddHandle(UpdateManager::UpdateHandle([self] { self->Tick(); }));
    MsgDispatcher::EventHandler handler(self, &AudioActionBase::OnGlobalVolumeChange);
    // Removing first keeps the handler from being listed twice. Dispose builds an equal handler
    // from the same object and method to unsubscribe.
    MsgDispatcher::RemoveEventListener(kVolumeKey, handler);
    MsgDispatcher::AddEventListener(kVolumeKey, handler);
}

void AudioActionBase::Tick() {
    if (disposed_) return;
    // An empty source has two meanings: still loading, or destroyed from outside. hadSource_ tells
    // them apart, so a slow load is not taken for a lost sound.
    if (hadSource_ && !soundSource_) {
        OnSourceLost();
        return;
    }
    OnUpdate();
}

void AudioActionBase::Play() {
    // Fire and forget: the routine holds the action until the clip has loaded.
    [[maybe_unused]] auto routine = PlayRoutine(shared_from_this());
}

// Static with the owner as a by-value parameter: the coroutine frame keeps its own shared_ptr
// across the await, where a member coroutine would hold only a bare this.
engine::Task<> AudioActionBase::PlayRoutine(std::shared_ptr<AudioActionBase> self) {
    const AudioData* found = AudioManager::Instance().GetAudioData(self->s_AudioId);
    if (!found || !self->s_AudioRoot) {
        if (!self->disposed_) self->Dispose();
        if (self->noSourceCall_) self->noSourceCall_(self->s_AudioGuid);
        co_return;
    }
    AudioData row = *found;
    // A row volume of zero or less counts as full volume: 0 becomes 1.0, while 0.4 stays 0.4.
    self->s_Vol = row.Vol > 0.0f ? row.Vol : 1.0f;
    self->s_VoiceType = row.VoiceType;
    engine::Ref<engine::AudioSource> source = co_await self->OnPlay(row);
    self->soundSource_ = source;
    if (source) {
        self->hadSource_ = true;
        self->OnStartCall();
    } else if (!self->disposed_) {
        // Nothing to time or to end: let go of the frame handle and the subscription.
        self->Dispose();
        // Sent after Dispose, so the receiver finds the action already disposed.
        if (self->noSourceCall_) self->noSourceCall_(self->s_AudioGuid);
    }
}

void AudioActionBase::RefreshAudioVolume(VoiceType type, float volume) {
    // The setting scales the row's volume: 0.5 in the row and a setting of 0.4 give 0.2. Before
    // the source exists the change is not applied here.
    if (type == s_VoiceType && soundSource_) soundSource_->SetVolume(s_Vol * volume);
}

void AudioActionBase::Pause(bool pause) {
    if (!soundSource_) return;
    if (pause) {
        soundSource_->Pause();
    } else {
        soundSource_->UnPause();
    }
    OnPause(pause);
}

void AudioActionBase::Dispose() {
    disposed_ = true;
    if (s_UpdateId != 0) {
        UpdateManager::RemoveHandleById(s_UpdateId);
        s_UpdateId = 0;
    }
    // shared_from_this needs a living owner, so Dispose must not be called from a destructor.
    MsgDispatcher::RemoveEventListener(
        kVolumeKey, MsgDispatcher::EventHandler(shared_from_this(), &AudioActionBase::OnGlobalVolumeChange));
    OnDispose();
}

bool AudioActionBase::IsPlaying() const {
    return soundSource_ && soundSource_->isPlaying();
}

void AudioActionBase::Mute(bool mute) {
    if (soundSource_) soundSource_->mute = mute;
}

void AudioActionBase::OnStartCall() {
    if (s_StartCall) s_StartCall(s_AudioGuid);
}

void AudioActionBase::OnEndCall() {
    if (s_EndCall) s_EndCall(s_AudioGuid);
}

float AudioActionBase::GetSettingVolume() const {
    switch (s_VoiceType) {
        case VoiceType::Sound:
            return GlobalData::SoundGameVolume();
        case VoiceType::Music:
            return GlobalData::MusicGameVolume();
    }
    return 1.0f;
}

void AudioActionBase::OnGlobalVolumeChange(const engine::BoxArray* args) {
    // Fewer than two values are ignored silently; two that do not convert are logged.
    if (!args || args->size() < 2) return;
    VoiceType type{};
    float volume = 0.0f;
    if (!(*args)[0].TryConvert(type) || !(*args)[1].TryConvert(volume)) {
        CLog::Error("GlobalVolumeChange: payload is not (voice type, volume)");
        return;
    }
    RefreshAudioVolume(type, volume);
}

// Turns a load exception into an empty clip, so an awaiting OnPlay checks one result for both a
// missing and a failed clip.
engine::Task<engine::Ref<engine::AudioClip>> AudioActionBase::LoadRowClip(std::string path) {
    engine::Ref<engine::AudioClip> clip;
    try {
        clip = co_await AudioTools::LoadClip(path);
    } catch (const std::exception& e) {
        CLog::Error("Audio clip failed to load: " + path + " (" + e.what() + ")");
    }
    co_return clip;
}

engine::Ref<engine::AudioSource> AudioActionBase::StartSource(const engine::Ref<engine::AudioClip>& clip,
                                                              const std::string& prefix, int atype, float volume,
                                                              float startTime, bool loop) {
    auto source = AudioTools::CreateSoundSource(s_AudioRoot, prefix + std::to_string(s_AudioGuid));
    if (!source) return {};
    // Only A2D is flat; any other mode value is played as fully spatial.
    source->spatialBlend = atype == static_cast<int>(AudioMode::A2D) ? 0.0f : 1.0f;
    if (atype == static_cast<int>(AudioMode::A3D)) source->dopplerLevel = 0.0f;
    source->SetClip(clip);
    // Used as passed, without s_Vol, so the caller must already have multiplied the row volume by
    // the setting.
    source->SetVolume(volume);
    source->SetTime(startTime);
    source->loop = loop;
    source->Play();
    return source;
}

}  // namespace GameFrame
