#pragma once
// InputField: an editable text. Headless there is no keyboard: code and tests
// set the text; the field shows it in its text component (or the placeholder
// while empty) and reports changes.
//
//   field->onValueChanged += [](const std::string& s) { ... };
//   field->SetText("Alice");
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/signal/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::UI {

class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() = default;
    InputField(const InputField&) = default;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // 0: no limit. Counted in characters (UTF-8 code points).
    int characterLimit = 0;
    bool readOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; onValueChanged when it changes.
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: onEndEdit with the text.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void RemapReferences(const CloneMap& map) override;

    REFLECT(InputField, "engine.UI.InputField", Selectable, FIELD(characterLimit), FIELD(readOnly))

protected:
    void OnEnable() override { UpdateLabel(); }

private:
    void Set(std::string value, bool sendCallback);
    void UpdateLabel();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine::UI
