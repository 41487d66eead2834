/*
 * Picks the sprite name for a key and language from a static table and puts that sprite on an
 * image. The table is filled from ConfigMgr at the first lookup and then kept until Clear.
 * UILangImgArt refreshes itself in Start, and RefAllImage repeats this for the components under
 * the canvas, which is what a language change needs. Both paths run through Refresh, GetLangSprite
 * and SetSprite.
 */
#include "games/gearloft/core/art/LangImgArtControl.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft::LangImgArt {

using GameFrame::ELangType;

tsl::ordered_map<std::string, std::shared_ptr<LangImgArtConfig>>& LangImgArtControl::dicLangImgArt() {
    static tsl::ordered_map<std::string, std::shared_ptr<LangImgArtConfig>> table;
    return table;
}

void LangImgArtControl::SetConfigLangImgArt() {
    if (!dicLangImgArt().empty()) return;
    for (const auto& [key, row] : ConfigMgr::Instance().dicLangImgArt) dicLangImgArt().emplace(key, row);
}

void LangImgArtControl::SetLangImgArtData() {
    if (!dicLangImgArt().empty()) return;
    GameFrame::ConfigRead::ReloadConfig<LangImgArtConfig>(dicLangImgArt());
}

void LangImgArtControl::RefAllImage() {
    auto canvas = engine::GameObject::Find("UICanvas");
    if (!canvas) return;
    const ELangType language = GameFrame::LangModule::LangTypeStatic();
    // Each component keeps its own key; only the language is handed in, read once so that one pass
    // shows a single language.
    for (auto& image : canvas->GetComponentsInChildren<UILangImgArt>(true)) {
        if (image) image->Refresh(language);
    }
}

std::string LangImgArtControl::GetLangImgStr(const std::string& key, ELangType language) {
    SetConfigLangImgArt();
    auto it = dicLangImgArt().find(key);
    // An unknown key and a null row give the same empty name as a language without a column, so
    // callers need one check for all three.
    if (it == dicLangImgArt().end() || !it->second) return "";
    const LangImgArtConfig& row = *it->second;
    switch (language) {
        case ELangType::ZH_CN:
            return row.zh_cn;
        case ELangType::ZH_TW:
            return row.zh_tw;
        case ELangType::EN:
            return row.en;
        case ELangType::JA:
            return row.ja;
        case ELangType::KO:
            return row.ko;
        default:
            return "";
    }
}

void LangImgArtControl::SetSprite(const engine::Ref<engine::UI::Image>& image, const std::string& key,
                                  ELangType language) {
    const std::string name = GetLangImgStr(key, language);
    // Languages without a column leave the image as it is.
    if (name.empty() || !image) return;
    // The atlas is the part before the first underscore: "Title_Big_01" gives "Title". Without an
    // underscore find returns npos and the whole name serves as the atlas.
    const std::string atlas = name.substr(0, name.find('_'));
    GameFrame::UIExtension::SetSprite(image, name, atlas, false);
}

void LangImgArtControl::GetLangSprite(const engine::Ref<engine::UI::Image>& image, const std::string& key,
                                      ELangType language) {
    SetConfigLangImgArt();
    if (dicLangImgArt().find(key) != dicLangImgArt().end()) SetSprite(image, key, language);
}

void UILangImgArt::Start() {
    imageTarget = gameObject()->GetComponent<engine::UI::Image>();
    Refresh(GameFrame::LangModule::LangTypeStatic());
}

void UILangImgArt::Refresh(ELangType language) {
    // RefAllImage can get here before Start has run, so the target is looked up on demand.
    if (!imageTarget) imageTarget = gameObject()->GetComponent<engine::UI::Image>();
    LangImgArtControl::GetLangSprite(imageTarget, key, language);
}

}  // namespace Proj_Gearloft::LangImgArt

REFLECT_DEFINE(::Proj_Gearloft::LangImgArt::UILangImgArt)
