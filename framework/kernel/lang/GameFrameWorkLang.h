#pragma once
// GameFrameWorkLang: the framework's own texts, in the language the language module settled
// last (LangModule::LangTypeStatic): a built-in table by GameFrameWorkLangKey, and a string-keyed
// table read once from the packaged resource "Config/GFLanguageConfig".
//
//   GameFrameWorkLang::Get(GameFrameWorkLangKey::VideoNoReady);
//   GameFrameWorkLang::Get("EvaluateUI.Title");
#include <string>
#include <unordered_map>

#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/GFLanguageConfig.h"
#include "framework/kernel/lang/GameFrameWorkLangKey.h"

namespace GameFrame {

class GameFrameWorkLang {
public:
    static constexpr int KeyCount = 18;
    static constexpr int LangCount = 5;

    // "" for a key outside the table; languages beyond KO read the EN column.
    static std::string Get(GameFrameWorkLangKey key);
    // Get(key, LangTypeStatic) with every backslash + "n" turned into a line feed.
    static std::string Get(const std::string& key);
    // The row's text in that language; the key itself without a row, or for AR.
    static std::string Get(const std::string& key, ELangType language);

    // The string-keyed table, loaded on first use; a missing resource is not retried.
    static const std::unordered_map<std::string, GFLanguageConfig>& Table();

    static void ResetForTests();

private:
    static const char* const LangList[KeyCount][LangCount];
};

}  // namespace GameFrame
