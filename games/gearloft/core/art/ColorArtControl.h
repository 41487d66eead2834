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

// One colour row as a plain record (the table's six members).
struct ColorArtData {
    std::string id;
    std::string cValue;
    int32_t cR = 0, cG = 0, cB = 0, cA = 0;
};

// A colour key with its colour.
struct ColorArt {
    std::string key;
    engine::Color Value = engine::Color::white();
};

class ColorArtControl {
public:
    static engine::Color GetColor(const std::string& key);
    // Fills the table from the configuration manager when it is empty.
    static void SetConfigColor();
    // Fills the table by itself from the configuration bundle when it is empty (the text from its
    // first "[" on); a missing asset logs "配置文件不存在" and the row class, a repeated key keeps
    // its first row. The game fills the table through SetConfigColor instead.
    static void SetColorArtData();
    // The key's row as a plain record; empty members for a key the table lacks.
    static ColorArtData GetColorArtData(const std::string& key);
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
