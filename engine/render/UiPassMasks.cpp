// The UI pass's clipping: the canvas groups, rect masks and masks above each graphic, and the
// stencil levels the masks write.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/GlCalls.h"
#include "engine/render/UiComponentRole.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::Render {

// The object's own part of its chain: every enabled canvas group (up to one that ignores the
// groups above), and the first live rect mask, mask and canvas, as GetComponent finds them. True
// in `groupsStop` / `masksStop` when the chain above does not count.
void UiPass::ScanOwn(const Transform* t, Chain& own, bool& groupsStop, bool& masksStop) {
    own.groups.clear();
    own.rects.clear();
    own.masks.clear();
    groupsStop = masksStop = false;
    const UI::RectMask2D* rect = nullptr;
    const UI::Mask* mask = nullptr;
    const UI::Canvas* canvas = nullptr;
    bool groupsDone = false;
    for (const auto& comp : t->gameObject()->components()) {
        Component* c = comp.get();
        // Graphics, the most of what UI objects hold, are none of the four.
        const uint16_t role = RoleOf(*c);
        if ((role & kRoleGraphic) ||
            !(role & (kRoleCanvasGroup | kRoleRectMask | kRoleMask | kRoleCanvas)) || !c->IsAlive()) {
            continue;
        }
        if (role & kRoleCanvasGroup) {
            auto* g = dynamic_cast<UI::CanvasGroup*>(c);
            if (!groupsDone && g->enabled()) {
                own.groups.push_back(g);
                groupsDone = groupsStop = g->ignoreParentGroups;
            }
        } else if (role & kRoleRectMask) {
            if (!rect) rect = dynamic_cast<UI::RectMask2D*>(c);
        } else if (role & kRoleMask) {
            if (!mask) mask = dynamic_cast<UI::Mask*>(c);
        } else if (!canvas) {
            canvas = dynamic_cast<UI::Canvas*>(c);
        }
    }
    if (rect && rect->isActiveAndEnabled()) own.rects.push_back(rect);
    if (mask && mask->isActiveAndEnabled()) own.masks.push_back(mask);
    if (canvas && canvas->enabled() && (canvas->overrideSorting || canvas->isRootCanvas())) masksStop = true;
}

void UiPass::AppendAbove(const Transform* t, Chain& own, bool groupsStop, bool masksStop) {
    const Transform* parent = t->parentRaw();
    if (!parent) return;
    // Nodes of the map stay put as it grows, so the parent's entry can be read while others are added.
    const Chain& above = ChainOf(parent);
    if (!groupsStop) own.groups.insert(own.groups.end(), above.groups.begin(), above.groups.end());
    own.rects.insert(own.rects.end(), above.rects.begin(), above.rects.end());
    if (!masksStop) own.masks.insert(own.masks.end(), above.masks.begin(), above.masks.end());
}

const UiPass::Chain& UiPass::ChainOf(const Transform* t) {
    if (auto it = chains_.find(t); it != chains_.end()) return it->second;
    Chain own;
    bool groupsStop = false;
    bool masksStop = false;
    ScanOwn(t, own, groupsStop, masksStop);
    AppendAbove(t, own, groupsStop, masksStop);
    return chains_.emplace(t, std::move(own)).first->second;
}

const UiPass::Chain& UiPass::LeafChain(const Transform* t) {
    bool groupsStop = false;
    bool masksStop = false;
    ScanOwn(t, leaf_, groupsStop, masksStop);
    AppendAbove(t, leaf_, groupsStop, masksStop);
    return leaf_;
}

// Alpha of every enabled canvas group above, as Graphic::finalColor applies it (innermost first).
float UiPass::GroupAlpha(const Chain& chain) {
    float alpha = 1.0f;
    for (const UI::CanvasGroup* g : chain.groups) alpha *= g->alpha();
    return alpha;
}

// The intersection of every enabled rect mask above (or on) the object, innermost first.
bool UiPass::ClipRect(const Chain& chain, Rect& out) {
    bool any = false;
    for (const UI::RectMask2D* m : chain.rects) {
        Rect r = m->canvasRect();
        if (!any) {
            out = r;
            any = true;
        } else {
            float x0 = std::max(out.xMin(), r.xMin()), y0 = std::max(out.yMin(), r.yMin());
            float x1 = std::min(out.xMax(), r.xMax()), y1 = std::min(out.yMax(), r.yMax());
            out = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    return any;
}

void UiPass::SyncMasks(const UI::Graphic& g, float alpha, const State& base,
                       const std::vector<const UI::Mask*>& inner) {
    // `inner`: enabled masks on the object and above it, innermost first, up to the canvas that sorts it.
    size_t keep = 0;
    while (keep < masks_.size() && keep < inner.size() && masks_[keep].mask == inner[inner.size() - 1 - keep]) ++keep;
    if (keep == masks_.size() && keep == inner.size()) return;
    const std::vector<const UI::Mask*> chain(inner.rbegin(), inner.rend());
    Flush();
    // Leaving a mask: take its shape back out of the stencil, innermost first.
    while (masks_.size() > keep) {
        const UI::Mask* m = masks_.back().mask;
        DrawMaskShape(*m, 1.0f, base, false, false);
        masks_.pop_back();
    }
    for (size_t i = keep; i < chain.size(); ++i) {
        const UI::Mask* m = chain[i];
        // The mask's own graphic shows (when asked) as it writes its shape.
        bool own = m->gameObject() == g.gameObject();
        DrawMaskShape(*m, own ? alpha : 1.0f, base, true, own && m->showMaskGraphic);
        masks_.push_back({m});
    }
    haveState_ = false;
}

void UiPass::DrawMaskShape(const UI::Mask& mask, float alpha, const State& base, bool increment, bool showColor) {
    // Entering: pixels at the current level go up one; leaving: back down.
    const auto level = static_cast<GLint>(masks_.size());
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, increment ? GL_INCR : GL_DECR);
    glColorMask(showColor, showColor, showColor, showColor);
    haveState_ = false;
    writingMask_ = true;
    auto graphic = mask.gameObject()->GetComponent<UI::Graphic>();
    State shape = base;
    if (graphic && graphic->isActiveAndEnabled()) {
        SetEffect(graphic->material.get(), shape);
        AppendGraphic(*graphic, alpha, shape);
    } else if (auto rt = mask.transform().As<RectTransform>()) {
        // No graphic: the mask's rectangle is its shape.
        Use(shape);
        Vector3 c[4];
        rt->GetWorldCorners(c);
        for (auto& corner : c) corner = ToScreen(corner);
        const float pos[8] = {c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, c[0].x, c[0].y};
        const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
        appendWhite_ = false;
        AppendQuad(pos, uv, Color32(255, 255, 255, 255));
    }
    Flush();
    writingMask_ = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    haveState_ = false;
}

Vector3 UiPass::ToScreen(const Vector3& world) const {
    return worldCamera_ ? worldCamera_->WorldToScreenPoint(world) : world;
}

}  // namespace engine::Render
