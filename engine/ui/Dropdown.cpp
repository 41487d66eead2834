/*
 * Keeps a chosen index into a public option list and mirrors that option in the optional caption
 * text and image. Picks go through one private setter, while AddOptions and ClearOptions refresh
 * the caption without raising the event.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine::UI {

void Dropdown::Set(int index, bool sendCallback) {
    // With three options, index 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // Callers can shrink options directly, so value_ may be out of range here; the caption is then
    // blanked.
    const OptionData* option = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (captionText) captionText->SetText(option ? option->text : std::string());
    if (captionImage) {
        captionImage->SetSprite(option ? option->image : Ref<Sprite>());
        captionImage->SetEnabled(option && option->image);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    captionText = map.Remap(captionText);
    captionImage = map.Remap(captionImage);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Dropdown)
