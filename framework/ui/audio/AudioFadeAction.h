#pragma once
// AudioFadeAction: a one-shot that fades in over the fade duration at its start and out over
// it before its end (or when stopped), then ends. A second stop during the fade-out ends it at once.
#include "framework/ui/audio/AudioActionBase.h"

namespace GameFrame {

class AudioFadeAction : public AudioActionBase {
public:
    static constexpr int DefaultFadeDuration = 1000;

    using AudioActionBase::AudioActionBase;

    void RefreshAudioVolume(VoiceType type, float volume) override;
    engine::Task<engine::Ref<engine::AudioSource>> OnPlay(AudioData row) override;
    void OnStop() override;
    void OnUpdate() override;
    void OnDispose() override;
    void OnSourceLost() override { FinishAction(); }

    float FadeBaseVolume() const { return fadeBaseVolume_; }
    bool IsStopping() const { return stopping_; }

protected:
    virtual bool Loops() const { return false; }
    virtual const char* NamePrefix() const { return "fade_"; }
    // Whether the play has come within one fade of its end.
    bool AtFadeOutPoint() const;
    // Fades the source in or out over the fade duration; `after` runs when an outward fade ends.
    // Without a source nothing happens and `after` never runs.
    void Fade(const engine::Ref<engine::AudioSource>& source, bool inwards, std::function<void()> after);
    void FinishAction();

    float fadeBaseVolume_ = 0.0f;
    int fadeDuration_ = DefaultFadeDuration;
    float clipLength_ = 0.0f;
    bool stopping_ = false;
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
    int fadeTimerId_ = 0;

private:
    void OnFadeTick(const engine::Ref<engine::AudioSource>& source, bool inwards, int remaining);
    void OnFadeEnd(int id, const engine::Ref<engine::AudioSource>& source, bool inwards,
                   const std::function<void()>& after);
};

}  // namespace GameFrame
