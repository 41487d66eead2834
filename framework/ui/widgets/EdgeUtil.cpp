/*
 * Traces an outline around 2D points by walking from the leftmost one and stepping each time to
 * the point that turns least from the last direction. The convex walk looks at the whole remaining
 * list, the concave walk only within a growing reach, so it can follow dents. GetPoints feeds the
 * concave walk with a texture's pixels. Both walks remove points from the caller's list, so pass a
 * copy if it is needed afterwards.
 */
#include "framework/ui/widgets/EdgeUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace GameFrame {

using engine::Vector2;

namespace {

float SqrDistance(const Vector2& a, const Vector2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The limit is a squared distance: points closer than 1e-5 count as equal.
bool NearEqual(const Vector2& a, const Vector2& b) { return SqrDistance(a, b) < 1e-10f; }

// Removes the first exact match only, so further duplicates stay in the list.
void RemoveExact(std::vector<Vector2>& list, const Vector2& p) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Vector2& q) { return q.x == p.x && q.y == p.y; });
    if (it != list.end()) list.erase(it);
}

// The leftmost point; the earliest among equal x.
size_t Leftmost(const std::vector<Vector2>& corners) {
    if (corners.empty()) throw std::out_of_range("EdgeUtil: the point list is empty");
    size_t best = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        if (corners[i].x < corners[best].x) best = i;
    }
    return best;
}

// Drops the last point when the candidate continues its line exactly.
void DropCollinear(std::vector<Vector2>& result, const Vector2& candidate) {
    const size_t n = result.size();
    if (n < 2) return;
    const Vector2& before = result[n - 2];
    const Vector2& last = result[n - 1];
    if (EdgeUtil::Angle(candidate - before, last - before) == 0.0f) result.pop_back();
}

}  // namespace

// Unsigned, in degrees from 0 to 180: (0, 1) against (1, 0) or (-1, 0) gives 90. The clamp stops
// rounding from pushing the cosine past 1, where acos yields NaN.
float EdgeUtil::Angle(const Vector2& a, const Vector2& b) {
    const float denominator = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

std::vector<Vector2> EdgeUtil::CreateConvexOutside(std::vector<Vector2>& corners) {
    std::vector<Vector2> result;
    // The start stays in the list so the walk can come back to it and close: the unit square gives
    // (0,0), (0,1), (1,1), (1,0), (0,0).
    const Vector2 first = corners[Leftmost(corners)];
    Vector2 direction(0, 1);
    Vector2 current = first;
    result.push_back(first);
    // Each pass removes one point, so the walk ends at the latest when the list runs out.
    for (size_t guard = corners.size() + 1; guard > 0; --guard) {
        // Above anything Angle returns, so the first usable point is accepted; the strict
        // comparison keeps the earliest one on a tie.
        float best = 360.0f;
        Vector2 candidate(0, 0);
        for (const Vector2& q : corners) {
            if (NearEqual(q, current)) continue;
            const float angle = Angle(direction, q - current);
            if (angle < best) {
                best = angle;
                candidate = q;
            }
        }
        // Has to run before the push: with (0,0) and (0,1) in the result and (0,2) next, it takes
        // (0,1) out.
        DropCollinear(result, candidate);
        result.push_back(candidate);
        RemoveExact(corners, candidate);
        direction = candidate - current;
        current = candidate;
        if (NearEqual(candidate, first)) break;
    }
    return result;
}

std::vector<Vector2> EdgeUtil::CreateConcaveOutside(std::vector<Vector2>& corners) {
    std::vector<Vector2> result;
    const Vector2 first = corners[Leftmost(corners)];
    Vector2 direction(0, 1);
    Vector2 current = first;
    result.push_back(first);
    // Unlike the convex walk, the start is removed at once, so the result does not end by
    // repeating it.
    RemoveExact(corners, first);
    while (!corners.empty()) {
        // Points equal to the current one cannot be stepped to; they are dropped, so the
        // widening search below always ends.
        std::erase_if(corners, [&](const Vector2& q) { return NearEqual(q, current); });
        if (corners.empty()) break;
        float best = 360.0f;
        Vector2 candidate(0, 0);
        bool found = false;
        // The reach is compared with a squared distance, so a value of 4 takes in points 2 apart.
        // On a pixel grid a direct neighbour is found in the first pass, a diagonal one (squared
        // distance 2) in the second.
        for (float radius = 1.0f; !found; radius += 1.0f) {
            for (const Vector2& q : corners) {
                if (SqrDistance(q, current) > radius) continue;
                const float angle = Angle(direction, q - current);
                if (angle < best) {
                    best = angle;
                    candidate = q;
                    found = true;
                }
            }
        }
        DropCollinear(result, candidate);
        result.push_back(candidate);
        RemoveExact(corners, candidate);
        direction = candidate - current;
        current = candidate;
    }
    return result;
}

std::vector<Vector2> EdgeUtil::GetPoints(const engine::Texture2D& picture) {
    std::vector<Vector2> points;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            // Takes every pixel with some alpha, inner ones included, not just the border.
            if (picture.GetPixel(x, y).a > 0.0f) points.emplace_back(static_cast<float>(x), static_cast<float>(y));
        }
    }
    // A fully transparent picture leaves the list empty, and Leftmost then throws
    // std::out_of_range.
    return CreateConcaveOutside(points);
}

}  // namespace GameFrame
