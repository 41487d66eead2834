/*
 * Moves a position along a path by distance travelled rather than by curve parameter. Startup
 * reads the start position, builds the point list and measures each segment into tables of
 * cumulative distance. Render turns time into an eased fraction, and PointAt looks the matching
 * distance up in those tables. The position goes to the setter first, then the points passed since
 * the last render are reported. The tables come from Startup, so it has to run before rendering.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Two path points closer than this count as one place for waypoint reports.
constexpr double kPointEpsilon = 1e-5;
}  // namespace

// A resolution of at least 1 gives each curve segment a sample and keeps later divisions by it
// away from zero.
PathTween::PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float durationSeconds,
                     PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)) {
    duration = durationSeconds;
}

bool PathTween::Startup() {
    Vector3 start;
    try {
        start = getter_ ? getter_() : Vector3::zero();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Path tween getter failed: ") + ex.what());
        return false;
    }
    points_.clear();
    points_.push_back(start);
    // Relative waypoints are offsets from the start, not from one another: from x = 1, offsets 2
    // and 5 give x = 3 and x = 6.
    for (const Vector3& w : waypoints_) points_.push_back(relative ? start + w : w);
    pointDistance_.assign(points_.size(), 0.0);
    // One table per segment; without waypoints there is a single point and no table.
    samples_.assign(points_.size() > 1 ? points_.size() - 1 : 0, {});
    double total = 0.0;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        auto& table = samples_[i];
        table.push_back(0.0);
        double segment = 0.0;
        if (type_ == PathType::Linear) {
            segment = (points_[i + 1] - points_[i]).magnitude();
            table.push_back(segment);
        } else {
            Vector3 previous = points_[i];
            for (int j = 1; j <= resolution_; ++j) {
                // Curve reads neighbouring points, so the point list must be complete by now. The
                // length is the sum of straight chords between samples.
                Vector3 p = Curve(static_cast<int>(i), static_cast<float>(j) / resolution_);
                segment += (p - previous).magnitude();
                table.push_back(segment);
                previous = p;
            }
        }
        total += segment;
        pointDistance_[i + 1] = total;
    }
    length_ = static_cast<float>(total);
    if (speedBased) {
        if (duration <= 0.0f) Log::Error("A speed-based tween needs a speed above 0; it completes at once.");
        // Until here a speed-based duration holds units per second; a length of 12 at speed 4
        // becomes 3 seconds. The path must be measured first.
        duration = duration > 0.0f ? length_ / duration : 0.0f;
    }
    return true;
}

// The result is p1 at u = 0 and p2 at u = 1, so the curve passes through its points; the outer two
// only shape the tangents.
Vector3 PathTween::Curve(int segment, float u) const {
    const int last = static_cast<int>(points_.size()) - 1;
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    // Past the ends the path continues the direction of its first and last segments.
    Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
    Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 PathTween::PointAt(float fraction) const {
    if (points_.empty()) return Vector3::zero();
    // A path without length has no distances to divide by.
    if (points_.size() == 1 || length_ <= 0.0f) return points_.front();
    double distance = std::clamp(static_cast<double>(fraction), 0.0, 1.0) * length_;
    // Finds the segment that holds the distance, stopping at the last one. With point distances 0,
    // 3 and 10, fraction 0.5 means distance 5: segment 1, local distance 2.
    size_t segment = 0;
    while (segment + 2 < points_.size() && pointDistance_[segment + 1] <= distance) ++segment;
    double local = distance - pointDistance_[segment];
    const auto& table = samples_[segment];
    double segmentLength = table.back();
    // Coinciding points can give a segment of zero length, which the division below could not
    // handle.
    if (segmentLength <= 0.0) return points_[segment];
    local = std::clamp(local, 0.0, segmentLength);
    if (type_ == PathType::Linear) {
        return Vector3::LerpUnclamped(points_[segment], points_[segment + 1], static_cast<float>(local / segmentLength));
    }
    // Equal steps of u cover unequal distances, so the sample table is searched and interpolated.
    // At resolution 10, halfway between samples 4 and 5 gives u = 0.45.
    size_t j = 0;
    while (j + 2 < table.size() && table[j + 1] <= local) ++j;
    double span = table[j + 1] - table[j];
    double within = span > 0.0 ? (local - table[j]) / span : 0.0;
    float u = static_cast<float>((static_cast<double>(j) + within) / resolution_);
    return Curve(static_cast<int>(segment), u);
}

int PathTween::PointIndexAt(double distance) const {
    int index = 0;
    for (size_t i = 1; i < pointDistance_.size(); ++i) {
        // Distances never decrease, so the last match is the furthest point reached; of points at
        // the same distance, the highest index wins.
        if (pointDistance_[i] <= distance + kPointEpsilon) index = static_cast<int>(i);
    }
    return index;
}

void PathTween::ResetRender() {
    // -1 means no point has been reported, so the next render reports point 0 as well.
    lastPoint_ = -1;
    renderedLoop_ = 0;
}

void PathTween::Render(int loop, double timeInLoop, bool callbacks) {
    // Clamping keeps an overshooting ease on the path.
    float f = std::clamp(EaseFraction(LoopFraction(loop, timeInLoop)), 0.0f, 1.0f);
    Vector3 p = PointAt(f);
    if (loopType == LoopType::Incremental && loop > 0 && points_.size() > 1) {
        // Each loop starts where the previous one ended: a path from x = 0 to 5 is shifted by 10
        // in loop 2.
        p += (points_.back() - points_.front()) * static_cast<float>(loop);
    }
    if (setter_) {
        try {
            setter_(p);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Path tween setter failed: ") + ex.what());
        }
    }
    // A restarted loop reports its points afresh. Yoyo keeps the last point, so the way back is
    // reported in reverse.
    if (loop != renderedLoop_ && loopType != LoopType::Yoyo) lastPoint_ = -1;
    renderedLoop_ = loop;
    int reached = PointIndexAt(static_cast<double>(f) * length_);
    if (reached == lastPoint_) return;
    int from = lastPoint_;
    // Stored before the callbacks run, so a render made inside one does not report the same points
    // again. Points passed with callbacks off are not reported later.
    lastPoint_ = reached;
    if (!callbacks || !onWaypointChange) return;
    // The copy keeps the function alive if a callback replaces the member.
    auto report = onWaypointChange;
    int step = reached > from ? 1 : -1;
    // Reports skipped points in order: from 1 to 4 gives 2, 3, 4, and from 4 to 2 gives 3, 2. A
    // kill inside a callback ends the loop.
    for (int k = from + step; !killed(); k += step) {
        try {
            report(k);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Tween OnWaypointChange callback failed: ") + ex.what());
        }
        if (k == reached) break;
    }
}

}  // namespace engine
