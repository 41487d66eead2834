#pragma once
// UpdateData: the names recorded for one per-frame handle id.
#include <string>

namespace GameFrame {

struct UpdateData {
    std::string actionName;
    std::string handle;
};

}  // namespace GameFrame
