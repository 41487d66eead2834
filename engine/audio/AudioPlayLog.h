#pragma once
// AudioPlayLog: the headless stand-in for the speakers: every start of a sound is recorded
// here, and tests read what played.
//
//   source->Play();
//   const auto& r = AudioPlayLog::Records().back();   // r.clip == "click", r.volume == 0.5f
#include <string>
#include <vector>

namespace engine {

struct AudioPlayRecord {
    std::string clip;    // clip name
    std::string source;  // name of the source's scene object
    float time = 0.0f;   // unscaled engine time of the start
    float position = 0.0f;  // seconds into the clip at which play began
    // Heard volume: source volume × listener volume, 0 while muted.
    float volume = 0.0f;
    bool oneShot = false;
};

class AudioPlayLog {
public:
    static const std::vector<AudioPlayRecord>& Records() { return records_; }
    static void Add(AudioPlayRecord record) { records_.push_back(std::move(record)); }
    static void Clear() { records_.clear(); }

private:
    static inline std::vector<AudioPlayRecord> records_;
};

}  // namespace engine
