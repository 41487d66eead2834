#pragma once
// OfflineAdd: one window of extra offline earnings, in whole clock seconds.
#include <cstdint>

namespace GameFrame {

struct OfflineAdd {
    // 64-bit so clock seconds past 2038 still fit.
    int64_t starTime = 0;
    // The window counts only when starTime is before endTime.
    int64_t endTime = 0;
    // Extra earning rate inside the window, in ten-thousandths (10000 adds 100 percent).
    int32_t multiple = 0;
};

}  // namespace GameFrame
