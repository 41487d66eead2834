/*
 * Works out a graphic's colour, mesh, canvas and hit area from its own fields and a walk up the
 * parent transforms. mesh() goes through BuildMesh, where OnPopulateMesh fills the vertices and
 * the modifiers then change them. Raycast tests the padded rectangle first and then lets canvas
 * groups and raycast filters up the hierarchy refuse the hit. Enabling and disabling mark the
 * vertices dirty and report a change to UIDrawOrder, whose list depth() searches.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIDrawOrder.h"

namespace engine::UI {

void Graphic::SetColor(const Color& value) {
    if (color_ == value) return;
    color_ = value;
    SetVerticesDirty();
}

Ref<RectTransform> Graphic::rectTransform() const {
    return transform().As<RectTransform>();
}

Ref<Canvas> Graphic::canvas() const {
    if (!gameObject()) return {};
    Canvas* c = Canvas::NearestFor(*gameObject());
    return c ? c->SelfRef<Canvas>() : Ref<Canvas>();
}

// The depth is the index in the current draw order, found by a linear search.
int Graphic::depth() const {
    const auto& order = UIDrawOrder::Current();
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].graphic == this) return static_cast<int>(i);
    }
    return -1;
}

Color Graphic::finalColor() const {
    Color c = color_;
    for (const Transform* t = transform().get(); t; t = t->parentRaw()) {
        for (const auto& comp : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(comp.get());
            if (!g || !g->IsAlive() || !g->enabled()) continue;
            // Alphas multiply up the hierarchy: 0.8 under groups of 0.5 and 0.5 gives 0.2. A group
            // that ignores its parents still applies its own alpha before the walk ends, so if the
            // nearer one does, the result is 0.4.
            c.a *= g->alpha();
            if (g->ignoreParentGroups) return c;
        }
    }
    return c;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    auto rt = rectTransform();
    if (!rt) return false;
    // A graphic scaled to nothing (a view hidden by scale) covers no point of the screen.
    const Vector3 scale = rt->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0));
    Rect r = rt->rect();
    // Padding is in local units: a rectangle from 0 to 100 in x with 10 left and 20 right accepts
    // hits from 10 to 80.
    Rect padded = Rect::MinMaxRect(r.xMin() + raycastPadding.x, r.yMin() + raycastPadding.y,
                                   r.xMax() - raycastPadding.z, r.yMax() - raycastPadding.w);
    if (!padded.Contains(Vector2(local.x, local.y))) return false;

    bool ignoreGroups = false;
    for (const Transform* t = transform().get(); t; t = t->parentRaw()) {
        bool stop = false;
        // Copy: a filter may not change components, but a walk must survive it if it does.
        auto components = t->gameObject()->components();
        for (const auto& comp : components) {
            if (!comp->IsAlive()) continue;
            auto* behaviour = dynamic_cast<Behaviour*>(comp.get());
            if (behaviour && !behaviour->isActiveAndEnabled()) continue;
            // Only a flag is set here, so the other components of this object are still asked
            // before the walk ends.
            if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->overrideSorting) stop = true;
            if (auto* g = dynamic_cast<CanvasGroup*>(comp.get())) {
                if (ignoreGroups) continue;
                if (!g->blocksRaycasts) return false;
                // Set after the group's own blocksRaycasts was tested. From here on other groups
                // are passed over, but filters further up can still refuse the point.
                if (g->ignoreParentGroups) ignoreGroups = true;
                continue;
            }
            if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(comp.get())) {
                if (!f->IsRaycastLocationValid(screenPoint)) return false;
            }
        }
        if (stop) break;
    }
    return true;
}

void Graphic::BuildMesh(VertexHelper& vh) const {
    vh.Clear();
    if (!rectTransform()) return;
    OnPopulateMesh(vh);
    if (!gameObject()) return;
    // Most graphics have no modifier: only then is the list copied, so a modifier may change it.
    const auto& live = gameObject()->components();
    const bool modified = std::any_of(live.begin(), live.end(), [](const auto& c) {
        return c->IsAlive() && dynamic_cast<IMeshModifier*>(c.get());
    });
    if (!modified) return;
    auto components = live;
    for (const auto& comp : components) {
        if (!comp->IsAlive()) continue;
        if (auto* m = dynamic_cast<IMeshModifier*>(comp.get())) m->ModifyMesh(vh);
    }
}

const VertexHelper& Graphic::mesh() const {
    // The reference returned is to the one cached mesh_, so the next call overwrites what an
    // earlier caller holds.
    BuildMesh(mesh_);
    meshDirty_ = false;
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    Rect r = rectTransform()->rect();
    // Uses color_, not finalColor(), so the alpha of canvas groups is not in these vertices.
    vh.AddRect(r.min(), r.max(), ToColor32(color_));
}

void Graphic::OnEnable() {
    SetVerticesDirty();
    UIDrawOrder::MarkChanged();
}

void Graphic::OnDisable() {
    SetVerticesDirty();
    UIDrawOrder::MarkChanged();
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Graphic)
