/*
 * Plays the state machine described by an AnimatorController, with a separate playback position
 * for each layer. Rebind builds params_ and layers_ in the order of the controller's lists, so one
 * index serves both sides. Update moves the times, fires the events passed, then finishes a
 * running transition or looks for a new one; Play and the cross-fade calls change the same Layer
 * fields directly. Event handlers run in the middle of Update, so it checks the animator and its
 * controller again after firing.
 */
#include "engine/anim/Animator.h"

#include <array>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Entry i is the byte i put through eight steps of the reflected CRC-32 polynomial, so
// StringToHash needs one lookup per byte.
std::array<uint32_t, 256> CrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// The state's progress in loops; a zero-length state counts as finished at once.
float Normalized(const AnimatorStateData& s, float time) { return s.length > 0.0f ? time / s.length : 1.0f; }

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// Reading the text as unsigned char keeps bytes above 127 from turning negative before the XOR.
// The result is returned as signed, so a hash can be negative: "123456789" gives 0xCBF43926, which
// is -873187034.
int Animator::StringToHash(std::string_view name) {
    static const std::array<uint32_t, 256> table = CrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

// A copy shares the controller but not the playback: SetRuntimeAnimatorController rebinds it, so
// parameters and layers start at their defaults.
Animator::Animator(const Animator& other)
    : Behaviour(other), speed(other.speed), updateMode(other.updateMode) {
    SetRuntimeAnimatorController(other.controller_);
}

// The frame list holds raw pointers, so the entry must go before the memory does; removing an
// absent one does nothing.
Animator::~Animator() { anim::Disable(this); }

void Animator::OnEnable() { anim::Enable(this); }

void Animator::OnDisable() { anim::Disable(this); }

void Animator::SetRuntimeAnimatorController(const Ref<AnimatorController>& controller) {
    controller_ = controller;
    Rebind();
}

void Animator::Rebind() {
    params_.clear();
    layers_.clear();
    // Without a controller both lists stay empty, so layerCount() is 0 and a range check against
    // it also guards controller_.
    if (!controller_) return;
    for (const auto& p : controller_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller_->layers) {
        Layer layer;
        layer.state = l.defaultState;
        layer.weight = l.defaultWeight;
        layers_.push_back(layer);
    }
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, type));
}

// Warns and returns null for an unknown name or a wrong type, which makes the setters do nothing
// and the getters return zero or false. The pointer leads into params_, so Rebind invalidates it.
const Animator::Param* Animator::FindParam(std::string_view name, AnimatorControllerParameterType type) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Log::Warning("Animator on '" + (gameObject() ? gameObject()->name() : std::string()) + "': parameter '" +
                     std::string(name) + "' does not exist.");
        return nullptr;
    }
    auto actual = controller_->parameters[static_cast<size_t>(i)].type;
    // A trigger reads and writes as the bool it is.
    bool compatible = actual == type || (type == AnimatorControllerParameterType::Bool &&
                                         actual == AnimatorControllerParameterType::Trigger);
    // The match is one-way: SetBool and GetBool accept a trigger, but SetTrigger on a Bool
    // parameter is refused.
    if (!compatible) {
        Log::Warning("Animator: parameter '" + std::string(name) + "' is of another type.");
        return nullptr;
    }
    return &params_[static_cast<size_t>(i)];
}

bool Animator::HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name) >= 0; }

void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Float)) p->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Int)) p->i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Bool)) p->b = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = FindParam(name, AnimatorControllerParameterType::Trigger)) p->b = false;
}
float Animator::GetFloat(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Float);
    return p ? p->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Int);
    return p ? p->i : 0;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorControllerParameterType::Bool);
    return p ? p->b : false;
}

// Needs a controller. A parameter name the controller lacks counts as a factor of 1; speed 2 with
// a parameter at 0.5 plays at 1.
float Animator::StateSpeed(const AnimatorStateData& s) const {
    float m = 1.0f;
    if (!s.speedParameter.empty()) {
        int i = controller_->FindParameter(s.speedParameter);
        if (i >= 0) m = params_[static_cast<size_t>(i)].f;
    }
    return s.speed * m;
}

