#include "engine/ui/Triangulator.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on the edges of triangle abc, wound counter-clockwise.
bool InTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

float Triangulator::SignedArea2(const std::vector<Vector2>& points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<int> Triangulator::Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> result;
    const int n = static_cast<int>(points.size());
    if (n < 3) return result;
    // Work counter-clockwise; emit in the polygon's own winding.
    const bool ccw = SignedArea2(points) > 0;
    std::vector<int> ring(n);
    std::iota(ring.begin(), ring.end(), 0);
    if (!ccw) std::reverse(ring.begin(), ring.end());
    auto emit = [&](int a, int b, int c) {
        if (ccw) {
            result.insert(result.end(), {a, b, c});
        } else {
            result.insert(result.end(), {c, b, a});
        }
    };
    // Every pass over the ring clips an ear or, finding none, stops: the loop ends.
    while (ring.size() > 3) {
        bool clipped = false;
        const size_t m = ring.size();
        for (size_t i = 0; i < m; ++i) {
            const int ia = ring[(i + m - 1) % m];
            const int ib = ring[i];
            const int ic = ring[(i + 1) % m];
            const Vector2& a = points[ia];
            const Vector2& b = points[ib];
            const Vector2& c = points[ic];
            if (Cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                const int ip = ring[k];
                if (ip == ia || ip == ib || ip == ic) continue;
                empty = !InTriangle(points[ip], a, b, c);
            }
            if (!empty) continue;
            emit(ia, ib, ic);
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Only flat corners are left: drop one and go on.
            bool dropped = false;
            for (size_t i = 0; i < m; ++i) {
                if (Cross(points[ring[(i + m - 1) % m]], points[ring[i]], points[ring[(i + 1) % m]]) == 0) {
                    ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                    dropped = true;
                    break;
                }
            }
            if (!dropped) return result;  // not a simple polygon
        }
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0) {
        emit(ring[0], ring[1], ring[2]);
    }
    return result;
}

}  // namespace engine
