#pragma once
// PathTween: moves a position from where it is when the tween starts through
// a list of waypoints, along straight segments or a Catmull-Rom curve, at a
// constant speed along the path (the ease shapes the distance travelled).
//
// Point 0 of the path is the start position and point k is waypoint k - 1;
// OnWaypointChange reports each point the tween reaches, 0 when it starts.
// `resolution` is the number of samples per curve segment used to measure its
// length (straight segments are exact).
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class PathTween : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTween(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
              int resolution);

    // Known once the tween has started.
    float length() const { return length_; }
    const std::vector<Vector3>& points() const { return points_; }
    // The point at `fraction` (0..1) of the path's length.
    Vector3 PointAt(float fraction) const;

protected:
    bool Startup() override;
    void Render(int loop, double timeInLoop, bool callbacks) override;
    void ResetRender() override;

private:
    Vector3 Curve(int segment, float u) const;
    // The index of the last point at or before `distance` along the path.
    int PointIndexAt(double distance) const;

    Getter getter_;
    Setter setter_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vector3> points_;
    // Distance from the start to each point.
    std::vector<double> pointDistance_;
    // Per curve segment: distance from the segment's start at each of its samples.
    std::vector<std::vector<double>> samples_;
    float length_ = 0.0f;
    int lastPoint_ = -1;
    int renderedLoop_ = 0;
};

}  // namespace engine
