#pragma once
// NativeSounds: the phone's own sound-effect player (preloadEffect, playEffect and the
// pause, resume and stop calls), played through the engine's AudioMixer as a phone's native
// layer plays through its speakers. A sound is named by its native path
// ("<platform>/<game folder>/audio/once/<file>"): the file of that name in the packaged data
// folder when there is one, else the clip the game's bundles carry for the same path (the
// desktop's packaged data has one copy of each sound, in the bundles). Each sound is decoded
// once and kept until unloaded.
//
// A sound it cannot find answers 0, as a phone without it would, so the game plays the sound
// itself instead of muting its own copy for a sound that never comes.
//
//   NativeSounds sounds;
//   int32_t id = sounds.Play("Android/proj_gearloft/audio/once/btn.wav", false, 1, 0, 0.8f, 1);
//   sounds.Stop(id);
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace native {

class NativeSounds {
public:
    // `paths` as the audio manager sends it: native paths, each followed by ','.
    void Preload(const std::string& paths);
    // The sound's id (never 0) when the sound is found, else 0 with a logged error. The
    // heard volume is gain × the effects volume.
    int32_t Play(const std::string& path, bool loop, float pitch, float pan, float gain, float effectsVolume);
    void Pause(int32_t id);
    void Resume(int32_t id);
    void Stop(int32_t id);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void Unload(const std::string& path);
    // Stops every sound and forgets every file.
    void End();

    // Sounds decoded and kept, by native path.
    size_t loadedCount() const { return clips_.size(); }

private:
    struct Playing {
        engine::AudioMixer::VoiceId voice = 0;
        engine::AudioVoiceSettings settings;
    };

    // The decoded sound of the path, loading it the first time; empty when there is none.
    engine::Ref<engine::AudioClip> Find(const std::string& path, bool logMissing);
    void SetPaused(Playing& sound, bool paused);
    // Forgets the sounds that have ended.
    void Prune();

    std::map<std::string, engine::Ref<engine::AudioClip>> clips_;
    std::set<std::string> reported_;
    std::map<int32_t, Playing> playing_;
    int32_t nextId_ = 1;
};

}  // namespace native
