#include "engine/ui/UIDrawOrder.h"

#include <algorithm>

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

void Walk(const Transform* t, size_t batch, Canvas* current, std::vector<Batch>& batches) {
    const GameObject& go = *t->gameObject();
    if (!go.activeInHierarchy()) return;
    if (Canvas* c = EnabledCanvasOn(go)) {
        if (c != batches[batch].owner && c->overrideSorting) {
            batches.push_back({c, SortingLayer::GetLayerValueFromID(c->sortingLayerID), c->sortingOrder, {}});
            batch = batches.size() - 1;
        }
        current = c;
    }
    for (const auto& comp : go.components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->IsAlive() || !g->isActiveAndEnabled()) continue;
        batches[batch].entries.push_back({g, current, batches[batch].layerValue, batches[batch].order});
    }
    const auto& children = t->children();
    for (size_t i = 0; i < children.size(); ++i) Walk(children[i].get(), batch, current, batches);
}

}  // namespace

std::vector<DrawEntry> UIDrawOrder::Collect() {
    std::vector<std::pair<std::vector<int>, Canvas*>> roots;
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->IsAlive() || !c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        roots.emplace_back(HierarchyPath(c->transform().get()), c);
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Batch> batches;
    for (const auto& [path, root] : roots) {
        batches.push_back({root, SortingLayer::GetLayerValueFromID(root->sortingLayerID), root->sortingOrder, {}});
        Walk(root->transform().get(), batches.size() - 1, root, batches);
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
        return a.order < b.order;
    });
    std::vector<DrawEntry> out;
    for (auto& b : batches) out.insert(out.end(), b.entries.begin(), b.entries.end());
    return out;
}

}  // namespace engine::UI
