/*
 * Turns lifecycle calls on the component into user callbacks and ties it to the engine: its slot
 * in the behaviour list, its queued Start and its routines. InternalAwake registers and wakes it
 * once; Enable and Disable then switch running_, the flag the engine's per-frame loops check.
 * Exceptions from these callbacks are logged, so the surrounding lifecycle step still completes.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

Behaviour::~Behaviour() {
    // The engine's list holds raw pointers, so a behaviour still in it must leave before its
    // memory goes.
    if (slot_ >= 0) {
        if (Engine* e = Engine::Current()) e->UnregisterBehaviour(this);
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, or on an inactive object, only the flag is stored; InternalAwake and
    // InternalActivate read it later.
    if (!awakened_ || IsDestroyed() || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (value) {
        Enable();
    } else {
        Disable();
    }
}

void Behaviour::InternalAwake() {
    if (awakened_) return;
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Behaviour '" + name() + "' cannot wake: no engine is running.");
        return;
    }
    // Set before Awake runs, so a nested activation during Awake doesn't wake it a second time.
    awakened_ = true;
    e->RegisterBehaviour(this);
    // Holds a reference to the end of the method, as Awake may destroy this very component.
    auto self = shared_from_this();
    try {
        Awake();
    } catch (const std::exception& ex) {
        Log::Error("Awake of '" + name() + "' failed: " + ex.what());
    }
    if (IsDestroyed() || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled_) Enable();
}

void Behaviour::InternalActivate() {
    if (!awakened_) {
        InternalAwake();
    } else if (enabled_ && !running_) {
        Enable();
    }
}

void Behaviour::InternalDeactivate() {
    StopAllCoroutines();
    if (running_) Disable();
}

void Behaviour::InternalDestroy() {
    if (running_) Disable();
    StopAllCoroutines();
    if (awakened_) {
        try {
            OnDestroy();
        } catch (const std::exception& ex) {
            Log::Error("OnDestroy of '" + name() + "' failed: " + ex.what());
        }
        // Catches routines that OnDestroy itself started.
        StopAllCoroutines();
    }
    if (slot_ >= 0) {
        if (Engine* e = Engine::Current()) e->UnregisterBehaviour(this);
    }
}

void Behaviour::Enable() {
    running_ = true;
    try {
        OnEnable();
    } catch (const std::exception& ex) {
        Log::Error("OnEnable of '" + name() + "' failed: " + ex.what());
    }
    // OnEnable may have disabled the component again, so running_ is checked afresh. Enabling
    // twice before the first Start queues it twice; RunStarts drops the duplicate.
    if (!started_ && running_) {
        if (Engine* e = Engine::Current()) e->QueueStart(this);
    }
}

void Behaviour::Disable() {
    // Cleared before the callback, so isActiveAndEnabled() is already false inside OnDisable.
    running_ = false;
    try {
        OnDisable();
    } catch (const std::exception& ex) {
        Log::Error("OnDisable of '" + name() + "' failed: " + ex.what());
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

Coroutine Behaviour::StartCoroutine(std::string name, Routine routine) {
    if (!routine.IsValid()) return {};
    Engine* e = Engine::Current();
    if (!e || IsDestroyed() || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + this->name() + "' is inactive!");
        return {};
    }
    return e->StartRoutine(this, std::move(name), routine.Release());
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    // A routine hosted by another behaviour is left alone.
    if (!coroutine.IsValid() || coroutine.state()->host != this) return;
    if (Engine* e = Engine::Current()) e->StopRoutine(coroutine.state());
}

void Behaviour::StopCoroutine(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e) return;
    // Stopping a routine erases it from routines_ through ForgetRoutine, so the loop walks a copy.
    auto copy = routines_;
    for (auto& s : copy) {
        if (s->name == name) e->StopRoutine(s);
    }
}

void Behaviour::StopAllCoroutines() {
    Engine* e = Engine::Current();
    if (!e || routines_.empty()) return;
    auto copy = routines_;
    for (auto& s : copy) e->StopRoutine(s);
}

int Behaviour::runningCoroutineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

void Behaviour::ForgetRoutine(RoutineState* state) {
    auto it = std::find_if(routines_.begin(), routines_.end(), [state](const auto& s) { return s.get() == state; });
    if (it != routines_.end()) routines_.erase(it);
}

}  // namespace engine
