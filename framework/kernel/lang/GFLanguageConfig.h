#pragma once
// GFLanguageConfig: a row of the framework's string-keyed text table (no Arabic column).
#include <string>

#include "framework/kernel/config/BaseConfig.h"

namespace GameFrame {

struct GFLanguageConfig : BaseConfig {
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

    ConfigKey UniqueID() const override { return id; }

    REFLECT(GFLanguageConfig, "GameFrame.GFLanguageConfig", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw),
            FIELD(en), FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge))
};

}  // namespace GameFrame
