#pragma once
// The completion test shared by daily tasks and achievements: a goal kind, its target text and a
// source of the counters (per day or lifetime) give the progress text and whether it is reached.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Box.h"

namespace Proj_Gearloft {

struct GoalCheck {
    // The counter of a goal kind as decimal text (kinds 1, 2, 3, 12 and 31 to 111).
    using Counter = std::function<std::string(int32_t type)>;
    // Whether kind `type` counts through Counter (the other kinds read the car collection).
    static bool CountedKind(int32_t type);
    // Runs the test: writes the progress into `progress` (left as it is for unknown kinds) and
    // answers whether the target is reached.
    static bool Passed(int32_t type, const std::string& finishCondition, std::string& progress, const Counter& counter);
    // The goal kind a check message carries: its first element (an enum or a number), 0 without one.
    static int32_t KindOf(const engine::BoxArray* args);

    // Rebuilds a table in display order: by state (ready, in progress, taken, locked), then by id.
    template <class Record>
    static void Sort(tsl::ordered_map<int32_t, std::shared_ptr<Record>>& table) {
        std::vector<std::shared_ptr<Record>> records;
        for (const auto& [id, record] : table) records.push_back(record);
        std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
            if (a->state != b->state) return static_cast<int32_t>(a->state) < static_cast<int32_t>(b->state);
            return a->id < b->id;
        });
        table.clear();
        for (const auto& record : records) table.emplace(record->id, record);
    }
};

}  // namespace Proj_Gearloft
