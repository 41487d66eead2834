/*
 * Stores keys in strictly rising time order and reads a value between them. SetKeys, AddKey and
 * MoveKey keep that order, with no two keys at one time; Evaluate's binary search and the slope
 * divisions in SmoothTangents depend on it. Evaluate first wraps a time outside the keys into
 * their range, then blends the two keys around it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Where `time` falls inside [start, end] under the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
    float len = end - start;
    // Also keeps fmod from dividing by zero.
    if (len <= 0.0f) return start;
    if (mode == WrapMode::Loop) {
        float f = std::fmod(time - start, len);
        // fmod keeps the sign of its first argument, so times before the start need a shift: over
        // 0 to 2, time -0.5 gives -0.5, then 1.5.
        if (f < 0.0f) f += len;
        return start + f;
    }
    if (mode == WrapMode::PingPong) {
        float f = std::fmod(time - start, 2.0f * len);
        if (f < 0.0f) f += 2.0f * len;
        return start + (f <= len ? f : 2.0f * len - f);
    }
    return std::clamp(time, start, end);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    if (dt <= 0.0f) return a.value;
    // An infinite tangent in the formula below would give infinity or NaN, so the step is handled
    // first.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. From (0, 0) to (2,
    // 4) with both slopes 2, time 1 gives 0.5 + 2 - 0.5 = 2, on the straight line.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; the end value wins.
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
    return AnimationCurve({Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    const float start = keys_.front().time, end = keys_.back().time;
    // A wrapped time lies within the keys, so at most one of the two modes applies. The end itself
    // is not wrapped: looping over 0 to 1, time 1 reads the last key but time 2 reads the first.
    if (time < start) time = Wrap(time, start, end, preWrapMode);
    if (time > end) time = Wrap(time, start, end, postWrapMode);
    // Finds the first key strictly later, so a time exactly on a key belongs to the segment that
    // starts there.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    if (it == keys_.end()) return keys_.back().value;
    return Hermite(*(it - 1), *it, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort keeps keys with equal times in the order given, so the last one given
    // replaces the others below.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_.clear();
    for (const Keyframe& k : keys) {
        if (!keys_.empty() && keys_.back().time == k.time) {
            keys_.back() = k;
        } else {
            keys_.push_back(k);
        }
    }
}

// Returns a copy; an index out of range gives a default key.
Keyframe AnimationCurve::operator[](int index) const {
    return index >= 0 && index < length() ? keys_[static_cast<size_t>(index)] : Keyframe();
}

int AnimationCurve::AddKey(const Keyframe& key) {
    for (const Keyframe& k : keys_) {
        if (k.time == key.time) return -1;
    }
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // Insert first: it may move the storage, so begin() is read after it.
    auto at = keys_.insert(it, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // Only the new key is smoothed; its neighbours keep their tangents.
    if (index >= 0) SmoothTangents(index);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Removed first, so that the key cannot collide with its own old time. If another key is
    // replaced, the curve ends up one key shorter: with keys at 0, 1 and 2, moving index 0 to time
    // 2 leaves 1 and 2 and returns 1.
    keys_.erase(keys_.begin() + index);
    int at = AddKey(key);
    if (at < 0) {
        // Another key sits at the new time: it is replaced.
        for (size_t i = 0; i < keys_.size(); ++i) {
            if (keys_[i].time == key.time) {
                keys_[i] = key;
                return static_cast<int>(i);
            }
        }
    }
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float /*weight*/) {
    if (index < 0 || index >= length()) return;
    size_t i = static_cast<size_t>(index);
    const Keyframe* prev = i > 0 ? &keys_[i - 1] : nullptr;
    const Keyframe* next = i + 1 < keys_.size() ? &keys_[i + 1] : nullptr;
    float slope = 0.0f;
    if (prev && next) {
        // The key's own value plays no part: neighbours (0, 0) and (2, 4) give slope 2. An end key
        // uses its single neighbour, and a lone key gets 0.
        slope = (next->value - prev->value) / (next->time - prev->time);
    } else if (prev) {
        slope = (keys_[i].value - prev->value) / (keys_[i].time - prev->time);
    } else if (next) {
        slope = (next->value - keys_[i].value) / (next->time - keys_[i].time);
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
}

}  // namespace engine

REFLECT_DEFINE(::engine::Keyframe)
