#pragma once
// AnimationCurve: a value over time through keyframes, cubic Hermite between
// neighbouring keys (each key's outgoing and the next key's incoming slope),
// with wrap modes before the first key and after the last.
//
//   AnimationCurve c = AnimationCurve::EaseInOut(0, 0, 1, 1);
//   float v = c.Evaluate(0.25f);              // 0.15625
//   c.postWrapMode = WrapMode::PingPong;      // 1.5 reads as 0.5
//
// An infinite tangent makes the segment a step: it holds the earlier key's value.
#include <initializer_list>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace engine {

// Loop and PingPong repeat; Once, Clamp, ClampForever and Default hold the end value.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

    REFLECT_ROOT(Keyframe, "engine.Keyframe", FIELD(time), FIELD(value), FIELD(inTangent), FIELD(outTangent))
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Keys are kept in time order; two keys at one time keep the later one.
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    Keyframe operator[](int index) const;
    // Adds a key with smooth tangents from its neighbours; -1 when a key already sits at that time.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Replaces key `index` (kept in order); returns its new index, -1 when out of range.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);
    // Sets the tangents of key `index` to the slope through its neighbours.
    void SmoothTangents(int index, float weight = 0.0f);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
