#pragma once
// Behaviour: a component with per-frame callbacks and routines.
//
// Callback order for an object created active: Awake, OnEnable (inside
// AddComponent), Start (before the first frame it is active), then each frame
// FixedUpdate (zero or more), Update, LateUpdate. OnDisable when the component
// is disabled or its object deactivated; OnDestroy when destroyed.
// Routines stop when the host is destroyed or its object deactivated, not when
// only the component is disabled.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Collision;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const { return running_; }

    // Starts a routine; its first step runs before this returns. Refused (with
    // an error log) while the object is inactive or the component destroyed.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& coroutine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();
    int runningCoroutineCount() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics contacts, delivered after each physics step to the behaviours of
    // both objects (also to disabled ones, so a contact can enable a behaviour).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
    // Pointer (mouse or first touch) on the object's collider, seen through the main camera.
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // Released over the same collider it was pressed on.
    virtual void OnMouseUpAsButton() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend struct RoutineState;
    void InternalAwake() override;
    void InternalActivate() override;
    void InternalDeactivate() override;
    void InternalDestroy() override;
    void Enable();
    void Disable();
    void ForgetRoutine(RoutineState* state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    int slot_ = -1;  // index in the engine's behaviour list
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool running_ = false;  // active and enabled: receives per-frame callbacks
};

}  // namespace engine
