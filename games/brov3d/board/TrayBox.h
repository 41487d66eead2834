#pragma once
// TrayBox: the tray's two index-aligned slot arrays, shared by the play state, the tray rule
// and the props. nums[k] is 0 for an empty slot, -1 for a block of a matched triple that has not
// been booked yet, or the live block's type.
//
// Occupied slots are always packed from slot 0, and the arrays grow by a slot rather than drop
// an entry when every slot is taken (several triples can be in flight at once).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Proj_Brov3D {

class Block;

struct TrayBox {
    explicit TrayBox(int slots) : blocks(static_cast<size_t>(slots)), nums(static_cast<size_t>(slots), 0) {}
    std::vector<engine::Ref<Block>> blocks;
    std::vector<int> nums;

    int Size() const { return static_cast<int>(nums.size()); }
    void Grow() {
        blocks.emplace_back();
        nums.push_back(0);
    }
    int Occupied() const;
    int LiveCount() const;
    // Moves every occupied slot left over the empty ones, keeping their order.
    void Compact();
};

using TrayPtr = std::shared_ptr<TrayBox>;

}  // namespace Proj_Brov3D
