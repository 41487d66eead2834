#pragma once
// AudioTools: node ids, sound objects and clip loading for the sound parts.
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace GameFrame {

class AudioTools {
public:
    // From min up to but not including max, not in `used`.
    static int RandomId(int min, int max, const std::vector<int>* used);
    // A new child `name` of parent carrying a new (silent, stopped) source; none without a parent.
    static engine::Ref<engine::AudioSource> CreateSoundSource(const engine::Ref<engine::GameObject>& parent,
                                                              const std::string& name);
    static void DestroySoundSource(const engine::Ref<engine::AudioSource>& source);
    // Completes with the clip, none, or the load's failure.
    static engine::Task<engine::Ref<engine::AudioClip>> LoadClip(std::string path);
};

}  // namespace GameFrame
