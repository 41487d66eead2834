/*
 * Turns the pointer's position and button 0 into calls on scene behaviours, one pass per Update.
 * UnderPointer first rules out a pointer hidden by the UI or the blocker, then casts a ray from
 * the main camera. Update compares the result with the collider remembered from the previous pass
 * and passes each event to Send. The settings and the remembered colliders share one state object,
 * which Reset replaces.
 */
#include "engine/physics/PointerEvents.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

namespace {

// hovered follows the pointer on each update, while pressed holds its collider from press to
// release, even when the pointer has moved off it.
struct PointerState {
    bool ignoreOverUI = false;
    std::function<bool()> blocker;
    Ref<Collider> hovered;
    Ref<Collider> pressed;
};
PointerState& State() {
    static PointerState state;
    return state;
}

// Sends to the enabled behaviours of the collider's object, by index, so handlers may change the object.
template <class Call>
void Send(const Ref<Collider>& target, Call call) {
    if (!target) return;
    Ref<GameObject> go = target->gameObject();
    if (!go) return;
    // The size is read again on each pass, since a handler may add or remove components.
    for (size_t i = 0; i < go->components().size(); ++i) {
        // Holds the component so that it outlives its own handler, even if the handler removes it.
        std::shared_ptr<Component> keep = go->components()[i];
        auto* b = dynamic_cast<Behaviour*>(keep.get());
        if (!b || !b->isActiveAndEnabled()) continue;
        call(*b);
        // A handler may have destroyed the object or the collider, so both are checked before the
        // list is touched again.
        if (!go || !target) return;
    }
}

bool OverUI() {
    PointerState& s = State();
    // A blocker decides alone, even when ignoreOverUI is off.
    if (s.blocker) return s.blocker();
    if (!s.ignoreOverUI) return false;
    // A fresh raycast at the pointer: the event system's own hover state is that of its last
    // update, which runs after this one, so a new press would be judged at the previous one.
    auto* es = UI::EventSystem::current();
    if (!es) return false;
    std::vector<UI::RaycastResult> hits;
    const Vector3 pointer = Input::mousePosition();
    es->RaycastAll(Vector2(pointer.x, pointer.y), hits);
    return !hits.empty();
}

Ref<Collider> UnderPointer() {
    Ref<Camera> cam = Camera::main();
    if (!cam || OverUI()) return {};
    Ray ray = cam->ScreenPointToRay(Input::mousePosition());
    RaycastHit hit;
    float reach = cam->farClipPlane - cam->nearClipPlane;
    // A layer must be in both masks: seen by the camera and open to default raycasts.
    if (!Physics::Raycast(ray, hit, reach, cam->cullingMask & LayerMask::kDefaultRaycastLayers)) return {};
    return hit.collider;
}

}  // namespace

ENGINE_RESET_WITH_ENGINE(PointerEvents::Reset);

bool PointerEvents::ignoreWhenOverUI() { return State().ignoreOverUI; }
void PointerEvents::SetIgnoreWhenOverUI(bool value) { State().ignoreOverUI = value; }
void PointerEvents::SetBlocker(std::function<bool()> blocker) { State().blocker = std::move(blocker); }
Ref<Collider> PointerEvents::hovered() { return State().hovered; }
Ref<Collider> PointerEvents::pressed() { return State().pressed; }

// Also drops the blocker and the UI setting. No exit or up event is sent for the colliders
// forgotten.
void PointerEvents::Reset() { State() = PointerState(); }

void PointerEvents::Update() {
    PointerState& s = State();
    Ref<Collider> now = UnderPointer();
    if (now.get() != s.hovered.get()) {
        Ref<Collider> old = s.hovered;
        // Stored before the events go out, so a handler that asks for hovered() already gets the
        // new collider.
        s.hovered = now;
        Send(old, [](Behaviour& b) { b.OnMouseExit(); });
        Send(now, [](Behaviour& b) { b.OnMouseEnter(); });
    }
    Send(s.hovered, [](Behaviour& b) { b.OnMouseOver(); });
    if (Input::GetMouseButtonDown(0) && s.hovered) {
        s.pressed = s.hovered;
        Send(s.pressed, [](Behaviour& b) { b.OnMouseDown(); });
    }
    if (s.pressed && Input::GetMouseButton(0)) Send(s.pressed, [](Behaviour& b) { b.OnMouseDrag(); });
    if (Input::GetMouseButtonUp(0) && s.pressed) {
        Ref<Collider> released = s.pressed;
        // Cleared before the events, so pressed() is already empty inside OnMouseUp.
        s.pressed = {};
        // Decided before OnMouseUp runs, so its handler cannot change the outcome. Pressing on one
        // collider and releasing over another sends the first OnMouseUp but not OnMouseUpAsButton.
        bool asButton = released.get() == s.hovered.get();
        Send(released, [](Behaviour& b) { b.OnMouseUp(); });
        if (asButton) Send(released, [](Behaviour& b) { b.OnMouseUpAsButton(); });
    }
}

}  // namespace engine
