#pragma once
// Lang: one text key whose value is looked up live in the language module.
//
//   Lang title("Shop.Title");
//   label->SetText(title.Value());
#include <string>

#include "framework/kernel/lang/ELangType.h"

namespace GameFrame {

class Lang {
public:
    Lang() = default;
    explicit Lang(std::string key) : key(std::move(key)) {}

    // The current language's text, line feeds replaced.
    std::string Value() const;
    // That language's text as stored.
    std::string GetValue(ELangType language) const;

    std::string key;
};

}  // namespace GameFrame
