/*
 * Builds clips from JSON and plays them on an object's local transform. Parse checks the text and
 * fills a clip through SetCurve and AddEvent. The component keeps one state per clip name; Play
 * enables one of them, disables the rest and shows its pose at once. Advance then moves the time
 * of enabled states, applies their curves, sends the events that the step crossed and ends clips
 * that have run out. Event handlers may change the state list in the middle of a step, so Advance
 * works by index and looks states up again afterwards.
 */
#include "engine/anim/Animation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Accepts a known prefix plus exactly one axis letter: "localScale.y" has 12 characters, 11 for
// the base and 1 for the axis. Apply depends on this check, because it reads the last character as
// the axis and treats whatever is neither position nor rotation as scale.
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
    // A clip without length has only its start; without this, fmod by zero would give NaN.
    if (length <= 0.0f) return 0.0f;
    if (mode == WrapMode::Loop) return std::fmod(time, length);
    if (mode == WrapMode::PingPong) {
        // A round trip takes twice the length: with length 1, time 1.25 is on the way back and
        // reads as 2 - 1.25 = 0.75.
        float f = std::fmod(time, 2.0f * length);
        return f <= length ? f : 2.0f * length - f;
    }
    return std::min(time, length);
}

}  // namespace

Ref<AnimationClip> AnimationClip::Create(std::string name, float length) {
    return Ref<AnimationClip>(std::make_shared<AnimationClip>(std::move(name), length));
}

Ref<AnimationClip> AnimationClip::Parse(std::string name, std::string_view json) {
    auto fail = [&name](const std::string& why) {
        Log::Error("AnimationClip '" + name + "' is not valid: " + why + ".");
        return Ref<AnimationClip>();
    };
    // With exceptions turned off, broken text yields a discarded value, which is not an object and
    // so fails the next check.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return fail("the text is not a JSON object");
    auto clip = Create(name, 1.0f);
    if (auto it = doc.find("length"); it != doc.end()) {
        if (!it->is_number() || it->get<float>() < 0.0f) return fail("\"length\" must be a number of seconds");
        clip->length = it->get<float>();
    }
    if (auto it = doc.find("wrapMode"); it != doc.end()) {
        // A value that is not a string becomes empty text, matches no mode below and is refused.
        std::string w = it->is_string() ? it->get<std::string>() : std::string();
        if (w == "Default") clip->wrapMode = WrapMode::Default;
        else if (w == "Once" || w == "Clamp") clip->wrapMode = WrapMode::Once;
        else if (w == "Loop") clip->wrapMode = WrapMode::Loop;
        else if (w == "PingPong") clip->wrapMode = WrapMode::PingPong;
        else if (w == "ClampForever") clip->wrapMode = WrapMode::ClampForever;
        else return fail("unknown wrap mode \"" + w + "\"");
    }
    if (auto it = doc.find("curves"); it != doc.end()) {
        if (!it->is_object()) return fail("\"curves\" must map properties to key lists");
        for (const auto& [property, keys] : it->items()) {
            if (!keys.is_array()) return fail("the keys of \"" + property + "\" are not a list");
            std::vector<Keyframe> frames;
            for (const auto& k : keys) {
                if (!k.is_array() || k.size() < 2 || k.size() > 4) return fail("a key of \"" + property + "\" is not [time, value, in?, out?]");
                // Tangents left out stay 0, so [0.5, 2] is a key at time 0.5 with value 2 that is
                // flat on both sides.
                float f[4] = {0, 0, 0, 0};
                for (size_t i = 0; i < k.size(); ++i) {
                    if (!k[i].is_number()) return fail("a key of \"" + property + "\" holds a non-number");
                    f[i] = k[i].get<float>();
                }
                frames.emplace_back(f[0], f[1], f[2], f[3]);
            }
            // SetCurve has already logged why it refused, so this returns empty without a second
            // message.
            if (!clip->SetCurve(property, AnimationCurve(std::move(frames)))) return {};
        }
    }
    if (auto it = doc.find("events"); it != doc.end()) {
        if (!it->is_array()) return fail("\"events\" must be a list");
        for (const auto& e : *it) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) return fail("an event has no function name");
            AnimationEventInfo ev;
            ev.time = e.value("time", 0.0f);
            ev.functionName = e["function"].get<std::string>();
            ev.stringParameter = e.value("string", std::string());
            ev.floatParameter = e.value("float", 0.0f);
            ev.intParameter = e.value("int", 0);
            // Events come after "length" is read, because AddEvent may raise it: length 1 with an
            // event at 1.5 gives a clip of 1.5 seconds.
            clip->AddEvent(ev);
        }
    }
    return clip;
}

Ref<AnimationClip> AnimationClip::Load(AssetBundle& bundle, std::string_view assetName) {
    auto text = bundle.LoadAsset<TextAsset>(assetName);
    if (!text) {
        Log::Error("AnimationClip '" + std::string(assetName) + "' is not in bundle '" + bundle.name() + "'.");
        return {};
    }
    return Parse(std::string(assetName), text->text());
}

