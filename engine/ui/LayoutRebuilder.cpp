/*
 * Runs layout as two walks per axis: sizes are calculated from the leaves up, then fitters and
 * groups are applied from the root down. The full rebuild starts these walks at active root
 * canvases, and does nothing while the shared controller count is zero.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::UI {

namespace {

int& ControllerCount() {
    static int count = 0;
    return count;
}

template <class T, class F>
void ForEachEnabled(const GameObject& go, F&& f) {
    // Held in a local, so a callback that changes the object's components does not disturb the
    // loop.
    auto components = go.components();
    for (const auto& c : components) {
        auto* t = dynamic_cast<T*>(c.get());
        if (t && t->IsAlive() && t->isActiveAndEnabled()) f(*t);
    }
}

void Calculate(const Transform& t, int axis) {
    const GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return;
    // Children go first, since a group's totals are built from sizes its children must already
    // have.
    for (size_t i = 0; i < t.children().size(); ++i) Calculate(*t.children()[i], axis);
    ForEachEnabled<LayoutGroup>(go, [axis](LayoutGroup& g) {
        if (axis == 0) {
            g.CalculateLayoutInputHorizontal();
        } else {
            g.CalculateLayoutInputVertical();
        }
    });
}

void Place(const Transform& t, int axis) {
    const GameObject& go = *t.gameObject();
    if (!go.activeInHierarchy()) return;
    // Fitters resize the object before its group divides up that size; the children follow last,
    // inside their parent's final size on this axis.
    ForEachEnabled<ContentSizeFitter>(go, [axis](ContentSizeFitter& f) {
        if (axis == 0) {
            f.SetLayoutHorizontal();
        } else {
            f.SetLayoutVertical();
        }
    });
    ForEachEnabled<LayoutGroup>(go, [axis](LayoutGroup& g) {
        if (axis == 0) {
            g.SetLayoutHorizontal();
        } else {
            g.SetLayoutVertical();
        }
    });
    for (size_t i = 0; i < t.children().size(); ++i) Place(*t.children()[i], axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& root) {
    if (!root) return;
    // The horizontal axis is finished, placement included, before vertical sizes are calculated,
    // so heights that depend on width see the final one.
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(*root, axis);
        Place(*root, axis);
    }
}

void LayoutRebuilder::RebuildAll() {
    if (ControllerCount() <= 0) return;
    auto canvases = Canvas::allCanvases();
    for (Canvas* c : canvases) {
        // Nested canvases are skipped here because the walk from their root canvas reaches them.
        if (!c->IsAlive() || !c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        ForceRebuildLayoutImmediate(c->rectTransform());
    }
}

void LayoutRebuilder::AddController() {
    ++ControllerCount();
}

void LayoutRebuilder::RemoveController() {
    --ControllerCount();
}

}  // namespace engine::UI
