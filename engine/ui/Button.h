#pragma once
// Button: raises onClick when clicked while active and interactable.
//
//   button->onClick += [this] { Close(); };
#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (nothing when inactive or not interactable).
    void Press();

    REFLECT(Button, "engine.UI.Button", Selectable)
};

}  // namespace engine::UI
