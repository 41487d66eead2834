#pragma once
// EventListener: turns the UI toolkit's pointer, selection and move events of its object into
// callback slots that code fills. Attached on demand by Get; one per object.
//
//   EventListener::Get(icon)->onClick = [](engine::UI::PointerEventData& e) { ... };
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/core/GameObject.h"
#include "engine/signal/Event.h"
#include "engine/ui/EventHandlers.h"

namespace GameFrame {

class EventListener : public engine::Behaviour,
                      public engine::UI::IPointerEnterHandler,
                      public engine::UI::IPointerExitHandler,
                      public engine::UI::IPointerDownHandler,
                      public engine::UI::IPointerUpHandler,
                      public engine::UI::IPointerClickHandler,
                      public engine::UI::IUpdateSelectedHandler,
                      public engine::UI::ISelectHandler,
                      public engine::UI::IMoveHandler {
public:
    using PointerDataDelegate = engine::Event<engine::UI::PointerEventData&>;
    using BaseDataDelegate = engine::Event<engine::UI::BaseEventData&>;
    using AxisDataDelegate = engine::Event<engine::UI::AxisEventData&>;

    EventListener() = default;
    EventListener(const EventListener&) = default;

    // The object's listener, attached when it has none; null for a gone object.
    static engine::Ref<EventListener> Get(const engine::Ref<engine::GameObject>& go);
    static engine::Ref<EventListener> Get(const engine::Component* component);

    void OnPointerEnter(engine::UI::PointerEventData& eventData) override;
    void OnPointerExit(engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(engine::UI::PointerEventData& eventData) override;
    void OnUpdateSelected(engine::UI::BaseEventData& eventData) override;
    void OnSelect(engine::UI::BaseEventData& eventData) override;
    void OnMove(engine::UI::AxisEventData& eventData) override;

    PointerDataDelegate onClick;
    PointerDataDelegate onDown;
    PointerDataDelegate onEnter;
    PointerDataDelegate onExit;
    PointerDataDelegate onUp;
    BaseDataDelegate onSelect;
    BaseDataDelegate onUpdateSelect;
    AxisDataDelegate onMove;

    REFLECT(EventListener, "GameFrame.EventListener", void)
};

}  // namespace GameFrame
