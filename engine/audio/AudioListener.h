#pragma once
// AudioListener: the one ear of the scene. Its global volume scales every sound heard and
// its pause switch freezes every source and silences the mixer.
//
//   go->AddComponent<AudioListener>();
//   AudioListener::SetVolume(0.5f);
//   AudioListener::SetPause(true);   // sources keep their positions until unpaused
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    AudioListener() = default;
    AudioListener(const AudioListener&) = default;

    // Clamped to [0, 1].
    static float volume() { return volume_; }
    static void SetVolume(float value);
    static bool pause() { return pause_; }
    static void SetPause(bool value);
    // The listener that was added last and is still alive, or none.
    static Ref<AudioListener> Current();

    static void ResetForTests();

    REFLECT(AudioListener, "engine.AudioListener", void)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
    static inline Ref<AudioListener> current_;
};

}  // namespace engine
