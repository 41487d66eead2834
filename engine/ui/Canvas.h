#pragma once
// Canvas: the root of a drawn UI tree. A root canvas in screen-space overlay
// mode covers the screen: its rect is the screen divided by the scale factor,
// placed so that world coordinates are screen pixels (origin bottom left).
// A nested canvas draws with its parent unless it overrides sorting; then it
// draws by its own sorting layer and order, among all canvases.
//
//   auto canvas = go->AddComponent<Canvas>();
//   canvas->overrideSorting = true;
//   canvas->SetSortingLayerName("UIWindow");
//   canvas->sortingOrder = 10;
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
REFLECT_ENUM(RenderMode, "engine.RenderMode", ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    // Headless, camera mode places the canvas as overlay does; world space is left where it is.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    bool pixelPerfect = false;
    float referencePixelsPerUnit = 100.0f;
    float planeDistance = 100.0f;

    std::string sortingLayerName() const;
    // An unknown name selects Default, as the layer list resolves it.
    void SetSortingLayerName(std::string_view name);

    float scaleFactor() const { return scaleFactor_; }
    // Root canvases only; values below 1e-4 are refused.
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    // The outermost enabled canvas above (or this one).
    Ref<Canvas> rootCanvas() const;
    // The canvas whose layer and order this one draws with: itself when it is
    // a root or overrides sorting, else the parent canvas's.
    const Canvas* sortingCanvas() const;
    // Sorting layer value and order actually used (those of sortingCanvas()).
    int effectiveLayerValue() const;
    int effectiveSortingOrder() const;

    Ref<RectTransform> rectTransform() const;
    // The screen rectangle covered, in pixels.
    Rect pixelRect() const;

    // The nearest enabled canvas on the object or above it.
    static Canvas* NearestFor(const GameObject& go);
    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // Places root overlay canvases over the screen now (also done every frame).
    static void UpdateRootCanvases();

    // Places this root canvas over the screen at the current scale factor. The placement its
    // view gave it is kept, and comes back once the canvas lies under another one (a view's own
    // canvas, built at the scene root and then put under its window).
    void ApplyScreenPlacement();

    REFLECT(Canvas, "engine.Canvas", void, FIELD(renderMode), FIELD(overrideSorting), FIELD(sortingOrder),
            FIELD(sortingLayerID), FIELD(pixelPerfect), FIELD(referencePixelsPerUnit), FIELD(planeDistance))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The nearest enabled canvas above this one (null for a root), kept while this canvas runs
    // and no parent, sibling order or enabled canvas changed. A copy starts without it.
    struct ParentCache {
        ParentCache() = default;
        ParentCache(const ParentCache&) {}
        ParentCache& operator=(const ParentCache&) { return *this; }
        bool valid = false;
        uint64_t hierarchy = 0;
        uint64_t canvases = 0;
        Canvas* parent = nullptr;
    };
    Canvas* ParentCanvas() const;
    // Gives the rect transform back the placement it had before the screen's, when kept.
    void RestoreOwnPlacement();

    // The rect transform's own placement from before the screen placement, while that holds.
    struct OwnPlacement {
        bool kept = false;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector3 localScale;
        Quaternion localRotation;
        float depth = 0;
    };
    OwnPlacement ownPlacement_;
    float scaleFactor_ = 1.0f;
    mutable ParentCache parentCache_;
};

}  // namespace engine::UI
