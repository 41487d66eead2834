#pragma once
// DragEventListener: turns drag, drop and click events of its object into callback slots; a
// click that ends a drag is not reported as a click.
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/core/GameObject.h"
#include "engine/signal/Event.h"
#include "engine/ui/EventHandlers.h"

namespace GameFrame {

class DragEventListener : public engine::Behaviour,
                          public engine::UI::IBeginDragHandler,
                          public engine::UI::IDragHandler,
                          public engine::UI::IEndDragHandler,
                          public engine::UI::IDropHandler,
                          public engine::UI::IPointerClickHandler {
public:
    using PointerDataDelegate = engine::Event<engine::UI::PointerEventData&>;

    DragEventListener() = default;
    DragEventListener(const DragEventListener&) = default;

    // The object's drag listener (attached when missing) with its arg set to `arg`.
    static engine::Ref<DragEventListener> Get(const engine::Ref<engine::GameObject>& go, std::any arg);

    void OnBeginDrag(engine::UI::PointerEventData& eventData) override;
    void OnDrag(engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(engine::UI::PointerEventData& eventData) override;
    void OnDrop(engine::UI::PointerEventData& eventData) override;
    void OnPointerClick(engine::UI::PointerEventData& eventData) override;

    PointerDataDelegate onDrag;
    PointerDataDelegate onBeginDrag;
    PointerDataDelegate onEndDrag;
    PointerDataDelegate onDrop;
    PointerDataDelegate onClick;
    std::any arg;

private:
    bool isDragging_ = false;

    REFLECT(DragEventListener, "GameFrame.DragEventListener", void)
};

}  // namespace GameFrame
