#pragma once
// CircleImage: shapes the image graphic on its object as a disc, a sector, a ring or a ring arc
// (fillPercent of segements segments, counter-clockwise from the right) and takes pointer hits
// only inside that shape.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"

namespace GameFrame {

class CircleImage : public engine::Behaviour,
                    public engine::UI::IMeshModifier,
                    public engine::UI::ICanvasRaycastFilter {
public:
    CircleImage() = default;
    CircleImage(const CircleImage&) = default;

    float fillPercent = 1.0f;
    bool fill = true;
    float thickness = 5.0f;
    int segements = 30;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;

    static bool Contains(const engine::Vector2& p, const std::vector<engine::Vector3>& outterVertices,
                         const std::vector<engine::Vector3>& innerVertices);
    static void RayCrossing(const engine::Vector2& p, const std::vector<engine::Vector3>& vertices, int& crossNumber);

    const std::vector<engine::Vector3>& inner() const { return innerVertices; }
    const std::vector<engine::Vector3>& outer() const { return outterVertices; }

    REFLECT(CircleImage, "GameFrame.CircleImage", void, FIELD(fillPercent), FIELD(fill), FIELD(thickness),
            FIELD(segements))

protected:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::UI::Image> image;

private:
    engine::Ref<engine::UI::Image> Graphic() const;

    std::vector<engine::Vector3> innerVertices;
    std::vector<engine::Vector3> outterVertices;
};

}  // namespace GameFrame
