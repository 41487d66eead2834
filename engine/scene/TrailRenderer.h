#pragma once
// TrailRenderer: records points as its object moves and draws the line
// through them; a point lives `time` seconds. Points are added in LateUpdate
// once the object has moved minVertexDistance from the last one; the
// object's current position is always the trail's head.
//
//   trail->time = 0.3f;
//   trail->style.SetWidths(0.2f, 0);
//   trail->Clear();                   // after a teleport
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);

    LineStyle style;
    // Seconds a point lives.
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    // When off, no new points are added; the old ones still age out.
    bool emitting = true;
    // Destroys the object once the trail has no points left and the object stands still.
    bool autodestruct = false;

    // Points from the oldest to the head, in world space.
    int positionCount() const;
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> GetPositions() const;
    // Seconds each recorded point has left, oldest first (the head has `time`).
    std::vector<float> GetRemainingTimes() const;
    // Forgets every recorded point.
    void Clear();
    void AddPosition(const Vector3& position);

    Bounds bounds() const override;

    REFLECT(TrailRenderer, "engine.TrailRenderer", Renderer, FIELD(time), FIELD(minVertexDistance), FIELD(emitting),
            FIELD(autodestruct))

protected:
    void OnEnable() override;
    void LateUpdate() override;
    bool HasContent() const override { return positionCount() >= 2; }

private:
    struct Point {
        Vector3 position;
        double born;
    };
    void Age();
    std::vector<Point> points_;
    Vector3 head_;
    bool hasHead_ = false;
};

}  // namespace engine
