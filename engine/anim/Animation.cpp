#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool KnownProperty(std::string_view p) {
    for (std::string_view base : {"localPosition.", "localEulerAngles.", "localScale."}) {
        if (p.size() == base.size() + 1 && p.substr(0, base.size()) == base) {
            char axis = p.back();
            return axis == 'x' || axis == 'y' || axis == 'z';
        }
    }
    return false;
}

void SetAxis(Vector3& v, char axis, float value) {
    if (axis == 'x') v.x = value;
    if (axis == 'y') v.y = value;
    if (axis == 'z') v.z = value;
}

// Where in the clip the time falls under the wrap mode.
float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    if (mode == WrapMode::Loop) return std::fmod(time, length);
    if (mode == WrapMode::PingPong) {
        float f = std::fmod(time, 2.0f * length);
        return f <= length ? f : 2.0f * length - f;
    }
    return std::min(time, length);
}

}  // namespace

Ref<AnimationClip> AnimationClip::Create(std::string name, float length) {
    return Ref<AnimationClip>(std::make_shared<AnimationClip>(std::move(name), length));
}

bool AnimationClip::SetCurve(std::string_view property, AnimationCurve curve) {
    if (!KnownProperty(property)) {
        Log::Error("AnimationClip '" + name() + "': property '" + std::string(property) + "' cannot be animated.");
        return false;
    }
    for (auto& [p, c] : curves_) {
        if (p == property) {
            c = std::move(curve);
            return true;
        }
    }
    curves_.emplace_back(std::string(property), std::move(curve));
    return true;
}

void AnimationClip::AddEvent(const AnimationEventInfo& e) {
    events.push_back(e);
    length = std::max(length, e.time);
}

Animation::~Animation() { anim::Disable(this); }

void Animation::OnEnable() { anim::Enable(this); }

void Animation::OnDisable() { anim::Disable(this); }

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::AddClip(const Ref<AnimationClip>& c, std::string name) {
    if (!c) return;
    for (auto& s : states_) {
        if (s.name == name) {
            s.clip = c;
            return;
        }
    }
    AnimationState s;
    s.name = std::move(name);
    s.clip = c;
    states_.push_back(std::move(s));
    if (!clip) clip = c;
}

void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == name; }),
                  states_.end());
}

AnimationState* Animation::operator[](std::string_view name) {
    for (auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation on '" + gameObject()->name() + "': no default clip to play.");
        return false;
    }
    for (const auto& s : states_) {
        if (s.clip.get() == clip.get()) return Play(s.name);
    }
    AddClip(clip, clip->name());
    return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = (*this)[name];
    if (!target) {
        Log::Warning("Animation on '" + gameObject()->name() + "': the clip '" + std::string(name) +
                     "' could not be played because it is not in the list.");
        return false;
    }
    for (auto& s : states_) {
        if (&s != target) s.enabled = false;
    }
    // Playing a clip that has run to its end starts it over.
    WrapMode mode = target->wrapMode != WrapMode::Default ? target->wrapMode
                    : target->clip->wrapMode != WrapMode::Default ? target->clip->wrapMode
                                                                  : wrapMode;
    if (!target->enabled || (mode != WrapMode::Loop && mode != WrapMode::PingPong && target->time >= target->length())) {
        target->time = 0.0f;
    }
    target->enabled = true;
    Apply(*target);
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = (*this)[name]) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return s.enabled;
    }
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s.enabled; });
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = (*this)[name]) s->time = 0.0f;
}

void Animation::Sample() {
    for (const auto& s : states_) {
        if (s.enabled) Apply(s);
    }
}

void Animation::Apply(const AnimationState& s) {
    if (!s.clip || s.clip->curves().empty()) return;
    WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode
                    : s.clip->wrapMode != WrapMode::Default ? s.clip->wrapMode
                                                            : wrapMode;
    float t = WrapTime(s.time, s.clip->length, mode);
    auto tr = transform();
    Vector3 pos = tr->localPosition(), euler = tr->localEulerAngles(), scale = tr->localScale();
    bool movePos = false, moveRot = false, moveScale = false;
    for (const auto& [property, curve] : s.clip->curves()) {
        float v = curve.Evaluate(t);
        char axis = property.back();
        if (property.rfind("localPosition.", 0) == 0) {
            SetAxis(pos, axis, v);
            movePos = true;
        } else if (property.rfind("localEulerAngles.", 0) == 0) {
            SetAxis(euler, axis, v);
            moveRot = true;
        } else {
            SetAxis(scale, axis, v);
            moveScale = true;
        }
    }
    if (movePos) tr->SetLocalPosition(pos);
    if (moveRot) tr->SetLocalEulerAngles(euler);
    if (moveScale) tr->SetLocalScale(scale);
}

void Animation::Advance(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    Ref<Animation> self = SelfRef<Animation>();
    for (size_t i = 0; i < states_.size() && self; ++i) {
        if (!states_[i].enabled) continue;
        AnimationState& s = states_[i];
        float before = s.time;
        s.time += deltaTime * s.speed;
        WrapMode mode = s.wrapMode != WrapMode::Default ? s.wrapMode
                        : s.clip->wrapMode != WrapMode::Default ? s.clip->wrapMode
                                                                : wrapMode;
        Apply(s);
        Ref<AnimationClip> clipRef = s.clip;
        float after = s.time;
        bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
        for (const auto& e : clipRef->events) {
            float len = clipRef->length;
            bool crossed = false;
            if (repeats && len > 0.0f) {
                crossed = std::floor((after - e.time) / len) > std::floor((before - e.time) / len);
            } else {
                crossed = before < e.time && e.time <= after;
            }
            if (!crossed) continue;
            AnimationEvent ev{e.functionName, e.stringParameter, e.floatParameter, e.intParameter, e.time};
            AnimationEvents::Send(*gameObject(), ev);
            if (!self) return;
        }
        if (i >= states_.size()) return;
        // A clip that holds or plays once ends at its length; Once also puts the object back to the start.
        AnimationState& st = states_[i];
        if (!repeats && st.time >= st.length()) {
            if (mode == WrapMode::ClampForever) continue;
            st.time = st.length();
            Apply(st);
            st.enabled = false;
            if (mode == WrapMode::Once) st.time = 0.0f;
        }
    }
}

}  // namespace engine
