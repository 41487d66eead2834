/*
 * Gives the image a stencil variant that passes where the enclosing masks' bits are not all set.
 * Without an enclosing mask, or with an active Mask on the same object, the base material is
 * returned unchanged.
 */
#include "framework/ui/widgets/ReverseMark.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"

namespace GameFrame {

using namespace engine::UI;

engine::Ref<engine::Material> ReverseMark::GetModifiedMaterial(const engine::Ref<engine::Material>& baseMaterial) {
    UpdateStencilDepth();
    auto ownMask = GetComponent<Mask>();
    if (m_StencilValue >= 1 && !(ownMask && ownMask->isActiveAndEnabled())) {
        // One bit per mask level: depth 2 gives (1 << 2) - 1 = 3.
        const int id = static_cast<int>((1u << (m_StencilValue % 32)) - 1u);
        auto next = StencilMaterial::Add(baseMaterial, id, StencilOp::Keep, CompareFunction::NotEqual, ColorWriteMask::All,
                                         id, 0);
        // Released only after the new variant is taken, so an unchanged variant is not given up in
        // between.
        StencilMaterial::Remove(m_MaskMaterial);
        m_MaskMaterial = next;
        return m_MaskMaterial;
    }
    return baseMaterial;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ReverseMark)
