#pragma once
// RandomObject: an item that takes part in RandomHelper::GetRandomWeight.
#include <cstdint>

namespace GameFrame {

struct RandomObject {
    virtual ~RandomObject() = default;
    // Each item counts as Weight + 1, so an item of weight 0 still has a chance.
    int32_t Weight = 0;
};

}  // namespace GameFrame
