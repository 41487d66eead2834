#pragma once
// VideoBtnManager: the running game's video-button table, by row id. The map a game installs
// is the table itself, not a copy: rows the game adds to it later are found too.
//
//   auto table = std::make_shared<VideoBtnManager::Table>();
//   (*table)[1] = VideoBtnData{...};
//   VideoBtnManager::SetVideoBtnData(table);
//   if (const VideoBtnData* row = VideoBtnManager::GetVideoBtnData(1)) { ... }
#include <cstdint>
#include <map>
#include <memory>

#include "sdk/widgets/VideoBtnData.h"

namespace GameFrame {

class VideoBtnManager {
public:
    using Table = std::map<int32_t, VideoBtnData>;

    // Replaces the table; null leaves it empty.
    static void SetVideoBtnData(std::shared_ptr<Table> table) { table_ = std::move(table); }
    // The row of the id, valid while the row stays in the table; null (logged) when absent.
    static VideoBtnData* GetVideoBtnData(int32_t id);

    static void ResetForTests() { table_.reset(); }

private:
    static inline std::shared_ptr<Table> table_;
};

}  // namespace GameFrame
