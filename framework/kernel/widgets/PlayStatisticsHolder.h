#pragma once
// PlayStatisticsHolder: the run's one PlayStatistics record, made on first use; kept in memory
// only, for as long as the engine runs.
#include <memory>

#include "framework/kernel/widgets/PlayStatistics.h"

namespace GameFrame {

class PlayStatisticsHolder {
public:
    static PlayStatistics& GetRecord();
    static void ResetForTests() { record_.reset(); }

private:
    static inline std::unique_ptr<PlayStatistics> record_;
};

}  // namespace GameFrame
