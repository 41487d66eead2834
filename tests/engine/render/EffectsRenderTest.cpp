// Lines, trails and particles as the camera sees them: ribbons of their
// width and colours facing the camera, particles as camera-facing quads.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class EffectsRenderTest : public RenderTest {
protected:
    // An orthographic camera 10 units back, 2 units from the centre to the top edge.
    Ref<Camera> Ortho() {
        auto go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color::black();
        cam->orthographic = true;
        cam->orthographicSize = 2;
        return cam;
    }
};

TEST_F(EffectsRenderTest, LineIsARibbonOfItsWidthAndColours) {
    MakeRenderer(100, 100);
    Ortho();
    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(Material::Create("Sprites/Default"));
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    auto shot = Shoot();
    // 25 pixels a unit: the ribbon spans rows 45..55; its ends keep their colours.
    EXPECT_TRUE(Near(shot, 2, 50, 0xFF0000, 12)) << std::hex << Rgb(shot, 2, 50);
    EXPECT_TRUE(Near(shot, 97, 50, 0x0000FF, 12)) << std::hex << Rgb(shot, 97, 50);
    EXPECT_TRUE(Near(shot, 50, 50, 0x800080, 8)) << std::hex << Rgb(shot, 50, 50);
    EXPECT_TRUE(Near(shot, 50, 40, 0x000000));
    EXPECT_TRUE(Near(shot, 50, 60, 0x000000));
}

TEST_F(EffectsRenderTest, ParticlesAtAFixedTimeMatchStoredPicture) {
    MakeRenderer(160, 160);
    Ortho();
    auto go = GameObject::Create("Sparks");
    go->transform()->SetPosition({0, -1.5f, 0});
    auto ps = go->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(Material::Create("Particles/Alpha Blended"));
    ps->main.startLifetime = 2.0f;
    ps->main.startSpeed = 1.5f;
    ps->main.startSize = 0.25f;
    ps->main.startColor = MinMaxGradient(Color(1, 0.8f, 0.2f, 1));
    ps->emission.rateOverTime = 20.0f;
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    // Upwards: the cone points along the object's forward.
    go->transform()->SetEulerAngles({-90, 0, 0});
    ps->Simulate(1.0f);
    ASSERT_GT(ps->particleCount(), 5);
    auto shot = Shoot();
    // Every particle is drawn: each centre is lit.
    auto cam = Camera::main() ? Camera::main() : Camera::allCameras().front();
    for (const Particle& p : ps->GetParticles()) {
        Vector3 s = cam->WorldToScreenPoint(go->transform()->TransformPoint(p.position));
        const int x = static_cast<int>(s.x), row = shot.height - 1 - static_cast<int>(s.y);
        if (x < 2 || row < 2 || x >= shot.width - 2 || row >= shot.height - 2) continue;
        EXPECT_GT(Rgb(shot, x, row) >> 16, 0x80u) << x << "," << row;
    }
    ExpectMatchesGolden(shot, "particles_1s");
}

}  // namespace
}  // namespace engine::testing
