/*
 * Converts the pacing thresholds between their text form and numbers, and gives permission types
 * their names for the log.
 */
#include "sdk/bridge/PermissionRequestPacing.h"

#include <vector>

#include "engine/cs/Format.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

std::string PermissionTypeName(PermissionType type) {
    switch (type) {
        case PermissionType::Push:
            return "Push";
        case PermissionType::IDFA:
            return "IDFA";
    }
    // An enum can hold a value without an enumerator: one cast from 7 comes out as "7".
    return std::to_string(static_cast<int32_t>(type));
}

bool PermissionRequestPacing::ParsingParams(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // "3_90" splits into "3" and "90". The piece after the last underscore is added behind the
    // loop, so "3" gives one part and "3_90_1" three, and both are refused.
    for (size_t cut = text.find('_'); cut != std::string::npos; cut = text.find('_', start)) {
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() != 2) {
        CLog::Log("解析[" + text + "]参数失败，参数格式错误=");
        return false;
    }
    const std::string failure = "解析参数失败，解析[" + text + "]时发生了异常Input string was not in a correct format.";
    int32_t count = 0;
    if (!engine::cs::TryParseInt(parts[0], count)) {
        CLog::Log(failure);
        return false;
    }
    // Stored before the second part is read: "5_x" returns false but leaves needOpenUICount at 5
    // and needGameTimes as it was.
    needOpenUICount = count;
    float seconds = 0.0f;
    if (!engine::cs::TryParseFloat(parts[1], seconds)) {
        CLog::Log(failure);
        return false;
    }
    needGameTimes = seconds;
    return true;
}

std::string PermissionRequestPacing::ThresholdText() const {
    return engine::cs::Format("{0}_{1}", needOpenUICount, needGameTimes);
}

}  // namespace GameFrame
