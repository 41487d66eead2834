#pragma once
// PlayStatisticsHolder: the run's one PlayStatistics record, made on first use; kept in memory
// only, for as long as the engine runs.
#include <memory>

#include "framework/kernel/widgets/PlayStatistics.h"

namespace GameFrame {

class PlayStatisticsHolder {
public:
    // Inline, so the services below the widgets (analytics) use it without linking them.
    static PlayStatistics& GetRecord() {
        if (!record_) record_ = std::make_unique<PlayStatistics>();
        return *record_;
    }
    static void ResetForTests() { record_.reset(); }

private:
    static inline std::unique_ptr<PlayStatistics> record_;
};

}  // namespace GameFrame
