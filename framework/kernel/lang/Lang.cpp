/*
 * Forwards each lookup to the current LangModule, so a Lang stores only its key and follows
 * language and table changes.
 */
#include "framework/kernel/lang/Lang.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"

namespace GameFrame {

std::string Lang::Value() const {
    return GameFrameEntry::GetModule<LangModule>()->Get(key);
}

std::string Lang::GetValue(ELangType language) const {
    return GameFrameEntry::GetModule<LangModule>()->Get(key, language);
}

}  // namespace GameFrame