// All conditions must hold, so an empty list is true, and a condition on an unknown parameter
// fails.
bool Animator::ConditionsHold(const AnimatorTransitionData& t) const {
    for (const auto& c : t.conditions) {
        int i = controller_->FindParameter(c.parameter);
        if (i < 0) return false;
        const Param& p = params_[static_cast<size_t>(i)];
        auto type = controller_->parameters[static_cast<size_t>(i)].type;
        float v = type == AnimatorControllerParameterType::Float ? p.f
                  : type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i)
                                                                 : (p.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = p.b; break;
            case AnimatorConditionMode::IfNot: ok = !p.b; break;
            case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
            case AnimatorConditionMode::Less: ok = v < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs only for the transition about to start, so a trigger set while no transition can use it is
// kept for a later frame.
void Animator::ConsumeTriggers(const AnimatorTransitionData& t) {
    for (const auto& c : t.conditions) {
        int i = controller_->FindParameter(c.parameter);
        if (i >= 0 && controller_->parameters[static_cast<size_t>(i)].type == AnimatorControllerParameterType::Trigger) {
            params_[static_cast<size_t>(i)].b = false;
        }
    }
}

void Animator::StartTransition(int layerIndex, int to, float duration, bool fixed, float offset) {
    Layer& L = layers_[static_cast<size_t>(layerIndex)];
    const AnimatorLayerData& data = controller_->layers[static_cast<size_t>(layerIndex)];
    const AnimatorStateData& target = data.states[static_cast<size_t>(to)];
    // A relative duration is a share of the state being left: 0.25 of a 2-second state is 0.5
    // seconds.
    float seconds = fixed ? duration : duration * data.states[static_cast<size_t>(L.state)].length;
    float start = offset * target.length;
    // Written as a negation so that NaN takes this path too. With no time to fade, the target
    // becomes current at once.
    if (!(seconds > 0.0f)) {
        L.state = to;
        L.time = start;
        L.next = -1;
        return;
    }
    // L.state stays the source until Update sees the fade complete. A call during a running fade
    // replaces its target and restarts the elapsed time.
    L.next = to;
    L.nextTime = start;
    L.transitionElapsed = 0.0f;
    L.transitionDuration = seconds;
}

// Starts at most one transition per call. Update calls it only when the layer had none running,
// and passes the position from before the advance so that exit points in between are seen.
void Animator::CheckTransitions(int layerIndex, float previousNormalized) {
    Layer& L = layers_[static_cast<size_t>(layerIndex)];
    const AnimatorLayerData& data = controller_->layers[static_cast<size_t>(layerIndex)];
    const AnimatorStateData& s = data.states[static_cast<size_t>(L.state)];
    float norm = Normalized(s, L.time);
    auto exitReached = [&](const AnimatorTransitionData& t) {
        if (!t.hasExitTime) return true;
        // For a looping state the exit is a moment, not a threshold: with exitTime 0.75, moving
        // from 0.7 to 0.8 raises the floor from -1 to 0 and counts, while 1.2 to 1.3 stays at 0
        // and does not. Conditions that fail in that frame wait for the next loop. The extra test
        // lets an exit at 0 count when the state has just started, where the floor may not change.
        if (s.loop && t.exitTime < 1.0f) {
            // Each loop passes the exit point once.
            return std::floor(previousNormalized - t.exitTime) < std::floor(norm - t.exitTime) ||
                   (previousNormalized == 0.0f && t.exitTime <= 0.0f);
        }
        // Time is not wrapped, so when playing forwards this stays true once reached and the
        // conditions may be met later.
        return norm >= t.exitTime;
    };
    // Transitions from any state are looked at first, then the current state's, in their order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : data.transitions) {
            if (pass == 0 ? t.from != AnimatorTransitionData::kAnyState : t.from != L.state) continue;
            // With neither an exit time nor a condition it would start on every check, so it is
            // never taken.
            if (!t.hasExitTime && t.conditions.empty()) continue;
            if (!exitReached(t) || !ConditionsHold(t)) continue;
            ConsumeTriggers(t);
            int to = t.to == AnimatorTransitionData::kExit ? data.defaultState : t.to;
            StartTransition(layerIndex, to, t.duration, t.fixedDuration, t.offset);
            return;
        }
    }
}

