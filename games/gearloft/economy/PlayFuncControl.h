#pragma once
// PlayFuncControl: today's reward pool of a reward source (one pool per weekday).
//
//   auto pool = PlayFuncControl::I().GetRewardPool(PlayFunc::CuBox);
#include <cstdint>
#include <memory>

#include <tsl/ordered_map.h>

#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/economy/ItemConst.h"

namespace Proj_Gearloft {

class PlayFuncControl : public GearloftControl<PlayFuncControl> {
public:
    using Pool = tsl::ordered_map<int32_t, std::shared_ptr<RewardConfig>>;
    // Today's pool; empty (with a logged error) when the source or its pool is missing.
    Pool GetRewardPool(PlayFunc func) const;
    // The pool of a given weekday, Sunday 0 .. Saturday 6.
    Pool GetRewardPool(PlayFunc func, int32_t weekday) const;
};

}  // namespace Proj_Gearloft
