#pragma once
// ImageData: a row of an image table: the key and, per language, the names of its images.
#include <string>
#include <vector>

#include "framework/kernel/config/BaseConfig.h"

namespace GameFrame {

struct ImageData : BaseConfig {
    std::string id;
    std::vector<std::string> zh_cn;
    std::vector<std::string> zh_tw;
    std::vector<std::string> en;
    std::vector<std::string> ja;
    std::vector<std::string> ko;
    std::vector<std::string> ru;
    std::vector<std::string> sp;
    std::vector<std::string> fr;
    std::vector<std::string> po;
    std::vector<std::string> ge;
    std::vector<std::string> ar;

    ConfigKey UniqueID() const override { return id; }

    REFLECT(ImageData, "GameFrame.ImageData", BaseConfig, FIELD(id), FIELD(zh_cn), FIELD(zh_tw), FIELD(en),
            FIELD(ja), FIELD(ko), FIELD(ru), FIELD(sp), FIELD(fr), FIELD(po), FIELD(ge), FIELD(ar))
};

}  // namespace GameFrame
