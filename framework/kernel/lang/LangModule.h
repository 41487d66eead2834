#pragma once
// LangModule: the language module (priority 30). Here in its least form: the app's language
// choice at launch (GetAPPLangType) and the module contract.
#include <functional>

#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/lang/ELangType.h"

namespace GameFrame {

class LangModule : public GameFrameModule {
public:
    int Priority() const override { return ModulePriority::LangModule; }
    void Init() override;
    void Start() override {}
    void Update(float, float) override {}
    void Shutdown() override {}

    // Settles the app language: the one the player chose, else the system's when the library
    // ships it, else the default.
    static ELangType GetAPPLangType(LocalELangLibrary library, ELangType defaultLang = ELangType::ZH_CN);
    static ELangType LangTypeStatic() { return langTypeStatic_; }
    static LocalELangLibrary Library() { return library_; }
    static ELangType DefaultLang() { return defaultLang_; }

    // The native system-language code; installed by the bridge layer, 0 until then.
    static inline std::function<int()> systemLanguageProvider;

    static void ResetForTests();

    REFLECT(LangModule, "GameFrame.LangModule", GameFrameModule)

private:
    static inline ELangType langTypeStatic_ = ELangType::ZH_CN;
    static inline LocalELangLibrary library_ = LocalELangLibrary::ZH_CN;
    static inline ELangType defaultLang_ = ELangType::EN;
};

}  // namespace GameFrame
