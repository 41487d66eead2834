#pragma once
// LangData: a row of a game's text table: the key and one text per language (an absent cell reads as empty).
#include <string>

#include "framework/kernel/config/BaseConfig.h"

namespace GameFrame {

struct LangData : BaseConfig {
    std::string id;
    std::string zh_cn;
    std::string zh_tw;
    std::string en;
    std::string ja;
    std::string ko;
    std::string ru;
    std::string sp;
    std::string fr;
    std::string po;
    std::string ge;
    std::string ar;

    ConfigKey UniqueID() const override { return id; }

    REFLECT(LangData, "GameFrame.LangData", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw), FIELD(en),
            FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge), FIELD(ar))
};

}  // namespace GameFrame
