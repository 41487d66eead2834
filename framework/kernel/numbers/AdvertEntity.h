#pragma once
// AdvertEntity: a weighted item that carries an index.
#include <cstdint>

#include "framework/kernel/numbers/RandomObject.h"

namespace GameFrame {

struct AdvertEntity : RandomObject {
    int32_t index = 0;
};

}  // namespace GameFrame
