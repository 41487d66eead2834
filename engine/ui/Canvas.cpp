/*
 * Keeps the list of enabled canvases, finds each one's parent canvas and lays root canvases over
 * the screen. Parent lookups are cached and checked against two counters, one for the transform
 * hierarchy and one for canvas changes. Every placement decision rests on isRootCanvas: a root
 * gets the screen placement, a nested canvas gets back its own.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UIRuntime.h"

namespace engine::UI {

namespace {
// Holds raw pointers without ownership: OnEnable adds a canvas and OnDisable takes it out.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
// Grows whenever a canvas is enabled, disabled or destroyed: the parent canvas kept by each
// canvas is looked up again after it.
uint64_t& CanvasChanges() {
    static uint64_t changes = 0;
    return changes;
}
}  // namespace

// Makes other canvases drop a cached parent pointer that may point here.
Canvas::~Canvas() { ++CanvasChanges(); }

Canvas* Canvas::ParentCanvas() const {
    Transform* parent = transform()->parentRaw();
    if (!parent) return nullptr;
    // Kept only while this canvas runs: its ancestors are then all active, so any canvas above
    // that turns on or off does so through its OnEnable or OnDisable.
    if (!isActiveAndEnabled() || !IsAlive()) return NearestFor(*parent->gameObject());
    ParentCache& cache = parentCache_;
    // A null parent is a valid cached answer for a root, hence the separate valid flag. Either
    // counter moving forces a new walk up the tree.
    if (!cache.valid || cache.hierarchy != Transform::hierarchyChangeCount() || cache.canvases != CanvasChanges()) {
        cache.parent = NearestFor(*parent->gameObject());
        cache.hierarchy = Transform::hierarchyChangeCount();
        cache.canvases = CanvasChanges();
        cache.valid = true;
    }
    return cache.parent;
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

void Canvas::SetScaleFactor(float value) {
    // The screen size is divided by this factor, so zero, negative and tiny values must not get
    // in.
    if (value < 1e-4f) return;
    scaleFactor_ = value;
    // A nested canvas only stores the factor; it takes effect if the canvas becomes a root.
    if (isRootCanvas()) ApplyScreenPlacement();
}

// Starts at the given object itself, which is why ParentCanvas passes its parent's object. Looks
// at the component's own enabled flag, not at whether the object is active.
Canvas* Canvas::NearestFor(const GameObject& go) {
    for (const Transform* t = go.transform().get(); t; t = t->parentRaw()) {
        const GameObject& owner = *t->gameObject();
        for (const auto& c : owner.components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsAlive() && canvas->enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    return !ParentCanvas();
}

Ref<Canvas> Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (Canvas* up = root->ParentCanvas()) root = up;
    return const_cast<Canvas*>(root)->SelfRef<Canvas>();
}

const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs to the first canvas that overrides sorting, or to the root. If C lies in B, B in A,
    // and only B overrides, then C draws with B's layer and order.
    while (!c->overrideSorting) {
        Canvas* up = c->ParentCanvas();
        if (!up) break;
        c = up;
    }
    return c;
}

int Canvas::effectiveLayerValue() const {
    return SortingLayer::GetLayerValueFromID(sortingCanvas()->sortingLayerID);
}

int Canvas::effectiveSortingOrder() const {
    return sortingCanvas()->sortingOrder;
}

Ref<RectTransform> Canvas::rectTransform() const {
    return transform().As<RectTransform>();
}

Rect Canvas::pixelRect() const {
    auto rt = rectTransform();
    if (!rt) return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Enabled();
}

void Canvas::ApplyScreenPlacement() {
    if (renderMode == RenderMode::WorldSpace) return;
    auto rt = rectTransform();
    if (!rt) return;
    // Runs on every update, so the placement is saved only the first time; a later save would
    // record the screen placement instead of the view's own.
    if (!ownPlacement_.kept) {
        ownPlacement_.kept = true;
        ownPlacement_.anchorMin = rt->anchorMin();
        ownPlacement_.anchorMax = rt->anchorMax();
        ownPlacement_.pivot = rt->pivot();
        ownPlacement_.sizeDelta = rt->sizeDelta();
        ownPlacement_.anchoredPosition = rt->anchoredPosition();
        ownPlacement_.localScale = rt->localScale();
        ownPlacement_.localRotation = rt->localRotation();
        ownPlacement_.depth = rt->localPosition().z;
    }
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(0, 0));
    rt->SetPivot(Vector2(0.5f, 0.5f));
    // On a 1920 by 1080 screen with factor 2 the rect is 960 by 540; scaled by 2 and centred at
    // (960, 540), it covers the screen exactly.
    rt->SetSizeDelta(Vector2(w / scaleFactor_, h / scaleFactor_));
    rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
    rt->SetRotation(Quaternion::identity());
    rt->SetPosition(Vector3(w / 2, h / 2, 0));
}

void Canvas::RestoreOwnPlacement() {
    // Nothing kept means nothing to undo, so repeated calls leave later changes to a nested
    // canvas's rect alone.
    if (!ownPlacement_.kept) return;
    // Cleared so that the next screen placement saves the rect afresh.
    ownPlacement_.kept = false;
    auto rt = rectTransform();
    if (!rt) return;
    rt->SetAnchorMin(ownPlacement_.anchorMin);
    rt->SetAnchorMax(ownPlacement_.anchorMax);
    rt->SetPivot(ownPlacement_.pivot);
    rt->SetSizeDelta(ownPlacement_.sizeDelta);
    rt->SetLocalScale(ownPlacement_.localScale);
    rt->SetLocalRotation(ownPlacement_.localRotation);
    rt->SetAnchoredPosition(ownPlacement_.anchoredPosition);
    // Read after the anchored position is set, so only the depth changes and x and y stay as
    // restored.
    Vector3 local = rt->localPosition();
    local.z = ownPlacement_.depth;
    rt->SetLocalPosition(local);
}

void Canvas::UpdateRootCanvases() {
    // Loops over a copy, so a canvas enabled or disabled meanwhile cannot invalidate the
    // iteration. Rechecking each canvas here also catches one that was moved under another or out
    // to the root.
    auto list = Enabled();
    for (Canvas* c : list) {
        if (c->isRootCanvas()) {
            c->ApplyScreenPlacement();
        } else {
            c->RestoreOwnPlacement();
        }
    }
}

void Canvas::OnEnable() {
    // Canvases below this one must look up their parent again, since this may now be the nearest.
    ++CanvasChanges();
    UIDrawOrder::MarkChanged();
    Enabled().push_back(this);
    UIRuntime::Ensure();
    if (isRootCanvas()) {
        ApplyScreenPlacement();
    } else {
        RestoreOwnPlacement();
    }
}

void Canvas::OnDisable() {
    ++CanvasChanges();
    UIDrawOrder::MarkChanged();
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::Canvas)
