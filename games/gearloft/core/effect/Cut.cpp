/*
 * Finds the list viewport around an effect, gathers the materials of the particles and meshes
 * below it, and gives them the cut-mask shader and a clip rectangle. The vertical limits come from
 * a hook or from the component's own fields, the horizontal ones from the viewport's position. The
 * whole pass runs with the object switched off.
 */
#include "games/gearloft/core/effect/Cut.h"

#include "engine/core/GameObject.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"

namespace Proj_Gearloft {

void Cut::LoasShader() {
    gameObject()->SetActive(false);
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    m_canvas = ui && ui->UIRoot ? engine::Ref<engine::Transform>(ui->UIRoot) : engine::Ref<engine::Transform>();
    // The list the effect sits in: the nearest ancestor holding "ScrollView/Viewport".
    engine::Ref<engine::Transform> viewport;
    for (auto at = transform()->parent(); at && !viewport; at = at->parent()) viewport = at->Find("ScrollView/Viewport");
    if (!viewport && m_canvas) viewport = m_canvas->Find("ScrollView/Viewport");
    // Last resort when neither an ancestor nor the UI root has the list: search from the root of
    // the effect's own hierarchy.
    if (!viewport) viewport = transform()->root()->Find("ScrollView/Viewport");
    m_rectTrans = viewport ? viewport->gameObject()->GetComponent<engine::RectTransform>()
                           : engine::Ref<engine::RectTransform>();
    if (!m_rectTrans) GameFrame::CLog::Error("Cut: no list viewport \"ScrollView/Viewport\" to clip to");
    cutShader = GearloftHooks::cutMaskShader();
    // Without a band from the hook, top and bottom keep the values they already have.
    if (auto band = GearloftHooks::listBand()) {
        top = band->first;
        bottom = band->second;
    }
    // The list is rebuilt from nothing, so a repeated call does not collect materials twice. It
    // may hold null entries, which is why the loops below test each one.
    m_materialList.clear();
    for (const auto& particles : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        m_materialList.push_back(particles->material());
    }
    for (const auto& mesh : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        m_materialList.push_back(mesh->material());
    }
    if (cutShader) {
        for (auto& material : m_materialList) {
            if (material) material->SetShader(cutShader->name());
        }
    }
    const engine::Vector2 size = m_rectTrans ? m_rectTrans->rect().size() : engine::Vector2(0, 0);
    // With the default scale of 0.01, a viewport 600 wide gives a half width of 600 * 0.5 * 0.01 =
    // 3. CalculateArea needs these two values, so it gives an empty rectangle before this point.
    m_halfWidth = size.x * 0.5f * m_canvasScale;
    m_halfHeight = size.y * 0.5f * m_canvasScale;
    const float vx = m_rectTrans ? m_rectTrans->position().x : 0.0f;
    for (auto& material : m_materialList) {
        // The right edge mirrors the left about zero: a viewport at x = -3 gives (-3, bottom, 3,
        // top).
        if (material) material->SetVector("_Area", engine::Vector4(vx, bottom, -vx, top));
    }
    gameObject()->SetActive(true);
}

engine::Vector4 Cut::CalculateArea(const engine::Vector3& position) const {
    return {position.x - m_halfWidth, position.y - m_halfHeight, position.x + m_halfWidth, position.y + m_halfHeight};
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::Cut)
