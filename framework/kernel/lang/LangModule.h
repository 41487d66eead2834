#pragma once
// LangModule: the language module (priority 30). It answers localised texts and image names by
// key in the current language, from the text table the running game installs, and settles the
// app language: the player's stored choice, else the system language when the game ships it,
// else the default.
//
//   auto lang = GameFrameEntry::GetModule<LangModule>();
//   lang->SetLocalLangLibrary(LocalELangLibrary::ZH_CN | LocalELangLibrary::EN, ELangType::EN);
//   lang->SetLangData(std::move(table));
//   std::string title = lang->GetFormat("Shop.Title", 3);
//   lang->SetLangType(ELangType::EN);   // re-applies the texts on screen and stores the choice
//
// The settled language (LangTypeStatic), the library and the default outlive the module, for
// code that has no module at hand.
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/cs/Format.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/lang/ELangType.h"
#include "framework/kernel/lang/ImageData.h"
#include "framework/kernel/lang/LangData.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class LangModule : public GameFrameModule {
public:
    using LangTable = std::unordered_map<std::string, LangData>;
    using ImageTable = std::unordered_map<std::string, ImageData>;

    int Priority() const override { return ModulePriority::LangModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    // Empties the text table; the image table and the settled language stay.
    void Shutdown() override { langTable_.clear(); }

    // The row's text in that language; the key itself when there is no row or the language is
    // not one of the eleven. An empty cell gives "".
    std::string Get(const std::string& key, ELangType language) const;
    // In the current language, with every backslash + "n" turned into a line feed.
    std::string Get(const std::string& key) const;
    template <class... Args>
    std::string GetFormat(const std::string& key, const Args&... args) const {
        return GetFormat(key, langType_, args...);
    }
    template <class... Args>
    std::string GetFormat(const std::string& key, ELangType language, const Args&... args) const {
        const std::array<engine::cs::FormatArg, sizeof...(Args)> list{engine::cs::FormatArg(args)...};
        return FormatText(key, language, list);
    }
    // The image names of the row in that language; two empty names when there is none.
    const std::vector<std::string>& GetImageData(const std::string& key) const {
        return GetImageData(key, langType_);
    }
    const std::vector<std::string>& GetImageData(const std::string& key, ELangType language) const;

    void SetLangData(LangTable table) { langTable_ = std::move(table); }
    void SetImageData(ImageTable table) { imageTable_ = std::move(table); }
    const LangTable& LangDatas() const { return langTable_; }

    // Settles the language from the game's library and default (nothing is refreshed or stored).
    void SetLocalLangLibrary(LocalELangLibrary library, ELangType defaultLang = ELangType::ZH_CN);

    ELangType LangType() const { return langType_; }
    // A language the library ships becomes current and settled, the screen's texts are
    // re-applied and the choice is stored; any other makes the default current, nothing else.
    void SetLangType(ELangType language);

    // The language choice: the stored "ELangType" when it is a known language, else the system
    // language (mapped by its native code) when the library ships it, else the fallback.
    static ELangType GetAPPLangType(LocalELangLibrary library, ELangType defaultLang = ELangType::ZH_CN);
    // True while the system language code is 1 and the settled language is ZH_CN; once false,
    // false for the rest of the process.
    static bool CheckIsChinaPhone();

    static ELangType LangTypeStatic() { return langTypeStatic_; }
    static LocalELangLibrary Library() { return library_; }
    static ELangType DefaultLang() { return defaultLang_; }
    static bool IsChinaPhone() { return isChinaPhone_; }

    // The native system-language code; installed by FrameworkServices::Install (app/launch) from
    // the bridge, 0 until then.
    static inline Hook<int()> systemLanguageProvider{"LangModule::systemLanguageProvider", HookOwner::App};
    // Re-applies every localised text and image on screen; installed by FrameworkServices::Install
    // (app/launch) with the window layer's refresh.
    static inline Hook<void()> refreshLang{"LangModule::refreshLang", HookOwner::App};

    static void ResetForTests();

    REFLECT(LangModule, "GameFrame.LangModule", GameFrameModule)

private:
    std::string FormatText(const std::string& key, ELangType language,
                           std::span<const engine::cs::FormatArg> args) const;
    static int SystemLanguage();

    ELangType langType_ = ELangType::ZH_CN;
    LangTable langTable_;
    ImageTable imageTable_;
    std::vector<std::string> emptyImage_{"", ""};

    static inline ELangType langTypeStatic_ = ELangType::ZH_CN;
    static inline LocalELangLibrary library_ = LocalELangLibrary{};
    static inline ELangType defaultLang_ = ELangType::EN;
    static inline bool isChinaPhone_ = true;
};

}  // namespace GameFrame