// Nothing fires when time stands still or runs backwards. `s` belongs to the controller, which
// Update keeps alive even if a handler replaces it.
void Animator::FireEvents(const AnimatorStateData& s, float from, float to) {
    if (s.events.empty() || !(to > from)) return;
    for (const auto& e : s.events) {
        // Looping states pass each event once a loop.
        int firstLoop = 0, lastLoop = 0;
        if (s.loop && s.length > 0.0f) {
            // Picks the loops whose event moment lies after `from` and not after `to`. With length
            // 1 and an event at 0.25, going from 0.9 to 2.3 gives loops 1 and 2, at 1.25 and 2.25,
            // so one long frame can fire an event several times.
            firstLoop = static_cast<int>(std::floor((from - e.time) / s.length));
            lastLoop = static_cast<int>(std::floor((to - e.time) / s.length));
            firstLoop += 1;
        }
        for (int k = firstLoop; k <= lastLoop; ++k) {
            float at = e.time + static_cast<float>(k) * s.length;
            // Without looping, `from` is excluded so that the next frame does not repeat an event;
            // the last part keeps an event at 0, which that exclusion would lose when the state
            // starts there.
            bool crossed = s.loop ? true : (from < at && at <= to) || (at == 0.0f && from == 0.0f);
            if (!crossed) continue;
            Ref<GameObject> go = gameObject();
            if (!go) return;
            AnimationEvent ev{e.functionName, e.stringParameter, e.floatParameter, e.intParameter, e.time};
            AnimationEvents::Send(*go, ev);
            if (!IsAlive()) return;
        }
    }
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !isActiveAndEnabled()) return;
    float dt = deltaTime * speed;
    Ref<Animator> self = SelfRef<Animator>();
    // Events may replace the controller: the old one stays alive until this update ends, and the update stops.
    Ref<AnimatorController> controller = controller_;
    for (size_t li = 0; li < layers_.size() && self && controller_.get() == controller.get(); ++li) {
        const AnimatorLayerData& data = controller_->layers[li];
        if (data.states.empty()) continue;
        Layer& L = layers_[li];
        const AnimatorStateData& s = data.states[static_cast<size_t>(L.state)];
        float before = L.time;
        float prevNorm = Normalized(s, before);
        L.time += dt * StateSpeed(s);
        if (L.next >= 0) {
            const AnimatorStateData& n = data.states[static_cast<size_t>(L.next)];
            float nextBefore = L.nextTime;
            L.nextTime += dt * StateSpeed(n);
            // The fade follows the animator's speed but not the states' speeds, and counts in
            // positive time, so it also ends when playing backwards.
            L.transitionElapsed += std::fabs(dt);
            FireEvents(s, before, L.time);
            if (!self || controller_.get() != controller.get()) return;
            FireEvents(n, nextBefore, layers_[li].nextTime);
            if (!self || controller_.get() != controller.get()) return;
            // Fetched again by index, because a handler that rebinds the same controller rebuilds
            // layers_, and L may no longer refer to a valid element.
            Layer& L2 = layers_[li];
            // The target takes over with the time it gained during the fade. A 0.25-second fade at
            // 0.1-second frames completes on the third, with the target at 0.3 if it runs at speed
            // 1 from offset 0.
            if (L2.next >= 0 && L2.transitionElapsed >= L2.transitionDuration) {
                L2.state = L2.next;
                L2.time = L2.nextTime;
                L2.next = -1;
            }
            // The controller's own transitions are not looked at while a fade runs, so they cannot
            // interrupt it; Play and the cross-fade calls can.
            continue;
        }
        FireEvents(s, before, L.time);
        if (!self || controller_.get() != controller.get()) return;
        CheckTransitions(static_cast<int>(li), prevNorm);
    }
}

// Returns the layer index and puts the state index in `state`; both are -1 on failure. A negative
// `layer` searches the layers in order, any other is searched alone.
int Animator::ResolveLayer(std::string_view stateName, int layer, int& state) const {
    state = -1;
    if (!controller_) return -1;
    if (layer >= 0) {
        if (layer >= static_cast<int>(controller_->layers.size())) return -1;
        state = controller_->layers[static_cast<size_t>(layer)].FindState(stateName);
        return state >= 0 ? layer : -1;
    }
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        state = controller_->layers[i].FindState(stateName);
        if (state >= 0) return static_cast<int>(i);
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int state;
    int li = ResolveLayer(stateName, layer, state);
    if (li < 0) {
        Log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found.");
        return;
    }
    Layer& L = layers_[static_cast<size_t>(li)];
    const auto& s = controller_->layers[static_cast<size_t>(li)].states[static_cast<size_t>(state)];
    L.state = state;
    // Counted in loops: 1.5 on a 2-second state starts at 3 seconds. Events before that point are
    // not fired, since the next window begins here.
    L.time = std::max(0.0f, normalizedTime) * s.length;
    L.next = -1;
}

void Animator::CrossFade(std::string_view stateName, float duration, int layer, float offset) {
    int state;
    int li = ResolveLayer(stateName, layer, state);
    if (li < 0) {
        Log::Warning("Animator.CrossFade: state '" + std::string(stateName) + "' could not be found.");
        return;
    }
    StartTransition(li, state, duration, false, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float offset) {
    int state;
    int li = ResolveLayer(stateName, layer, state);
    if (li < 0) {
        Log::Warning("Animator.CrossFadeInFixedTime: state '" + std::string(stateName) + "' could not be found.");
        return;
    }
    StartTransition(li, state, seconds, true, offset);
}

AnimatorStateInfo Animator::InfoOf(int layerIndex, int state, float time) const {
    AnimatorStateInfo info;
    const auto& s = controller_->layers[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(state)];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.shortNameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = Normalized(s, time);
    float sp = StateSpeed(s) * speed;
    // One loop in played seconds: a 3-second state at a combined speed of 2 reports 1.5. A stopped
    // state reports its plain length, which avoids a division by zero.
    info.length = sp != 0.0f ? s.length / std::fabs(sp) : s.length;
    info.speed = s.speed;
    info.speedMultiplier = s.speed != 0.0f ? StateSpeed(s) / s.speed : 1.0f;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // A layer without states still has a Layer entry with state index 0, which points at nothing,
    // hence the check for states.
    if (!controller_ || layer < 0 || layer >= layerCount() ||
        controller_->layers[static_cast<size_t>(layer)].states.empty()) {
        return {};
    }
    const Layer& L = layers_[static_cast<size_t>(layer)];
    return InfoOf(layer, L.state, L.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& L = layers_[static_cast<size_t>(layer)];
    return InfoOf(layer, L.next, L.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return controller_ && layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (controller_->layers[static_cast<size_t>(i)].name == name) return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

// The weight is only stored: Update does not read it, so a layer at weight 0 still advances and
// fires events.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = weight;
}

}  // namespace engine

REFLECT_DEFINE(::engine::Animator)
