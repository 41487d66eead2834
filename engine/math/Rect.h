#pragma once
// Rect: an axis-aligned 2D rectangle from (x, y) with width and height. The
// min edges are inside, the max edges outside: Contains((xMax, y)) is false.
// A negative width or height is allowed and makes xMin > xMax (yMin > yMax).
//
//   Rect r = Rect::MinMaxRect(0, 0, 100, 50);
//   if (r.Contains(touch.position)) { ... }
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    float xMin() const { return width < 0.0f ? x + width : x; }
    float xMax() const { return width < 0.0f ? x : x + width; }
    float yMin() const { return height < 0.0f ? y + height : y; }
    float yMax() const { return height < 0.0f ? y : y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    Vector2 min() const { return {xMin(), yMin()}; }
    Vector2 max() const { return {xMax(), yMax()}; }

    // Edge setters keep the opposite edge where it is.
    void SetXMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value);
    void SetYMax(float value) { height = value - y; }
    void SetPosition(const Vector2& p) {
        x = p.x;
        y = p.y;
    }
    void SetSize(const Vector2& s) {
        width = s.x;
        height = s.y;
    }
    void SetCenter(const Vector2& c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }

    // Inside when xMin <= p.x < xMax and yMin <= p.y < yMax.
    bool Contains(const Vector2& point) const;
    bool Contains(const Vector3& point) const { return Contains(ToVector2(point)); }
    // True when the interiors overlap; touching edges do not overlap.
    bool Overlaps(const Rect& other) const;

    // Point at normalized coordinates (0..1 across, 0..1 up) and back.
    static Vector2 NormalizedToPoint(const Rect& r, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& r, const Vector2& point);

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
