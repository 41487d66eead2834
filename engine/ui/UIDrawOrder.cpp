/*
 * Flattens the UI hierarchy into one back-to-front list of graphics and keeps it between calls.
 * CollectInto opens a batch for each active root canvas, Walk fills it and opens further ones, and
 * the sorted batches are joined. Current compares counters and a canvas snapshot with those the
 * kept list was built from: a difference collects again, while a moved transform alone only
 * refills the bounds that Misses tests. The cache and the counter that MarkChanged raises are
 * function-local statics shared by all callers.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>
#include <memory>

#include "engine/core/StaticState.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SortingLayer.h"

namespace engine::UI {

namespace {

struct Batch {
    Canvas* owner;
    int layerValue;
    int order;
    std::vector<DrawEntry> entries;
};

// Sibling indices from the topmost ancestor down to t. Compared as vectors they give depth-first
// order: {0, 2} comes before {1}, and a parent's path, being a prefix, comes before its
// children's.
std::vector<int> HierarchyPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parentRaw()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

Canvas* EnabledCanvasOn(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsAlive() && canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

// The kept list, what it was built from, and the components it points at (held so that a
// pointer never outlives its graphic, whatever is destroyed before the next rebuild).
struct Cache {
    bool valid = false;
    uint64_t changes = 0;
    uint64_t hierarchy = 0;
    // Placement the bounds were made for; a move outdates the bounds but not the order.
    bool boundsValid = false;
    uint64_t transforms = 0;
    std::vector<int64_t> canvases;
    std::vector<DrawEntry> entries;
    std::vector<std::shared_ptr<Component>> held;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

uint64_t& Changes() {
    static uint64_t changes = 0;
    return changes;
}

// What of the canvases decides batching, for the few canvases there are.
std::vector<int64_t> CanvasState() {
    std::vector<int64_t> state;
    for (Canvas* c : Canvas::allCanvases()) {
        // The address stands for identity, so a canvas added, removed or re-ordered in the list
        // shows as a difference too.
        state.push_back(reinterpret_cast<intptr_t>(c));
        // Override is 1, alive 2, enabled 4: a live, enabled canvas without override gives 6.
        state.push_back((c->overrideSorting ? 1 : 0) | (c->IsAlive() ? 2 : 0) | (c->enabled() ? 4 : 0));
        state.push_back(c->sortingOrder);
        state.push_back(c->sortingLayerID);
    }
    return state;
}

// Batches are passed by index because push_back may move the vector's elements. batch and current
// are copies, so a canvas found here affects this object and its descendants but not its siblings.
void Walk(const Transform* t, size_t batch, Canvas* current, std::vector<Batch>& batches,
          std::vector<std::shared_ptr<Component>>* held) {
    const GameObject& go = *t->gameObject();
    if (!go.activeInHierarchy()) return;
    if (Canvas* c = EnabledCanvasOn(go)) {
        // CollectInto has already opened the root's batch, so the owner check keeps the root from
        // getting a second one.
        if (c != batches[batch].owner && c->overrideSorting) {
            batches.push_back({c, SortingLayer::GetLayerValueFromID(c->sortingLayerID), c->sortingOrder, {}});
            batch = batches.size() - 1;
        }
        current = c;
    }
    // An object's own graphics are added before its children's, so children draw on top within a
    // batch.
    for (const auto& comp : go.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->isActiveAndEnabled()) continue;
        DrawEntry& entry = batches[batch].entries.emplace_back();
        entry.graphic = g;
        entry.canvas = current;
        entry.layerValue = batches[batch].layerValue;
        entry.sortingOrder = batches[batch].order;
        if (held) held->push_back(comp);
    }
    const auto& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), batch, current, batches, held);
}

}  // namespace

namespace {

// hasBounds goes false first, so each early return leaves the entry to the exact test.
void FillBounds(DrawEntry& e) {
    e.hasBounds = false;
    auto rt = e.graphic->rectTransform();
    if (!rt) return;
    const Matrix4x4 m = rt->localToWorldMatrix();
    // Only where local depth does not move points across the screen is the box exact enough.
    if (m.m02 != 0.0f || m.m12 != 0.0f) return;
    const Rect r = rt->rect();
    const Vector4 pad = e.graphic->raycastPadding;
    // Positive padding shrinks the box: a rect of 0..100 by 0..50 padded (10, 5, 10, 5) leaves
    // 10..90 by 5..45.
    const float x0 = r.xMin() + pad.x, y0 = r.yMin() + pad.y, x1 = r.xMax() - pad.z, y1 = r.yMax() - pad.w;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vector3 corners[4] = {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
    // A rotated rect can have any corner as its extreme, so all four are compared; the first seeds
    // the limits.
    for (int i = 0; i < 4; ++i) {
        const Vector3 w = m.MultiplyPoint3x4(corners[i]);
        if (i == 0 || w.x < minX) minX = w.x;
        if (i == 0 || w.y < minY) minY = w.y;
        if (i == 0 || w.x > maxX) maxX = w.x;
        if (i == 0 || w.y > maxY) maxY = w.y;
    }
    // A margin for rounding: the exact test decides at the edges.
    const float margin = 1e-3f * std::max({1.0f, maxX - minX, maxY - minY});
    // The margin is a thousandth of the longer side but at least 0.001, so a 200 by 50 box grows
    // by 0.2 on each side.
    e.bounds = Rect::MinMaxRect(minX - margin, minY - margin, maxX + margin, maxY + margin);
    e.boundsPadding = pad;
    e.hasBounds = true;
}

std::vector<DrawEntry> CollectInto(std::vector<std::shared_ptr<Component>>* held) {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->IsAlive() || !c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        roots.emplace_back(HierarchyPath(c->transform().get()), c);
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Batch> batches;
    for (const auto& [path, root] : roots) {
        batches.push_back({root, SortingLayer::GetLayerValueFromID(root->sortingLayerID), root->sortingOrder, {}});
        Walk(root->transform().get(), batches.size() - 1, root, batches, held);
    }
    // Stability matters: batches of equal layer and order keep the order they were opened in,
    // which is hierarchy order. An overriding canvas with its root's layer and order thus draws
    // after the root's whole batch.
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
        return a.order < b.order;
    });
    std::vector<DrawEntry> out;
    for (auto& b : batches) out.insert(out.end(), b.entries.begin(), b.entries.end());
    return out;
}

}  // namespace

std::vector<DrawEntry> UIDrawOrder::Collect() { return CollectInto(nullptr); }

const std::vector<DrawEntry>& UIDrawOrder::Current() {
    Cache& cache = TheCache();
    std::vector<int64_t> canvases = CanvasState();
    if (!cache.valid || cache.changes != Changes() || cache.hierarchy != Transform::hierarchyChangeCount() ||
        cache.canvases != canvases) {
        cache.held.clear();
        cache.entries = CollectInto(&cache.held);
        cache.changes = Changes();
        cache.hierarchy = Transform::hierarchyChangeCount();
        cache.canvases = std::move(canvases);
        cache.valid = true;
        // New entries carry no bounds yet, so they must be filled even when no transform has
        // moved.
        cache.boundsValid = false;
    }
    if (!cache.boundsValid || cache.transforms != Transform::changeCount()) {
        for (DrawEntry& e : cache.entries) FillBounds(e);
        cache.transforms = Transform::changeCount();
        cache.boundsValid = true;
    }
    return cache.entries;
}

void UIDrawOrder::MarkChanged() { ++Changes(); }

bool UIDrawOrder::Misses(const DrawEntry& e, const Vector2& point) {
    if (!e.hasBounds) return false;
    // Padding is a plain field: bounds made with another padding say nothing.
    const Vector4& pad = e.graphic->raycastPadding;
    if (pad.x != e.boundsPadding.x || pad.y != e.boundsPadding.y || pad.z != e.boundsPadding.z ||
        pad.w != e.boundsPadding.w) {
        return false;
    }
    return point.x < e.bounds.xMin() || point.x > e.bounds.xMax() || point.y < e.bounds.yMin() ||
           point.y > e.bounds.yMax();
}

void UIDrawOrder::ResetForTests() {
    Cache& cache = TheCache();
    cache = Cache{};
    ++Changes();
}

}  // namespace engine::UI

ENGINE_RESET_WITH_ENGINE(engine::UI::UIDrawOrder::ResetForTests)
