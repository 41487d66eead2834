#pragma once
// ELangType: the eleven languages; the value is also the column of the language tables.
// LocalELangLibrary: a set of languages, each worth 1 << its ELangType value.
#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class ELangType : int32_t { ZH_CN = 0, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, AR };
REFLECT_ENUM(ELangType, "GameFrame.ELangType", ZH_CN, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge, AR)

enum class LocalELangLibrary : int32_t {
    ZH_CN = 1,
    ZH_TW = 2,
    EN = 4,
    JA = 8,
    KO = 16,
    RU = 32,
    SP = 64,
    Fr = 128,
    Po = 256,
    Ge = 512,
    AR = 1024,
};
REFLECT_ENUM(LocalELangLibrary, "GameFrame.LocalELangLibrary", ZH_CN, ZH_TW, EN, JA, KO, RU, SP, Fr, Po, Ge,
             AR)

// True for the eleven values of ELangType.
inline bool IsKnownLangType(int64_t value) {
    return value >= 0 && value <= static_cast<int64_t>(ELangType::AR);
}
// The library flag of a language: 1 shifted left by its value.
inline LocalELangLibrary LangFlag(ELangType language) {
    return static_cast<LocalELangLibrary>(1 << static_cast<int32_t>(language));
}

inline LocalELangLibrary operator|(LocalELangLibrary a, LocalELangLibrary b) {
    return static_cast<LocalELangLibrary>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasFlag(LocalELangLibrary set, LocalELangLibrary flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace GameFrame
