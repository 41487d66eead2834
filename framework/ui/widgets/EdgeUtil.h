#pragma once
// EdgeUtil: outline walks over point sets: the convex hull by smallest turning angle, a greedy
// outline through every point, and the outline of a picture's opaque pixels. The walks consume
// the list they are given.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Texture2D.h"

namespace GameFrame {

class EdgeUtil {
public:
    EdgeUtil() = delete;

    // Clockwise hull from the leftmost point, closed by repeating that point; needs a point
    // (an empty list throws std::out_of_range).
    static std::vector<engine::Vector2> CreateConvexOutside(std::vector<engine::Vector2>& corners);
    // An outline through all points, nearest first; the first point is not repeated. Needs a point.
    static std::vector<engine::Vector2> CreateConcaveOutside(std::vector<engine::Vector2>& corners);
    // The concave outline of the pixels whose alpha is above 0; needs one such pixel.
    static std::vector<engine::Vector2> GetPoints(const engine::Texture2D& picture);

    // Unsigned angle in degrees between two directions; 0 when either has no length.
    static float Angle(const engine::Vector2& a, const engine::Vector2& b);
};

}  // namespace GameFrame
