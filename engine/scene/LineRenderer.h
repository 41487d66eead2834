#pragma once
// LineRenderer: a polyline through points, with a width and colour along its
// length, drawn by the back end as a strip facing the camera.
//
//   line->SetPositions({a, b, c});
//   line->startWidth = 0.1f;
//   line->endWidth = 0.02f;
//   line->startColor = Color::yellow();
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Gradient.h"
#include "engine/scene/Renderer.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };
REFLECT_ENUM(LineTextureMode, "engine.LineTextureMode", Stretch, Tile, DistributePerSegment, RepeatPerSegment)

// Width and colour along a line or trail, shared by both.
struct LineStyle {
    // The width at a point is widthCurve(t) * widthMultiplier, t = 0 at the start and 1 at the end;
    // setting the start and end widths makes the curve the straight line between them (multiplier 1).
    AnimationCurve widthCurve = AnimationCurve::Linear(0, 1, 1, 1);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    int numCapVertices = 0;
    int numCornerVertices = 0;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    float startWidth() const { return widthCurve.Evaluate(0.0f) * widthMultiplier; }
    float endWidth() const { return widthCurve.Evaluate(1.0f) * widthMultiplier; }
    void SetWidths(float start, float end);
    Color startColor() const { return colorGradient.Evaluate(0.0f); }
    Color endColor() const { return colorGradient.Evaluate(1.0f); }
    void SetColors(const Color& start, const Color& end);
    float WidthAt(float t) const { return widthCurve.Evaluate(t) * widthMultiplier; }
    // The box around the points, grown by half the widest end on every side; `fallback` when there are none.
    Bounds BoundsAround(const std::vector<Vector3>& points, const Bounds& fallback) const;
    Color ColorAt(float t) const { return colorGradient.Evaluate(t); }
};

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer&) = default;

    LineStyle style;
    // Points in world space, or in the object's local space when false.
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (the origin for an empty line) or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    // Out of range is refused with a logged error.
    void SetPosition(int index, const Vector3& position);
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // The points in world space, as drawn.
    std::vector<Vector3> WorldPositions() const;

    float startWidth() const { return style.startWidth(); }
    float endWidth() const { return style.endWidth(); }
    void SetStartWidth(float w) { style.SetWidths(w, style.endWidth()); }
    void SetEndWidth(float w) { style.SetWidths(style.startWidth(), w); }
    Color startColor() const { return style.startColor(); }
    Color endColor() const { return style.endColor(); }
    void SetStartColor(const Color& c) { style.SetColors(c, style.endColor()); }
    void SetEndColor(const Color& c) { style.SetColors(style.startColor(), c); }

    Bounds bounds() const override;

    REFLECT(LineRenderer, "engine.LineRenderer", Renderer, FIELD(useWorldSpace), FIELD(loop))

protected:
    bool HasContent() const override { return positions_.size() >= 2; }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
