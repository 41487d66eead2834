/*
 * Turns a colour key into an engine colour through one static table shared by the lookups and the
 * text component. Each lookup first calls SetConfigColor, which copies the rows from ConfigMgr
 * while the table is empty, so ConfigMgr has to be loaded before a key can be found.
 * UIColorArtText sends its key through GetColor and writes the result to the Text on its own
 * object.
 */
#include "games/gearloft/core/art/ColorArtControl.h"

#include "engine/core/GameObject.h"
#include "engine/cs/Color.h"
#include "engine/ui/Text.h"
#include "framework/kernel/config/ConfigRead.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::ColorArt {

tsl::ordered_map<std::string, std::shared_ptr<ColorArtConfig>>& ColorArtControl::dicColorArt() {
    static tsl::ordered_map<std::string, std::shared_ptr<ColorArtConfig>> table;
    return table;
}

void ColorArtControl::SetConfigColor() {
    // A filled table is kept until Clear, so later changes to the manager's table do not show
    // here; an empty one is tried again at the next lookup.
    if (!dicColorArt().empty()) return;
    for (const auto& [key, row] : ConfigMgr::Instance().dicColorArt) dicColorArt().emplace(key, row);
}

void ColorArtControl::SetColorArtData() {
    if (!dicColorArt().empty()) return;
    GameFrame::ConfigRead::readConfig<ColorArtConfig>(dicColorArt());
}

ColorArtData ColorArtControl::GetColorArtData(const std::string& key) {
    SetConfigColor();
    auto it = dicColorArt().find(key);
    if (it == dicColorArt().end() || !it->second) return {};
    const ColorArtConfig& row = *it->second;
    return {row.id, row.cValue, row.cR, row.cG, row.cB, row.cA};
}

engine::Color ColorArtControl::GetColor(const std::string& key) {
    engine::Color color = engine::Color::white();
    SetConfigColor();
    auto it = dicColorArt().find(key);
    if (it == dicColorArt().end() || !it->second) return color;
    const ColorArtConfig& row = *it->second;
    // A colour code takes precedence; the channel columns count only without one. They run from 0
    // to 255 and are scaled to 0 to 1, so 51 becomes 0.2.
    if (row.cValue.empty()) {
        return {static_cast<float>(row.cR) / 255.0f, static_cast<float>(row.cG) / 255.0f,
                static_cast<float>(row.cB) / 255.0f, static_cast<float>(row.cA) / 255.0f};
    }
    float r = 1, g = 1, b = 1, a = 1;
    // A code that does not parse leaves the text white.
    if (engine::cs::TryParseHtmlColor("#" + row.cValue, r, g, b, a)) color = {r, g, b, a};
    return color;
}

void UIColorArtText::SetColor(const std::string& key) {
    if (key.empty()) return;
    if (auto text = gameObject()->GetComponent<engine::UI::Text>()) text->SetColor(ColorArtControl::GetColor(key));
}

}  // namespace Proj_Gearloft::ColorArt

REFLECT_DEFINE(::Proj_Gearloft::ColorArt::UIColorArtText)
