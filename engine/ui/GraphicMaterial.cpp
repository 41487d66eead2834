// The material side of Graphic: modifiers, the maskable behaviour and its stencil variants.
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IMaterialModifier.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"

namespace engine::UI {

namespace {

// Whether components of this dynamic type modify materials: found once per type and kept, as a
// failed cross-cast walks the whole class tree and every graphic asks this of each component.
bool IsMaterialModifier(const Component& c) {
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, modifies] : known) {
        if (t == type) return modifies;
    }
    const bool modifies = dynamic_cast<const IMaterialModifier*>(&c) != nullptr;
    known.emplace_back(type, modifies);
    return modifies;
}

}  // namespace

Ref<Material> Graphic::defaultGraphicMaterial() {
    static Ref<Material> shared = Material::Create("UI/Default");
    return shared;
}

Ref<Material> Graphic::materialForRendering() {
    Ref<Material> current = material ? material : defaultGraphicMaterial();
    // Most graphics have no modifier: only then is the list copied, so a modifier may change it.
    const auto& live = gameObjectRaw()->components();
    const bool modified = std::any_of(live.begin(), live.end(), [](const auto& c) {
        return c && c->IsAlive() && IsMaterialModifier(*c);
    });
    if (modified) {
        auto components = live;
        for (const auto& c : components) {
            if (!c || !c->IsAlive()) continue;
            if (auto* modifier = dynamic_cast<IMaterialModifier*>(c.get())) current = modifier->GetModifiedMaterial(current);
        }
    }
    return GetModifiedMaterial(current);
}

void Graphic::UpdateStencilDepth() {
    if (!m_ShouldRecalculateStencil) return;
    m_StencilValue = maskable ? Mask::StencilDepth(*gameObject()) : 0;
    m_ShouldRecalculateStencil = false;
}

Ref<Material> Graphic::GetModifiedMaterial(const Ref<Material>& baseMaterial) {
    UpdateStencilDepth();
    if (m_StencilValue <= 0) return baseMaterial;
    auto ownMask = GetComponent<Mask>();
    if (!(ownMask && ownMask->isActiveAndEnabled())) {
        const int id = static_cast<int>((1u << (m_StencilValue % 32)) - 1u);
        Ref<Material> next = StencilMaterial::Add(baseMaterial, id, StencilOp::Keep, CompareFunction::Equal,
                                                  ColorWriteMask::All, id, 0);
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = next;
        return m_MaskMaterial;
    }
    return baseMaterial;
}

}  // namespace engine::UI
