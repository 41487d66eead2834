#pragma once
// UiComponentRole: what a component is to the UI pass (a graphic, a canvas group, a mask...).
// Found once per dynamic type and kept, so the pass walks thousands of components a frame
// without a chain of casts for each.
#include <cstdint>

namespace engine {
class Component;
}  // namespace engine

namespace engine::Render {

enum ComponentRole : uint16_t {
    kRoleGraphic = 1 << 0,
    kRoleCanvasGroup = 1 << 1,
    kRoleRectMask = 1 << 2,
    kRoleMask = 1 << 3,
    kRoleCanvas = 1 << 4,
    kRoleMeshModifier = 1 << 5,
    kRoleText = 1 << 6,
    kRoleImage = 1 << 7,
};

// The roles of `c`'s dynamic type, as a set of the flags above.
uint16_t RoleOf(const Component& c);

}  // namespace engine::Render
