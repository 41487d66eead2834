#pragma once
// LangImgArtControl: images that carry words, named by key; the sprite name of each language
// comes from the language-image table and starts with its atlas name and "_".
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "framework/kernel/lang/ELangType.h"
#include "games/gearloft/core/config/ConfigRows.h"

namespace Proj_Gearloft::LangImgArt {

// A language-image key, as a template names it.
struct LangImgArt {
    std::string key;
};

class LangImgArtControl {
public:
    static void GetLangSprite(const engine::Ref<engine::UI::Image>& image, const std::string& key,
                              GameFrame::ELangType language);
    // The sprite name for the language; empty for languages without a column.
    static std::string GetLangImgStr(const std::string& key, GameFrame::ELangType language);
    static void SetSprite(const engine::Ref<engine::UI::Image>& image, const std::string& key,
                          GameFrame::ELangType language);
    static void SetConfigLangImgArt();
    // Fills the table by itself from the configuration bundle when it is empty; a missing asset
    // logs "配置文件不存在" and the row class, a repeated key keeps its first row.
    static void SetLangImgArtData();
    // Shows the current language on every language image under the scene object "UICanvas".
    static void RefAllImage();
    static void Clear() { dicLangImgArt().clear(); }
    static tsl::ordered_map<std::string, std::shared_ptr<LangImgArtConfig>>& dicLangImgArt();
};

class UILangImgArt : public engine::Behaviour {
public:
    std::string key;
    engine::Ref<engine::UI::Image> imageTarget;

    void Refresh(GameFrame::ELangType language);

    REFLECT_ROOT(UILangImgArt, "Proj_Gearloft.LangImgArt.UILangImgArt", FIELD(key))

protected:
    void Start() override;
};

}  // namespace Proj_Gearloft::LangImgArt
