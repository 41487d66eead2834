#pragma once
// EventSystem: turns input into UI events, once per frame before Update.
//
//   auto es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
//   canvasObject->AddComponent<GraphicRaycaster>();
//   if (EventSystem::current()->IsPointerOverGameObject()) return;   // the mouse is over UI
//
// Pointers: while any finger touches, every touch is a pointer of its own
// (pointerId = finger id); otherwise the mouse's left button (pointerId -1).
// The first finger also moves the simulated mouse; that simulation raises no
// events of its own.
//
// Hits: every graphic with raycastTarget under a canvas with an enabled
// GraphicRaycaster, topmost in drawing order first, that passes the filters
// above it (masks, canvas groups' blocksRaycasts, ICanvasRaycastFilter).
//
// A press sends down (to the first object up from the hit with a down
// handler), remembers the click target and the drag target. Moving the
// pointer pixelDragThreshold pixels from the press position begins a drag;
// when the drag target differs from the pressed object, that object gets up at
// once and the press can no longer click. A release sends, in this order: up,
// then click (when released over the same click target and still eligible)
// or else drop (when dragging), then end-drag. A finger that lifts then exits
// every object it had entered.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::UI {

class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other) : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}

    // The enabled event system (the first enabled while none was), or null.
    static EventSystem* current();

    // Distance in screen pixels a pointer moves from its press before a drag begins.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // What something drawn over every canvas (the debug tools' GUI) covers, by screen point:
    // pointers there hit no UI object. Empty: nothing covers the canvases.
    static void SetOverlay(std::function<bool(const Vector2& screenPoint)> covers);

    // Every hit at the point, topmost first.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& out) const;
    // Whether the pointer (-1 the mouse, else a finger id) is over a UI object now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Whether any pointer, mouse or finger, is over a UI object now.
    bool IsAnyPointerOverGameObject() const;
    // The live data of a pointer, null when it is not tracked.
    const PointerEventData* GetPointerData(int pointerId) const;

    Ref<GameObject> currentSelectedGameObject() const { return selected_; }
    // Sends deselect to the old and select to the new object.
    void SetSelectedGameObject(const Ref<GameObject>& go);
    bool alreadySelecting() const { return selecting_; }

    // Runs one frame of input now (the engine does this each frame).
    void Process();

    REFLECT(EventSystem, "engine.EventSystems.EventSystem", void, FIELD(pixelDragThreshold),
            FIELD(sendNavigationEvents))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PointerEventData> PointerFor(int id, bool& created);
    Ref<GameObject> HitAt(PointerEventData& data) const;
    void ProcessPress(PointerEventData& data, const Ref<GameObject>& current);
    void ProcessRelease(PointerEventData& data, const Ref<GameObject>& current, bool exitAll);
    void ProcessMove(PointerEventData& data, const Ref<GameObject>& current);
    void ProcessDrag(PointerEventData& data);
    void ProcessTouches();
    void ProcessMouse();
    void HandlePointerExitAndEnter(PointerEventData& data, const Ref<GameObject>& newEnter);
    void DeselectIfSelectionChanged(const Ref<GameObject>& current);

    // Shared so a pointer being processed survives a handler that clears the map.
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    std::optional<Vector2> lastTouchPosition_;
    int systemId_ = -1;
    void* systemEngine_ = nullptr;
    bool selecting_ = false;
};

}  // namespace engine::UI
