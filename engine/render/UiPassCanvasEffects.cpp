// The UI pass's effects inside screen-space canvases (particles, lines, trails), drawn with the
// UI around them, and the cut-out band a material's "_Area" gives.
#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/render/ScenePass.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiPassParts.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/WhiteDraws.h"

namespace engine::Render {

// Rebuilds both lists from scratch. Each effect climbs from its own object towards the root and
// stops at the first live, enabled graphic; disabled ones are passed over. Effects sharing a
// graphic keep the order of the incoming list.
void UiPass::AnchorCanvasEffects() {
    anchoredEffects_.clear();
    looseEffects_.clear();
    if (!canvasEffects_) return;
    for (const engine::Renderer* effect : *canvasEffects_) {
        const UI::Graphic* anchor = nullptr;
        for (const Transform* t = effect->transform().get(); t && !anchor; t = t->parentRaw()) {
            const GameObject* go = t->gameObjectRaw();
            if (!go) break;
            for (const auto& comp : go->components()) {
                auto* g = dynamic_cast<const UI::Graphic*>(comp.get());
                if (g && g->IsAlive() && g->isActiveAndEnabled()) {
                    anchor = g;
                    // Leaves only the component loop; the `!anchor` condition ends the climb.
                    // Among several graphics on one object, the first component wins.
                    break;
                }
            }
        }
        if (anchor) {
            anchoredEffects_[anchor].push_back(effect);
        } else {
            looseEffects_.push_back(effect);
        }
    }
}

void UiPass::ClipToArea(const Material* material, State& state) {
    if (!material || !material->HasProperty("_Area")) return;
    const Vector4 area = material->GetVector("_Area");
    // A quarter of the float range on each side keeps the distance between the two limits finite.
    constexpr float kFar = std::numeric_limits<float>::max() / 4;
    // Equal sides also count as no limit, while bottom and top are accepted in either order.
    const float left = area.x < area.z ? area.x : -kFar;
    const float right = area.x < area.z ? area.z : kFar;
    const float bottom = std::min(area.y, area.w), top = std::max(area.y, area.w);
    if (state.clipped) {
        // Intersects the two: a clip of 0 to 100 with a band of 40 to 160 leaves 40 to 100.
        const float x0 = std::max(state.clip.xMin(), left), y0 = std::max(state.clip.yMin(), bottom);
        const float x1 = std::min(state.clip.xMax(), right), y1 = std::min(state.clip.yMax(), top);
        // Where they do not meet, the size becomes zero instead of negative: a clip ending at 100
        // and a band starting at 150 give 150 to 150.
        state.clip = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    } else {
        // An open side is cut to ten million pixels, because BindState converts the edges to int
        // and `kFar` would not fit.
        const float x0 = std::max(left, -1e7f), x1 = std::min(right, 1e7f);
        state.clip = Rect::MinMaxRect(x0, bottom, std::max(x0, x1), std::max(bottom, top));
    }
    state.clipped = true;
}

void UiPass::AppendCanvasEffect(const engine::Renderer& effect, float alpha, const State& base) {
    std::vector<SceneVertex> triangles;
    if (!BuildEffectGeometry(effect, EffectView::Screen(), triangles) || triangles.empty()) return;
    const Material* material = effect.sharedMaterial().get();
    Color tint = material && material->HasProperty("_Color") ? material->GetColor("_Color") : Color::white();
    // "_TintColor" replaces "_Color" when the material has both; they are not multiplied.
    if (material && material->HasProperty("_TintColor")) tint = material->GetColor("_TintColor");
    // The clip and stencil level of the surrounding graphic carry over, but its grey, light or
    // blur shading must not reach the effect.
    State s = base;
    s.effect = 0;
    s.effectValue = 0;
    s.mark = Color::white();
    s.sampling = Sampling::Rgba;
    ClipToArea(material, s);
    // Leaving before Use means a fully clipped effect does not break the current batch.
    if (s.clipped && (s.clip.width <= 0 || s.clip.height <= 0)) return;
    s.texture = textures_.Get(material ? material->GetTexture("_MainTex").get() : nullptr);
    appendWhite_ = s.texture == textures_.white();
    if (appendWhite_ && UI::WhiteDraws::recording()) UI::WhiteDraws::Note(effect, "ui");
    if (appendWhite_) {
        UseWhite(s);
    } else {
        Use(s);
    }
    const float white = appendWhite_ ? 1.0f : 0.0f;
    batchWhite_ = batchWhite_ && appendWhite_;
    const auto first = static_cast<uint32_t>(vertices_.size());
    for (const SceneVertex& v : triangles) {
        // Vertex colour, material tint and group alpha multiply: a red of 255 with a tint of 0.5
        // comes out at about half.
        const Color32 c = Tint(ToColor32(Color(v.color[0] / 255.0f * tint.r, v.color[1] / 255.0f * tint.g,
                                               v.color[2] / 255.0f * tint.b, v.color[3] / 255.0f * tint.a)),
                               alpha);
        vertices_.push_back({v.pos[0], v.pos[1], v.uv[0], v.uv[1], c.r, c.g, c.b, c.a, white});
    }
    // The geometry is a plain triangle list with no shared vertices, so each one gets its own
    // index, offset by what is already queued.
    for (uint32_t i = 0; i < triangles.size(); ++i) indices_.push_back(first + i);
    ++graphics_;
}

}  // namespace engine::Render
