#pragma once
// The board grid [layer index][column][row]; empty cells hold no block.
#include <vector>

#include "engine/core/Ref.h"

namespace Proj_Brov3D {

class Block;
template <class T>
using Grid3 = std::vector<std::vector<std::vector<T>>>;
using BlockGrid = Grid3<engine::Ref<Block>>;

template <class T>
Grid3<T> MakeGrid3(int depth, int width, int height, const T& value = T{}) {
    return Grid3<T>(static_cast<size_t>(depth),
                    std::vector<std::vector<T>>(static_cast<size_t>(width),
                                                std::vector<T>(static_cast<size_t>(height), value)));
}

}  // namespace Proj_Brov3D
