/*
 * Gives the menu its own language and texts within the language module that the games share. The
 * launcher first leaves the app's languages in static fields; Install, run whenever the menu scene
 * is built, puts them into the module and then replaces its table with the one from LoadTable. Get
 * reads back through the same module, so its answers depend on the table installed last.
 */
#include "app/launch/GameMenuLang.h"

#include <cstdint>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/StaticState.h"
#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

// Names the table to ConfigRead for both sources; the packaged file itself is found by TablePath.
constexpr const char* kTableName = "AppLanguageConfig";

}  // namespace

// Only remembers the values; the language module sees them at the next Install.
void GameMenuLang::SetAppLanguages(LocalELangLibrary library, ELangType defaultLang) {
    library_ = library;
    defaultLang_ = defaultLang;
}

std::shared_ptr<LangModule> GameMenuLang::Install() {
    auto lang = GameFrameEntry::GetModule<LangModule>();
    // The app's own setting comes first. Without it the module's current library is set again,
    // provided it is not zero, and with neither the language is left alone while the table is
    // still installed below.
    if (library_) {
        // Picked again as a game's start picks it: the stored choice, else the device's language.
        lang->SetLocalLangLibrary(*library_, defaultLang_);
    } else if (static_cast<int32_t>(LangModule::Library()) != 0) {
        lang->SetLocalLangLibrary(LangModule::Library(), LangModule::DefaultLang());
    } else {
        CLog::Warning("GameMenuLang: 启动器没有设置语言库, 菜单使用默认语言");
    }
    lang->SetLangData(LoadTable());
    CLog::Log("GameMenuLang: 菜单语言=" + engine::EnumName(lang->LangType()));
    return lang;
}

std::string GameMenuLang::Get(const std::string& key) {
    // HaveModule may give null, for example before anything has asked for the module; the key is
    // then returned, the same answer as for a missing row.
    auto lang = GameFrameEntry::HaveModule<LangModule>();
    return lang ? lang->Get(key) : key;
}

LangModule::LangTable GameMenuLang::LoadTable() {
    LangModule::LangTable table;
    // A packaged table that can't be loaded is passed over without a message, while one that loads
    // but yields no rows is logged. Either way the built-in copy is read next.
    if (auto asset = engine::Resources::Load<engine::TextAsset>(TablePath)) {
        ConfigRead::AddRows<LangData>(kTableName, asset->text(), table, false);
        // The packaged table is returned whole as soon as it has a row. The built-in rows are
        // added only to an empty table, so the two sources never mix.
        if (!table.empty()) return table;
        CLog::Error("GameMenuLang: 打包的应用多语言表没有行, 使用内置的");
    }
    ConfigRead::AddRows<LangData>(kTableName, EmbeddedTable(), table, false);
    if (table.empty()) CLog::Error("GameMenuLang: 内置的应用多语言表没有行");
    // May still be empty if both sources fail; Install puts it in the module all the same.
    return table;
}

void GameMenuLang::ResetForTests() {
    // An empty optional, unlike a library of value zero, tells Install that the launcher has set
    // nothing.
    library_.reset();
    defaultLang_ = ELangType::ZH_CN;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::GameMenuLang::ResetForTests)
