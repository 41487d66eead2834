#pragma once
// PermissionRequestPacing: when a system permission prompt may be requested, by the number
// of home-screen entries and the play time since start-up. The thresholds are "<entries>_<seconds>".
#include <cstdint>
#include <string>

namespace GameFrame {

enum class PermissionType : int32_t { Push = 0, IDFA = 1 };

// "Push", "IDFA", or the number for any other value.
std::string PermissionTypeName(PermissionType type);

class PermissionRequestPacing {
public:
    virtual ~PermissionRequestPacing() = default;

    virtual int32_t Priority() const { return 0; }
    virtual bool ShouldRequest(int32_t openUICount, float gameTimes) = 0;
    virtual void RequestPermission() = 0;
    virtual void ActivelyRequestPermission() {}

    // Reads "<entries>_<seconds>" into the thresholds; false (logged) when it does not parse,
    // in which case a first part already read stays.
    bool ParsingParams(const std::string& text);
    // The thresholds written back as "{0}_{1}".
    std::string ThresholdText() const;

    int32_t needOpenUICount = 2;
    float needGameTimes = 60.0f;
    bool isNeedRequestPermission = false;
};

}  // namespace GameFrame
