/*
 * Runs one frame of touch or mouse input through a fixed path: find the topmost hit, then send
 * press, release, hover and drag events to the objects concerned. State that must last between
 * frames, such as the press target, the drag target and the hovered chain, lives in one
 * PointerEventData per pointer id. Enabled systems share a static list, and only the current one
 * is run by the engine's EarlyUpdate callback. Handlers run in the middle of these steps and may
 * change the selection or disable the system, so the order of state changes around each call
 * matters.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIRuntime.h"

namespace engine::UI {

namespace {
EventSystem*& Current() {
    static EventSystem* current = nullptr;
    return current;
}

// Enabled event systems, oldest first. Only the current one handles input; when it goes, the
// most recently enabled of the others takes over.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> enabled;
    return enabled;
}

// Pointer and truth value must both agree. Two empty refs count as the same, so clearing an empty
// selection does nothing.
bool Same(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return a.get() == b.get() && static_cast<bool>(a) == static_cast<bool>(b);
}

// Climbs from a and looks for each ancestor in b's chain, so the first match is the nearest shared
// one. If one object is an ancestor of the other, that object itself is the result; separate trees
// give an empty ref.
Ref<GameObject> FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    if (!a || !b) return {};
    for (Transform* ta = a->transform().get(); ta; ta = ta->parentRaw()) {
        for (Transform* tb = b->transform().get(); tb; tb = tb->parentRaw()) {
            if (ta == tb) return ta->gameObject();
        }
    }
    return {};
}
}  // namespace

Ref<GameObject> BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : Ref<GameObject>();
}

EventSystem* EventSystem::current() {
    return Current();
}

// Joins the list even when another system is current, so it can take over later. Without a running
// engine it can still become current, but no per-frame callback is registered.
void EventSystem::OnEnable() {
    Enabled().push_back(this);
    if (!Current()) Current() = this;
    UIRuntime::Ensure();
    Engine* engine = Engine::Current();
    if (!engine) return;
    // The callback holds a weak reference, so registering it doesn't keep the component alive, and
    // a late call after its destruction does nothing.
    std::weak_ptr<Object> weak = weak_from_this();
    systemEngine_ = engine;
    systemId_ = engine->AddSystem(FramePhase::EarlyUpdate, [weak] {
        auto self = weak.lock();
        auto* es = static_cast<EventSystem*>(self.get());
        // A second event system (a scene's own beside a persistent one) stays idle, so a
        // tap is handled once.
        if (es && es->IsAlive() && es->isActiveAndEnabled() && Current() == es) es->Process();
    });
}

void EventSystem::OnDisable() {
    auto& enabled = Enabled();
    // Must come before the successor is chosen, or back() could return this system again. With A,
    // B and C enabled in that order, disabling the current A hands over to C.
    enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
    if (Current() == this) Current() = enabled.empty() ? nullptr : enabled.back();
    // An id means something only to the engine that issued it, so it is not removed from a
    // different engine that has since become current.
    if (systemId_ >= 0 && Engine::Current() == systemEngine_) Engine::Current()->RemoveSystem(systemId_);
    systemId_ = -1;
    // Pointers end without events, as when input is lost.
    pointers_.clear();
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    const std::vector<DrawEntry>& order = UIDrawOrder::Current();
    // Neighbouring entries share their canvas: its raycaster is looked up once per run.
    Canvas* lastCanvas = nullptr;
    Ref<GraphicRaycaster> raycaster;
    // The order is walked from the end because what is drawn last lies on top, which makes the
    // first hit the topmost.
    for (size_t i = order.size(); i-- > 0;) {
        const DrawEntry& e = order[i];
        if (!e.graphic->raycastTarget || !e.canvas) continue;
        if (UIDrawOrder::Misses(e, screenPoint)) continue;
        if (e.canvas != lastCanvas) {
            lastCanvas = e.canvas;
            raycaster = e.canvas->GetComponent<GraphicRaycaster>();
        }
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        if (raycaster->ignoreReversedGraphics) {
            Vector3 s = e.graphic->transform()->lossyScale();
            // The product is negative when exactly one axis is mirrored. A scale of (-1, -1) gives
            // 1 and still counts, since that is a half turn and not a reversed face.
            if (s.x * s.y < 0) continue;
        }
        if (!e.graphic->Raycast(screenPoint)) continue;
        RaycastResult r;
        r.gameObject = e.graphic->gameObject();
        r.module = raycaster.get();
        r.graphic = e.graphic;
        r.depth = static_cast<int>(i);
        r.sortingLayer = e.canvas->sortingCanvas()->sortingLayerID;
        r.sortingOrder = e.sortingOrder;
        r.screenPosition = screenPoint;
        r.index = static_cast<int>(out.size());
        out.push_back(r);
    }
}

// Answers from the last processed frame and casts no new ray. An id that isn't tracked, such as a
// finger already lifted, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second->pointerEnter);
}

bool EventSystem::IsAnyPointerOverGameObject() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return static_cast<bool>(p.second->pointerEnter); });
}

// The map keeps ownership: the result must not be held across frames, as a finger's entry is
// erased on release and disabling the system clears them all.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& go) {
    if (selecting_) {
        Log::Error("EventSystem: SetSelectedGameObject called from inside a select or deselect handler; ignored.");
        return;
    }
    if (Same(go, selected_)) return;
    // Blocks nested changes while handlers run. Deselect handlers still see the old object as
    // selected, and select handlers already see the new one.
    selecting_ = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected_, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected_ = go;
    ExecuteEvents::Execute<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

// Finds or creates the state for an id. The created flag tells the caller that there is no earlier
// position to measure a delta from.
std::shared_ptr<PointerEventData> EventSystem::PointerFor(int id, bool& created) {
    auto& slot = pointers_[id];
    created = !slot;
    if (!slot) {
        slot = std::make_shared<PointerEventData>(this);
        slot->pointerId = id;
    }
    return slot;
}

namespace {

std::function<bool(const Vector2&)>& Overlay() {
    static std::function<bool(const Vector2&)> covers;
    return covers;
}

}  // namespace

void EventSystem::SetOverlay(std::function<bool(const Vector2& screenPoint)> covers) {
    Overlay() = std::move(covers);
}

Ref<GameObject> EventSystem::HitAt(PointerEventData& data) const {
    // The overlay is asked first. When it covers the point, the stored raycast is cleared too, so
    // the data doesn't keep last frame's hit.
    if (Overlay() && Overlay()(data.position)) {
        data.pointerCurrentRaycast = RaycastResult{};
        return {};
    }
    std::vector<RaycastResult> hits;
    RaycastAll(data.position, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return data.pointerCurrentRaycast.gameObject;
}

// The selected object is updated before any pointer, so a press in this frame can't change who
// gets that update. Touches and mouse are never both processed in one frame.
void EventSystem::Process() {
    if (selected_) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected_,
                                                       [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    if (Input::touchCount() > 0) {
        ProcessTouches();
    } else {
        ProcessMouse();
    }
}

void EventSystem::ProcessTouches() {
    // Snapshot: handlers may change input state or this map.
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
    for (const Touch& touch : touches) {
        bool created = false;
        auto held = PointerFor(touch.fingerId, created);
        PointerEventData& data = *held;
        // A pointer that has just appeared has no meaningful last position; without this its first
        // delta would be a jump from an old or default point.
        if (created || touch.phase == TouchPhase::Began) {
            data.delta = Vector2::zero();
        } else {
            data.delta = touch.position - data.position;
        }
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        lastTouchPosition_ = touch.position;
        Ref<GameObject> current = HitAt(data);
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // The press comes before the release check, so press state is set up first. A finger first
        // seen in a later phase gets hover events but no press.
        if (touch.phase == TouchPhase::Began) ProcessPress(data, current);
        if (released) {
            ProcessRelease(data, current, true);
            pointers_.erase(touch.fingerId);
            // A handler may have disabled this system, which already cleared the pointers;
            // carrying on with the remaining touches would create entries again.
            if (!isActiveAndEnabled()) return;
            continue;
        }
        ProcessMove(data, current);
        ProcessDrag(data);
        if (!isActiveAndEnabled()) return;
    }
}

void EventSystem::ProcessMouse() {
    Vector2 position = ToVector2(Input::mousePosition());
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    // After a touch the simulated mouse rests where the finger lifted; it is
    // not a pointer until the real mouse moves or presses.
    if (lastTouchPosition_ && !down && !up && (position - *lastTouchPosition_).sqrMagnitude() < 1e-6f) return;
    lastTouchPosition_.reset();
    bool created = false;
    auto held = PointerFor(-1, created);
    PointerEventData& data = *held;
    data.delta = created ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Input::mouseScrollDelta();
    data.button = PointerEventData::InputButton::Left;
    Ref<GameObject> current = HitAt(data);
    // Down goes before up, so both in one frame still make a full click. The mouse stays on screen
    // after a release, so it passes false and keeps its hover state, unlike a lifted finger.
    if (down) ProcessPress(data, current);
    if (up) ProcessRelease(data, current, false);
    ProcessMove(data, current);
    ProcessDrag(data);
    if (data.IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

// Clears the selection unless the press lands on the selected object or on a child whose nearest
// select handler is that object. Pressing empty space finds no handler and so deselects. The new
// object is not selected here; that is left to others.
void EventSystem::DeselectIfSelectionChanged(const Ref<GameObject>& current) {
    Ref<GameObject> selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    if (!Same(selectHandler, selected_)) SetSelectedGameObject({});
}

void EventSystem::ProcessPress(PointerEventData& data, const Ref<GameObject>& current) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(current);
    // Sends enter before down, which matters for a finger, as it usually has no hover before its
    // press.
    if (!Same(data.pointerEnter, current)) HandlePointerExitAndEnter(data, current);

    Ref<GameObject> pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler up the hierarchy, the nearest click handler becomes the press target,
    // so a click-only object can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    float now = Time::unscaledTime();
    // The gap is measured from the previous press on the same object. Presses at 10.0, 10.2 and
    // 10.6 seconds count 1, 2 and then 1 again, as the last gap is 0.4.
    if (pressed && Same(pressed, data.lastPress) && now - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;
    // Looked up separately from the press target, so a button inside a draggable parent gets the
    // press while the parent is remembered for the drag.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (data.pointerDrag) {
        // Runs after useDragThreshold is reset above, so a handler that clears it affects this
        // press alone.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, const Ref<GameObject>& current, bool exitAll) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Ref<GameObject> upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // The click needs the press target to be the nearest click handler under the release point as
    // well. A drag whose target is the pressed object stays eligible, so releasing over that
    // object sends a click and no drop.
    if (data.pointerPress && Same(data.pointerPress, upHandler) && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    // Kept for the next press, which compares its target with this one to count repeated clicks.
    data.lastPress = data.pointerPress;
    data.pointerPress = {};
    data.rawPointerPress = {};
    // End-drag follows the drop, and pointerDrag is cleared only afterwards so that both handlers
    // can still read it.
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = {};
    if (exitAll) HandlePointerExitAndEnter(data, {});
}

void EventSystem::ProcessMove(PointerEventData& data, const Ref<GameObject>& current) {
    HandlePointerExitAndEnter(data, current);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squared lengths. With a threshold of 10, a move of (6, 7) gives 85 and waits,
        // while (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The drag has gone to another object, so the pressed one gets its up now and loses its click.
    // On later frames pointerPress is already empty and the up reaches nobody.
    if (!Same(data.pointerPress, data.pointerDrag)) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Moves the hover from the old object to the new one. Ancestors shared by both stay entered: going
// from one child of a panel to another exits the first and enters the second, with no event for
// the panel.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy, since an exit handler may lead to changes in the live list.
        auto hovered = data.hovered;
        for (const auto& go : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = {};
            return;
        }
    }
    if (Same(data.pointerEnter, newEnter)) return;
    Ref<GameObject> commonRoot = FindCommonRoot(data.pointerEnter, newEnter);
    if (data.pointerEnter) {
        for (Transform* t = data.pointerEnter->transform().get(); t; t = t->parentRaw()) {
            if (commonRoot && commonRoot->transform().get() == t) break;
            Ref<GameObject> go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            auto& hv = data.hovered;
            hv.erase(std::remove_if(hv.begin(), hv.end(), [&](const Ref<GameObject>& x) { return x.get() == go.get(); }),
                     hv.end());
        }
    }
    // Set between the exits and the enters, so exit handlers still see the old object and enter
    // handlers the new one.
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform().get(); t; t = t->parentRaw()) {
        Ref<GameObject> go = t->gameObject();
        if (commonRoot && commonRoot.get() == go.get()) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(go);
    }
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::EventSystem)
