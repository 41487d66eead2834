#pragma once
// A count that grows whenever any object's component list changes (a component added, removed or
// replaced, or a destroyed object's list emptied). A cache built from component lists, such as the
// physics world's list of contact receivers per object, is still right while the count is the same.
#include <cstdint>

namespace engine {

uint64_t ComponentListChangeCount();

}  // namespace engine
