#pragma once
// AudioTrace: a test's record of the sounds started, for checks that name what played. It
// records nothing until a test switches it on (the app never does), so a long run holds
// nothing here; the engine's reset switches it off and empties it. What is heard is the
// AudioMixer's business: this is only the list of starts.
//
//   AudioTrace::Enable();
//   source->Play();
//   const auto& r = AudioTrace::Records().back();   // r.clip == "click", r.volume == 0.5f
#include <string>
#include <vector>

namespace engine {

struct AudioPlayRecord {
    std::string clip;       // clip name
    std::string source;     // name of the source's scene object
    float time = 0.0f;      // unscaled engine time of the start
    float position = 0.0f;  // seconds into the clip at which play began
    // Heard volume: source volume × listener volume, 0 while muted.
    float volume = 0.0f;
    bool oneShot = false;
};

class AudioTrace {
public:
    static void Enable() { enabled_ = true; }
    static void Disable() {
        enabled_ = false;
        records_.clear();
    }
    static bool enabled() { return enabled_; }
    static const std::vector<AudioPlayRecord>& Records() { return records_; }
    static void Add(AudioPlayRecord record) {
        if (enabled_) records_.push_back(std::move(record));
    }
    static void Clear() { records_.clear(); }

private:
    static inline bool enabled_ = false;
    static inline std::vector<AudioPlayRecord> records_;
};

}  // namespace engine
