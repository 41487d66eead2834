#pragma once
// Small helpers shared by the car show, travel, red-packet, relocation, map-list and map
// preview windows: sounds, texts, tips, reports, outlet shortcuts and the help button's
// placement and pulse.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"

namespace Proj_Gearloft::UI::TravelKit {

void Sound(int id);
std::string Text(const std::string& key);
template <class... Args>
std::string Format(const std::string& key, const Args&... args) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    return lang ? lang->GetFormat(key, args...) : key;
}
// A toast of the text behind `key`.
void Tip(const std::string& key);
// A report with count 0 and no day prefix.
void Report(const std::string& event);
bool WindowOpen(const std::string& className);
bool GuideOpen();
void SetActive(const engine::Ref<engine::GameObject>& go, bool active);
template <class C>
void SetActive(const engine::Ref<C>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
void SetText(const engine::Ref<engine::UI::Text>& label, const std::string& value);
// The key of the label's localised-text component ("" without one). The component is switched
// off, since the window writes the formatted text itself.
std::string LangKey(const engine::Ref<engine::UI::Text>& label);
// Colour-art default colour (when the label carries it) or grey.
void SetDefaultColor(const engine::Ref<engine::UI::Text>& label);
void SetGrey(const engine::Ref<engine::UI::Text>& label);
// Opens the help window with the class name of the asking window.
void OpenHelp(const std::string& className);
// Wait 0.2 s, move the button to the top bar's help anchor and show it.
engine::Routine PlaceHelp(engine::Ref<engine::GameObject> button);
// Wait 2 s, then every 4 s scale to 1.3 and back twice, while the button exists.
engine::Routine PulseHelp(engine::Ref<engine::GameObject> button);
// Whole seconds of the framework clock.
int64_t NowSeconds();

}  // namespace Proj_Gearloft::UI::TravelKit
