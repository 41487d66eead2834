/*
 * Tests which UI classes a component can be cast to and remembers the answer per dynamic type, so
 * only the first component of a type pays for the casts. The map is shared and has no lock: calls
 * must not overlap across threads.
 */
#include "engine/render/UiComponentRole.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::Render {

uint16_t RoleOf(const Component& c) {
    // Keyed by the type's own record: one per type in the program, cheaper to hash than its name.
    static std::unordered_map<const std::type_info*, uint16_t> roles;
    const std::type_info* type = &typeid(c);
    if (auto it = roles.find(type); it != roles.end()) return it->second;
    // Roles add up: a type that casts to both Graphic and Image gets 1 + 128 = 129.
    uint16_t role = 0;
    if (dynamic_cast<const UI::Graphic*>(&c)) role |= kRoleGraphic;
    if (dynamic_cast<const UI::CanvasGroup*>(&c)) role |= kRoleCanvasGroup;
    if (dynamic_cast<const UI::RectMask2D*>(&c)) role |= kRoleRectMask;
    if (dynamic_cast<const UI::Mask*>(&c)) role |= kRoleMask;
    if (dynamic_cast<const UI::Canvas*>(&c)) role |= kRoleCanvas;
    if (dynamic_cast<const UI::IMeshModifier*>(&c)) role |= kRoleMeshModifier;
    if (dynamic_cast<const UI::Text*>(&c)) role |= kRoleText;
    if (dynamic_cast<const UI::Image*>(&c)) role |= kRoleImage;
    // Stored even when 0, so a type with no role is not cast again.
    roles.emplace(type, role);
    return role;
}

}  // namespace engine::Render
