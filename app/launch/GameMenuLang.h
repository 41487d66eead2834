#pragma once
// GameMenuLang: the texts of the app's own menu. The menu belongs to no game, so it carries the
// app's language table, "Config/AppLanguageConfig" of the packaged resources (the copy built into
// the app while they are not packaged where the app looks), in the rows of a game's table. The
// menu scene installs it in the language module, in the language the launcher settled from the
// player's choice or the device, before the menu's view is built: the view's captions
// (UILangText) and the menu's code then read it as a game's views and code read theirs.
//
//   GameMenuLang::Install();
//   std::string notice = GameMenuLang::Get(GameMenuLang::AntiAddictionKey);
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/kernel/lang/LangModule.h"

namespace GameFrame {

class GameMenuLang {
public:
    static constexpr const char* TablePath = "Config/AppLanguageConfig";
    // The anti-addiction notice of the menu's banner.
    static constexpr const char* AntiAddictionKey = "GameMenu.AntiAddiction";

    // The app's languages and default, as the launcher sets them at start; the menu keeps to
    // them whatever a game settled while it ran.
    static void SetAppLanguages(LocalELangLibrary library, ELangType defaultLang);
    // Makes the language module answer the app's table in the language picked from the app's
    // languages (the player's stored choice, else the device's); gives the module.
    static std::shared_ptr<LangModule> Install();
    // The key's text in the module's language (the key itself when there is no such row).
    static std::string Get(const std::string& key);
    // The app's table: the packaged one, else the built-in copy.
    static LangModule::LangTable LoadTable();
    // The built-in copy of assets/Resources/Config/AppLanguageConfig.json.
    static std::string_view EmbeddedTable();

    static void ResetForTests();

private:
    static inline std::optional<LocalELangLibrary> library_;
    static inline ELangType defaultLang_ = ELangType::ZH_CN;
};

}  // namespace GameFrame
