#pragma once
// ColorArtControl: text colours named by key in the colour table; UIColorArtText applies them.
//
//   label->SetColor(ColorArtControl::GetColor("title"));   // white for an unknown key
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::ColorArt {

class ColorArtControl {
public:
    static engine::Color GetColor(const std::string& key);
    // Fills the table from the configuration manager when it is empty.
    static void SetConfigColor();
    static void Clear() { dicColorArt().clear(); }
    static tsl::ordered_map<std::string, std::shared_ptr<ColorArtConfig>>& dicColorArt();
};

class UIColorArtText : public engine::Behaviour {
public:
    std::string defaultColorkey;

    void SetColor(const std::string& key);
    void SetTextColorByKey(const std::string& key) { SetColor(key); }
    void SetDefaultColor() { SetColor(defaultColorkey); }

    REFLECT_ROOT(UIColorArtText, "Proj_Gearloft.ColorArt.UIColorArtText", FIELD(defaultColorkey))
};

}  // namespace Proj_Gearloft::ColorArt
