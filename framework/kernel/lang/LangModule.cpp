#include "engine/core/StaticState.h"
#include "framework/kernel/lang/LangModule.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

struct SystemLang {
    int code;
    ELangType lang;
    LocalELangLibrary flag;
};

constexpr SystemLang kSystemLangs[] = {
    {0, ELangType::EN, LocalELangLibrary::EN},       {1, ELangType::ZH_CN, LocalELangLibrary::ZH_CN},
    {2, ELangType::ZH_TW, LocalELangLibrary::ZH_TW}, {3, ELangType::Fr, LocalELangLibrary::Fr},
    {5, ELangType::Ge, LocalELangLibrary::Ge},       {6, ELangType::SP, LocalELangLibrary::SP},
    {9, ELangType::RU, LocalELangLibrary::RU},       {10, ELangType::KO, LocalELangLibrary::KO},
    {11, ELangType::JA, LocalELangLibrary::JA},      {13, ELangType::Po, LocalELangLibrary::Po},
    {14, ELangType::AR, LocalELangLibrary::AR},
};

}  // namespace

void LangModule::Init() {
    isInitialized = true;
    InvokeInitCompleted();
}

ELangType LangModule::GetAPPLangType(LocalELangLibrary library, ELangType defaultLang) {
    library_ = library;
    defaultLang_ = defaultLang;
    const int stored = engine::PlayerPrefs::GetInt("ELangType", -1);
    const bool found = engine::PlayerPrefs::HasKey("ELangType");
    CLog::LogFrame("检查APP是否主动设置过语言=[" + std::string(found ? "True" : "False") + "]");
    ELangType result = defaultLang;
    if (found) {
        CLog::LogFrame("APP主动设置的语言:" + std::to_string(stored));
        result = static_cast<ELangType>(stored);
    } else {
        const int code = systemLanguageProvider ? systemLanguageProvider() : 0;
        CLog::LogFrame("系统语言：" + std::to_string(code));
        ELangType lang = defaultLang;
        LocalELangLibrary flag = LocalELangLibrary::EN;
        bool known = false;
        for (const SystemLang& entry : kSystemLangs) {
            if (entry.code == code) {
                lang = entry.lang;
                flag = entry.flag;
                known = true;
            }
        }
        if (!known || lang == defaultLang) {
            CLog::LogFrame("不属于5大语言，使用默认语言：" + engine::EnumName(defaultLang));
            lang = defaultLang;
        }
        if (!HasFlag(library, flag)) {
            engine::Log::Info("本地未配置" + engine::EnumName(flag) + "语言库，准备回退到默认语言库--" +
                              engine::EnumName(defaultLang));
            ELangType fallback = defaultLang;
            if (flag == LocalELangLibrary::ZH_CN && HasFlag(library, LocalELangLibrary::ZH_TW)) {
                engine::Log::Info("本地配置繁体语言库，简体手机使用繁体语言库");
                fallback = ELangType::ZH_TW;
            }
            CLog::LogFrame("本地版本库没有当前语言[" + engine::EnumName(flag) + "]：回退到默认语言[" +
                           engine::EnumName(fallback) + "]");
            lang = fallback;
        }
        result = lang;
    }
    langTypeStatic_ = result;
    CLog::LogFrame("APP语言环境为:" + engine::EnumName(result));
    return result;
}

void LangModule::ResetForTests() {
    langTypeStatic_ = ELangType::ZH_CN;
    library_ = LocalELangLibrary::ZH_CN;
    defaultLang_ = ELangType::EN;
    systemLanguageProvider = nullptr;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::LangModule::ResetForTests)