// Holds at most one curve per property: setting a property again replaces its curve in place. A
// refused name leaves the clip unchanged.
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
    // Checking the clip here keeps an object without a default clip quiet; Play() would log a
    // warning.
    if (playAutomatically && clip) Play();
}

// A name already in the list gets the new clip but keeps its time, speed and enabled flag, so a
// playing state carries on with the new curves. The first clip added also becomes the default if
// none is set.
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

// The default clip is left alone, so if it is the one removed here, a later Play() adds it to the
// list again.
void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s.name == name; }),
                  states_.end());
}

// The pointer leads into the state vector: adding or removing clips can invalidate it, so don't
// keep it across such calls.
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
    // The default clip is matched by identity, not by name, since it may have been added under
    // another name. If no state holds it, it is added under its own name first.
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
    // The others keep their time, but being disabled they start from 0 when played again.
    for (auto& s : states_) {
        if (&s != target) s.enabled = false;
    }
    // Playing a clip that has run to its end starts it over.
    WrapMode mode = target->wrapMode != WrapMode::Default ? target->wrapMode
                    : target->clip->wrapMode != WrapMode::Default ? target->clip->wrapMode
                                                                  : wrapMode;
    // A clip that is already playing goes on from where it is. One under ClampForever stays
    // enabled past its end, so it needs the time check to start over.
    if (!target->enabled || (mode != WrapMode::Loop && mode != WrapMode::PingPong && target->time >= target->length())) {
        target->time = 0.0f;
    }
    target->enabled = true;
    // Shows the pose now instead of waiting for the next Advance.
    Apply(*target);
    return true;
}

// Only the states are reset; the transform keeps the pose last applied.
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

// Writes the poses for the current times without advancing them or sending events. If several
// states are enabled, the later one in the list wins where they drive the same axis.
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
    // Starts from the current values, so an axis without a curve keeps what it has: a clip with
    // only "localPosition.y" leaves x and z alone.
    Vector3 pos = tr->localPosition(), euler = tr->localEulerAngles(), scale = tr->localScale();
    bool movePos = false, moveRot = false, moveScale = false;
    for (const auto& [property, curve] : s.clip->curves()) {
        // The time is already wrapped to the clip's length. If the keys end sooner, the curve's
        // own wrap mode fills the rest.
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
    // Writes back only the parts that a curve touched, so other code can drive the rest.
    if (movePos) tr->SetLocalPosition(pos);
    if (moveRot) tr->SetLocalEulerAngles(euler);
    if (moveScale) tr->SetLocalScale(scale);
}

void Animation::Advance(float deltaTime) {
    if (!isActiveAndEnabled()) return;
    // Tested again after each event, because a handler may destroy this component.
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
        // Holds the clip while its events are walked, even if a handler replaces or removes it in
        // the list. The times are copied for the same reason: s may no longer be valid after a
        // handler has run.
        Ref<AnimationClip> clipRef = s.clip;
        float after = s.time;
        bool repeats = mode == WrapMode::Loop || mode == WrapMode::PingPong;
        for (const auto& e : clipRef->events) {
            float len = clipRef->length;
            bool crossed = false;
            if (repeats && len > 0.0f) {
                // Time keeps growing over the repeats, so this compares how many times the event's
                // moment has been passed. In a loop of length 1 with an event at 0.25, a step from
                // 0.9 to 1.3 goes from floor(0.65) = 0 to floor(1.05) = 1 and sends it. A step
                // over several repeats still sends it once.
                crossed = std::floor((after - e.time) / len) > std::floor((before - e.time) / len);
            } else {
                // The start is excluded and the end included, so an event at 0.5 is sent by the
                // step from 0.4 to 0.5 and not again by the next one.
                crossed = before < e.time && e.time <= after;
            }
            if (!crossed) continue;
            AnimationEvent ev{e.functionName, e.stringParameter, e.floatParameter, e.intParameter, e.time};
            AnimationEvents::Send(*gameObject(), ev);
            if (!self) return;
        }
        // A handler may have shortened the list, so the index is checked before the state is
        // fetched afresh.
        if (i >= states_.size()) return;
        // A clip that holds or plays once ends at its length; Once also puts the object back to the start.
        AnimationState& st = states_[i];
        if (!repeats && st.time >= st.length()) {
            // Stays enabled with its time still growing, so isPlaying() remains true while
            // WrapTime holds the end pose.
            if (mode == WrapMode::ClampForever) continue;
            st.time = st.length();
            Apply(st);
            st.enabled = false;
            // Only the time returns to 0. The end pose was applied just above and stays on the
            // transform.
            if (mode == WrapMode::Once) st.time = 0.0f;
        }
    }
}

}  // namespace engine

REFLECT_DEFINE(::engine::Animation)
