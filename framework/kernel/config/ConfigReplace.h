#pragma once
// ConfigReplace: the positional copy that puts one table's rows in place of another's, as a
// channel's or a difficulty tier's copy of a table stands in for the main one. Field i of the
// kept row class takes field i of the copy's row class (the two declare the same columns in
// the same order); fields beyond the shorter list keep their defaults.
//
//   ConfigReplace::ReplaceConfig(dicLevel, dicLevelB);   // dicLevel: LevelConfig copies of the B rows
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

class ConfigReplace {
public:
    template <class T>
    using Dict = tsl::ordered_map<int, std::shared_ptr<T>>;

    // Empties `original`, then adds a TA copy of every row of `target` in its order under the
    // same key. Empty rows are skipped. Both may name the same table: the rows are taken first.
    template <class TA, class TB>
    static void ReplaceConfig(Dict<TA>& original, const Dict<TB>& target) {
        std::vector<std::pair<int, std::shared_ptr<TB>>> rows(target.begin(), target.end());
        original.clear();
        const auto& fieldsA = engine::TypeOf<TA>().Fields();
        const auto& fieldsB = engine::TypeOf<TB>().Fields();
        const size_t count = std::min(fieldsA.size(), fieldsB.size());
        for (const auto& [key, row] : rows) {
            if (!row || original.count(key)) continue;
            auto copy = std::make_shared<TA>();
            for (size_t i = 0; i < count; ++i) fieldsA[i].SetValue(copy.get(), fieldsB[i].GetValue(row.get()));
            original.emplace(key, std::move(copy));
        }
    }
};

}  // namespace GameFrame
