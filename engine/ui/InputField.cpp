/*
 * Holds the edited text, mirrors it into the label and placeholder, and tracks focus. Both public
 * text setters go through one private method, while a left click starts editing and deselection
 * ends it.
 */
#include "engine/ui/InputField.h"

namespace engine::UI {

namespace {
// Byte length of the first `limit` UTF-8 characters.
size_t CutAt(const std::string& s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes (10xxxxxx) are not counted, so a cut never splits a character:
        // "héllo" with limit 2 gives 3 bytes.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == limit) return i;
            ++count;
        }
    }
    return s.size();
}
}  // namespace

void InputField::Set(std::string value, bool sendCallback) {
    // Cutting comes before comparing, so input that differs only past the limit is no change.
    if (characterLimit > 0) value.resize(CutAt(value, characterLimit));
    if (value == text_) return;
    text_ = std::move(value);
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || readOnly) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates again does not fire it twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::RemapReferences(const CloneMap& map) {
    textComponent = map.Remap(textComponent);
    placeholder = map.Remap(placeholder);
    targetGraphic = map.Remap(targetGraphic);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::InputField)
