#pragma once
// LangColumn: the cell of a language-table row for one language, or null for a language the
// row has no column for. Rows name their columns zh_cn ... ar, in ELangType order.
#include <type_traits>

#include "framework/kernel/lang/ELangType.h"

namespace GameFrame {

template <class Row>
auto LangColumn(Row& row, ELangType language) -> decltype(&row.zh_cn) {
    switch (language) {
        case ELangType::ZH_CN:
            return &row.zh_cn;
        case ELangType::ZH_TW:
            return &row.zh_tw;
        case ELangType::EN:
            return &row.en;
        case ELangType::JA:
            return &row.ja;
        case ELangType::KO:
            return &row.ko;
        case ELangType::RU:
            return &row.ru;
        case ELangType::SP:
            return &row.sp;
        case ELangType::Fr:
            return &row.fr;
        case ELangType::Po:
            return &row.po;
        case ELangType::Ge:
            return &row.ge;
        case ELangType::AR:
            if constexpr (requires { row.ar; }) return &row.ar;
            return nullptr;
    }
    return nullptr;
}

}  // namespace GameFrame
