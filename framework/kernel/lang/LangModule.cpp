/*
 * Looks up texts and image names by key and decides which language applies. SetLocalLangLibrary
 * runs the choice in GetAPPLangType, which records the library, default and settled language in
 * static members, and then keeps the result as the module's current language. SetLangType later
 * checks a requested language against that recorded library, so the library has to be set first.
 * Lookups without a language use the module's own langType_, while static callers read
 * langTypeStatic_.
 */
#include "framework/kernel/lang/LangModule.h"

#include <string>

#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/kernel/lang/LangColumn.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

// Shared by the write in SetLangType and the read in GetAPPLangType; changing it would orphan
// choices already stored.
constexpr const char* kPrefKey = "ELangType";

struct SystemLang {
    int code;
    ELangType lang;
    LocalELangLibrary flag;
};

// Codes missing here, such as 4 or 12, count as unknown. Each flag has to equal LangFlag of its
// language: KO is 4, so its flag is 1 << 4 = 16.
constexpr SystemLang kSystemLangs[] = {
    {0, ELangType::EN, LocalELangLibrary::EN},       {1, ELangType::ZH_CN, LocalELangLibrary::ZH_CN},
    {2, ELangType::ZH_TW, LocalELangLibrary::ZH_TW}, {3, ELangType::Fr, LocalELangLibrary::Fr},
    {5, ELangType::Ge, LocalELangLibrary::Ge},       {6, ELangType::SP, LocalELangLibrary::SP},
    {9, ELangType::RU, LocalELangLibrary::RU},       {10, ELangType::KO, LocalELangLibrary::KO},
    {11, ELangType::JA, LocalELangLibrary::JA},      {13, ELangType::Po, LocalELangLibrary::Po},
    {14, ELangType::AR, LocalELangLibrary::AR},
};

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string ReplaceLineFeeds(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

// Clears both tables, so SetLangData and SetImageData have to come after it or their rows are
// lost.
void LangModule::Init() {
    langTable_.clear();
    imageTable_.clear();
    isInitialized = true;
    CLog::LogFrame("初始化LangModule完成");
    InvokeInitCompleted();
}

std::string LangModule::Get(const std::string& key, ELangType language) const {
    const auto it = langTable_.find(key);
    if (it == langTable_.end()) return key;
    const std::string* cell = LangColumn(it->second, language);
    return cell ? *cell : key;
}

std::string LangModule::Get(const std::string& key) const {
    return ReplaceLineFeeds(Get(key, langType_));
}

std::string LangModule::FormatText(const std::string& key, ELangType language,
                                   std::span<const engine::cs::FormatArg> args) const {
    // Line feeds are converted before the arguments go in, so a backslash and "n" inside an
    // argument stays as passed.
    return engine::cs::FormatList(ReplaceLineFeeds(Get(key, language)), args);
}

// The result refers into the table or to emptyImage_, so replacing or clearing the image table
// ends it. A row's own list is returned even if it holds fewer than two names.
const std::vector<std::string>& LangModule::GetImageData(const std::string& key, ELangType language) const {
    const auto it = imageTable_.find(key);
    if (it == imageTable_.end()) return emptyImage_;
    const std::vector<std::string>* cell = LangColumn(it->second, language);
    return cell ? *cell : emptyImage_;
}

void LangModule::SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang) {
    langType_ = GetAPPLangType(library, defaultLang);
    // Has to follow GetAPPLangType, which sets the langTypeStatic_ that this check reads.
    CheckIsChinaPhone();
}

void LangModule::SetLangType(ELangType language) {
    if (language == langType_) return;
    // The range test comes first because LangFlag shifts by the value, and a negative or too large
    // shift is undefined.
    if (IsKnownLangType(static_cast<int64_t>(language)) && HasFlag(library_, LangFlag(language))) {
        langType_ = language;
        langTypeStatic_ = language;
        // Runs after both language members are set, so texts looked up during the refresh already
        // come out in the new language.
        refreshLang();
        engine::PlayerPrefs::SetInt(kPrefKey, static_cast<int>(language));
        engine::PlayerPrefs::Save();
        CLog::LogFrame("主动设置语言=" + engine::EnumName(language));
        return;
    }
    CLog::LogFrame("当前选择的语言，本地没有相应的语言库，即将使用默认语言");
    langType_ = defaultLang_;
}

int LangModule::SystemLanguage() {
    return systemLanguageProvider();
}

// Static, so it updates the settled language but not a module's langType_; SetLocalLangLibrary
// assigns that from the result.
ELangType LangModule::GetAPPLangType(LocalELangLibrary library, ELangType defaultLang) {
    library_ = library;
    defaultLang_ = defaultLang;
    const int stored = engine::PlayerPrefs::GetInt(kPrefKey, -1);
    // A value that names no language (a damaged or foreign store) counts as no choice.
    const bool found = IsKnownLangType(stored);
    // -1 is the value read when nothing is stored, so it passes silently; a stored 42, for
    // example, is logged and then treated as no choice.
    if (!found && engine::PlayerPrefs::HasKey(kPrefKey) && stored != -1) {
        CLog::Error("本地保存的语言[" + std::to_string(stored) + "]不是已知语言，按未设置处理");
    }
    CLog::LogFrame("检查APP是否主动设置过语言=[" + std::string(BoolText(found)) + "]");
    ELangType result = defaultLang;
    if (found) {
        CLog::LogFrame("APP主动设置的语言:" + std::to_string(stored));
        result = static_cast<ELangType>(stored);
    } else {
        const int code = SystemLanguage();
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
        // With ZH_CN and EN shipped the library is 1 + 4 = 5. System code 6 gives SP, flag 64, and
        // 5 & 64 is 0, so the default is used.
        if (!HasFlag(library, flag)) {
            engine::Log::Info("本地未配置" + engine::EnumName(flag) + "语言库，准备回退到默认语言库--" +
                              engine::EnumName(defaultLang));
            ELangType fallback = defaultLang;
            // With ZH_TW and EN shipped the library is 6; code 1 gives flag 1, which is absent,
            // but flag 2 is present, so ZH_TW wins over the default.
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

bool LangModule::CheckIsChinaPhone() {
    const bool chinaRegion = SystemLanguage() == 1;
    const bool chinaLang = langTypeStatic_ == ELangType::ZH_CN;
    engine::Log::Info(std::string("是否为简体地区：") + BoolText(chinaRegion) + "是否为简体语言：" +
                      BoolText(chinaLang));
    // The flag starts true and is only cleared here, never raised again, so code 1 with EN settled
    // makes it false even if ZH_CN is chosen later.
    if (!chinaRegion || !chinaLang) isChinaPhone_ = false;
    return isChinaPhone_;
}

// Restores the static members to their initial values and drops both hooks, which then need
// installing again. The stored preference and the tables of a live module are left alone.
void LangModule::ResetForTests() {
    langTypeStatic_ = ELangType::ZH_CN;
    library_ = LocalELangLibrary{};
    defaultLang_ = ELangType::EN;
    isChinaPhone_ = true;
    systemLanguageProvider = nullptr;
    refreshLang = nullptr;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::LangModule::ResetForTests)

REFLECT_DEFINE(::GameFrame::LangModule)
