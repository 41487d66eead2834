#pragma once
// AnimationClip: a named stretch of animation for the legacy Animation
// component: a length, a wrap mode, events, and curves that drive the
// object's local transform ("localPosition.x", "localEulerAngles.z",
// "localScale.y", ...).
//
//   auto clip = AnimationClip::Create("bob", 1.0f);
//   clip->SetCurve("localPosition.y", AnimationCurve::EaseInOut(0, 0, 1, 0.5f));
//   clip->wrapMode = WrapMode::PingPong;
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundle;

class AnimationClip : public Object {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name, float length = 1.0f) : Object(std::move(name)), length(length) {}
    static Ref<AnimationClip> Create(std::string name, float length = 1.0f);
    // A clip stored as a JSON text asset:
    //   {"length": 1, "wrapMode": "Loop", "curves": {"localPosition.y": [[time, value, in, out], ...]},
    //    "events": [{"time": 0.5, "function": "OnStep", "string": "", "float": 0, "int": 0}]}
    // Empty, with a logged error, when malformed.
    static Ref<AnimationClip> Parse(std::string name, std::string_view json);
    static Ref<AnimationClip> Load(AssetBundle& bundle, std::string_view assetName);

    float length = 1.0f;
    // Default keeps the Animation's own wrap mode.
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = true;
    std::vector<AnimationEventInfo> events;

    // Properties: localPosition, localEulerAngles, localScale, each .x, .y or .z. Unknown names are refused.
    bool SetCurve(std::string_view property, AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<std::pair<std::string, AnimationCurve>>& curves() const { return curves_; }
    // The clip's length grows to cover an event added past it.
    void AddEvent(const AnimationEventInfo& e);

private:
    std::vector<std::pair<std::string, AnimationCurve>> curves_;
};

}  // namespace engine
