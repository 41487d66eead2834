// Effects inside a screen-space canvas: the UI pass draws them in the canvas's pixels over the
// graphic they sit on, inside its clipping, and a material's "_Area" cuts them to its band.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WhiteDraws.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

class CanvasEffectsRenderTest : public RenderTest {
protected:
    void TearDown() override {
        UI::WhiteDraws::ResetForTests();
        RenderTest::TearDown();
    }
};

// Three red squares of 40 pixels down a column through the glow's centre, 100 pixels apart.
Ref<ParticleSystem> Column(const Ref<GameObject>& glow) {
    auto go = GameObject::CreateUI("lizi", glow->transform());
    auto ps = go->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(Material::Create("Particles/Alpha Blended"));
    std::vector<Particle> particles;
    for (float y : {-100.0f, 0.0f, 100.0f}) {
        Particle p;
        p.position = Vector3(0, y, 0);
        p.size = p.startSize = 40;
        p.color = p.startColor = Color(1, 0, 0, 1);
        p.remainingLifetime = p.startLifetime = 100;
        particles.push_back(p);
    }
    ps->SetParticles(particles);
    return ps;
}

TEST_F(CanvasEffectsRenderTest, ParticlesDrawOverTheirGraphicCutToTheAreaBand) {
    MakeRenderer(360, 640);
    auto canvas = ui::CreateCanvas();
    auto glow = ui::CreateImage("task_reward_glow", canvas, Vector2(180, 320), Vector2(200, 400));
    glow->GetComponent<UI::Image>()->SetColor(Color(0, 0, 1, 1));
    auto ps = Column(glow);
    // Drawn in the canvas's pixels, over the blue glow.
    auto shot = Shoot();
    for (int y : {220, 320, 420}) EXPECT_TRUE(Near(shot, 180, 640 - y, 0xFF0000, 8)) << y << std::hex << Rgb(shot, 180, 640 - y);
    // The band of "_Area" (left past right: no side limit) keeps only the middle one.
    ps->sharedMaterial()->SetVector("_Area", Vector4(180, 280, -180, 360));
    shot = Shoot();
    EXPECT_TRUE(Near(shot, 180, 640 - 320, 0xFF0000, 8));
    EXPECT_TRUE(Near(shot, 180, 640 - 220, 0x0000FF, 8)) << std::hex << Rgb(shot, 180, 640 - 220);
    EXPECT_TRUE(Near(shot, 180, 640 - 420, 0x0000FF, 8));
    // A band with sides cuts sideways too.
    ps->sharedMaterial()->SetVector("_Area", Vector4(100, 0, 180, 640));
    shot = Shoot();
    EXPECT_TRUE(Near(shot, 170, 640 - 320, 0xFF0000, 8));
    EXPECT_TRUE(Near(shot, 190, 640 - 320, 0x0000FF, 8));
}

TEST_F(CanvasEffectsRenderTest, ARectMaskAboveTheGraphicClipsItsParticles) {
    MakeRenderer(360, 640);
    auto canvas = ui::CreateCanvas();
    auto viewport = ui::CreateImage("Viewport", canvas, Vector2(180, 320), Vector2(360, 120));
    viewport->GetComponent<UI::Image>()->SetColor(Color(0, 0, 0, 1));
    viewport->AddComponent<UI::RectMask2D>();
    auto glow = ui::CreateImage("task_reward_glow", viewport, Vector2(180, 320), Vector2(200, 100));
    glow->GetComponent<UI::Image>()->SetColor(Color(0, 0, 1, 1));
    // Centred on the screen (its canvas's world is the screen's pixels).
    glow->transform()->SetPosition(Vector3(180, 320, 0));
    Column(glow);
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 180, 640 - 320, 0xFF0000, 8)) << std::hex << Rgb(shot, 180, 320);
    EXPECT_TRUE(Near(shot, 180, 640 - 220, 0x000000, 8)) << std::hex << Rgb(shot, 180, 640 - 220);
    EXPECT_TRUE(Near(shot, 180, 640 - 420, 0x000000, 8));
}

TEST_F(CanvasEffectsRenderTest, WhileRecordingTheFrameTellsWhatItDrewWithTheWhitePicture) {
    MakeRenderer(360, 640);
    auto canvas = ui::CreateCanvas("Canvas");
    auto glow = ui::CreateImage("glow", canvas, Vector2(180, 320), Vector2(200, 400));
    auto ps = Column(glow);
    auto pictured = ui::CreateImage("icon", canvas, Vector2(60, 60), Vector2(40, 40));
    auto tex = Texture2D::Create(2, 2, true, "icon");
    pictured->GetComponent<UI::Image>()->SetSprite(Sprite::Create(tex, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), "icon"));
    // Off by default: a frame notes nothing.
    Shoot();
    EXPECT_TRUE(UI::WhiteDraws::LastFrame().empty());
    UI::WhiteDraws::SetRecording(true);
    Shoot();
    std::vector<std::string> white;
    for (const auto& e : UI::WhiteDraws::LastFrame()) white.push_back(UI::WhiteDraws::PathOf(*e.component));
    // The image without a sprite and the particles without a texture, by path; not the icon.
    EXPECT_EQ(white, (std::vector<std::string>{"Canvas/glow", "Canvas/glow/lizi"}));
    EXPECT_TRUE(UI::WhiteDraws::Drew(*ps));
    EXPECT_FALSE(UI::WhiteDraws::Drew(*pictured->GetComponent<UI::Image>()));
}

}  // namespace
}  // namespace engine::testing
