#pragma once
// Cut: clips the particle and mesh effects below it to the visible band of the scrolling list of
// the achievement or daily-task window ("ScrollView/Viewport"), through the cut-mask shader's
// "_Area" (left, bottom, right, top in world units). It acts once, when the effect is created.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Shader.h"
#include "engine/ui/Material.h"

namespace Proj_Gearloft {

class Cut : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> m_rectTrans;
    std::vector<engine::Ref<engine::Material>> m_materialList;
    engine::Ref<engine::Transform> m_canvas;
    float m_halfWidth = 0;
    float m_halfHeight = 0;
    float m_canvasScale = 0.01f;
    float top = 0;
    float bottom = 0;
    engine::Ref<engine::Shader> cutShader;

    // Applies the clipping; called when the component is created.
    void LoasShader();
    engine::Vector4 CalculateArea(const engine::Vector3& position) const;

    REFLECT_ROOT(Cut, "Proj_Gearloft.Cut", FIELD(m_canvasScale), FIELD(top), FIELD(bottom))

protected:
    // An effect instantiated before it is placed in its list clips once it is placed.
    void Awake() override {
        if (transform()->parent()) LoasShader();
    }
    void Start() override {
        if (!m_rectTrans) LoasShader();
    }
};

}  // namespace Proj_Gearloft
