// The scene as cameras see it: clear flags and viewports, lit and unlit
// meshes, sprites, and a lit cube and sphere matching the stored picture.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

Ref<Camera> CameraAt(const Vector3& position, const Color& background) {
    auto go = GameObject::Create("Camera");
    go->transform()->SetPosition(position);
    auto cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    return cam;
}

Ref<GameObject> Shape(const char* name, PrimitiveType type, const Vector3& position, const Ref<Material>& material) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePrimitive(type);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

Ref<Light> Sun(const Vector3& euler) {
    auto go = GameObject::Create("Sun");
    go->transform()->SetEulerAngles(euler);
    auto light = go->AddComponent<Light>();
    light->type = LightType::Directional;
    return light;
}

class SceneRenderTest : public RenderTest {};

TEST_F(SceneRenderTest, CamerasClearTheirViewportsInDepthOrder) {
    MakeRenderer(100, 50);
    // Made first, but drawn last: its depth is higher. It covers the right half.
    auto front = CameraAt({0, 0, -10}, Color::blue());
    front->depth = 1;
    front->rect = Rect(0.5f, 0, 0.5f, 1);
    auto back = CameraAt({0, 0, -10}, Color::red());
    back->depth = 0;
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 20, 25, 0xFF0000));
    EXPECT_TRUE(Near(shot, 80, 25, 0x0000FF));
    // A camera that only clears depth leaves the colour below it.
    front->clearFlags = CameraClearFlags::Depth;
    shot = Shoot();
    EXPECT_TRUE(Near(shot, 80, 25, 0xFF0000));
}

TEST_F(SceneRenderTest, UnlitMeshShowsItsColourAndLitMeshFollowsTheLight) {
    MakeRenderer(100, 50);
    auto cam = CameraAt({0, 0, -10}, Color::black());
    cam->orthographic = true;
    // Two units above and below the centre: 25 pixels a unit.
    cam->orthographicSize = 1;
    auto unlit = Material::Create("Unlit/Color");
    unlit->SetColor("_Color", Color(0.2f, 0.6f, 1.0f, 1));
    Shape("Flat", PrimitiveType::Cube, {-1, 0, 0}, unlit);
    auto lit = Material::Create("Standard");
    lit->SetColor("_Color", Color::white());
    Shape("Lit", PrimitiveType::Cube, {1, 0, 0}, lit);
    // Light straight along +z: the face toward the camera (normal -z) is fully lit.
    auto sun = Sun({0, 0, 0});
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 25, 25, 0x3399FF, 2)) << std::hex << Rgb(shot, 25, 25);
    EXPECT_TRUE(Near(shot, 75, 25, 0xFFFFFF, 2)) << std::hex << Rgb(shot, 75, 25);
    EXPECT_TRUE(Near(shot, 50, 25, 0x000000));
    // Turned away, only the ambient part is left.
    sun->transform()->SetEulerAngles({0, 180, 0});
    shot = Shoot();
    uint32_t dim = Rgb(shot, 75, 25);
    EXPECT_LT(dim & 0xFF, 0x70u) << std::hex << dim;
    EXPECT_GT(dim & 0xFF, 0x40u) << std::hex << dim;
}

// Each offscreen renderer draws on a thread of its own: frames asked of two in turn, each
// mid-way through the other's, land in their own frame and read back complete.
TEST_F(SceneRenderTest, TwoRenderersInTurnEachDrawTheirOwnFrame) {
    MakeRenderer(100, 50);
    auto other = Render::Renderer::CreateOffscreen(40, 20);
    ASSERT_NE(other, nullptr);
    auto cam = CameraAt({0, 0, -10}, Color::red());
    StepFrames(1);
    renderer_->DrawFrame();
    cam->backgroundColor = Color::green();
    other->DrawFrame();
    cam->backgroundColor = Color::blue();
    renderer_->DrawFrame();
    const auto small = other->ReadPixels();
    const auto large = renderer_->ReadPixels();
    ASSERT_EQ(small.width, 40);
    ASSERT_EQ(large.width, 100);
    EXPECT_TRUE(Near(small, 20, 10, 0x00FF00)) << std::hex << Rgb(small, 20, 10);
    EXPECT_TRUE(Near(large, 50, 25, 0x0000FF)) << std::hex << Rgb(large, 50, 25);
    // Gone, the other renderer leaves this one drawing as before.
    other.reset();
    cam->backgroundColor = Color::white();
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 50, 25, 0xFFFFFF)) << std::hex << Rgb(shot, 50, 25);
}

TEST_F(SceneRenderTest, CullingMaskHidesLayers) {
    MakeRenderer(50, 50);
    auto cam = CameraAt({0, 0, -10}, Color::black());
    cam->orthographic = true;
    auto m = Material::Create("Unlit/Color");
    m->SetColor("_Color", Color::green());
    auto cube = Shape("Cube", PrimitiveType::Cube, {0, 0, 0}, m);
    cube->SetLayer(5);
    cam->cullingMask = ~(1 << 5);
    EXPECT_TRUE(Near(Shoot(), 25, 25, 0x000000));
    cam->cullingMask = 1 << 5;
    EXPECT_TRUE(Near(Shoot(), 25, 25, 0x00FF00));
}

TEST_F(SceneRenderTest, SpritesDrawTintedInSortingOrder) {
    MakeRenderer(100, 100);
    auto cam = CameraAt({0, 0, -10}, Color::black());
    cam->orthographic = true;
    cam->orthographicSize = 1;
    auto tex = Texture2D::Create(4, 4, true, "white");
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color::white());
    }
    // 100 pixels per unit: a 4-pixel sprite is 0.04 units; scale it to one unit.
    auto sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), "white", 4.0f);
    auto make = [&](const char* name, Color color, int order) {
        auto go = GameObject::Create(name);
        auto sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->color = color;
        sr->sortingOrder = order;
        return go;
    };
    make("Top", Color::red(), 2);
    make("Under", Color::blue(), 1)->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto shot = Shoot();
    // One unit is half the view's height: 50 pixels around the centre.
    EXPECT_TRUE(Near(shot, 50, 50, 0xFF0000));
    EXPECT_TRUE(Near(shot, 50, 18, 0x0000FF));
    EXPECT_TRUE(Near(shot, 50, 5, 0x000000));
}

TEST_F(SceneRenderTest, SlicedSpriteKeepsItsBorderAndFlipMirrors) {
    MakeRenderer(100, 100);
    auto cam = CameraAt({0, 0, -10}, Color::black());
    cam->orthographic = true;
    cam->orthographicSize = 2;
    // 8 x 8 pixels at 4 a unit: a 2-pixel (half-unit) red border, the left half of the middle blue.
    auto tex = Texture2D::Create(8, 8, true, "frame");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool border = x < 2 || y < 2 || x >= 6 || y >= 6;
            tex->SetPixel(x, y, border ? Color::red() : x < 4 ? Color::blue() : Color::green());
        }
    }
    auto sprite = Sprite::Create(tex, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), "frame", 4.0f, Vector4(2, 2, 2, 2));
    auto sr = GameObject::Create("Frame")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = Vector2(3, 3);
    auto shot = Shoot();
    // 25 pixels a unit: the 3-unit sprite spans 12.5..87.5, its border stays half a unit (12.5 pixels).
    EXPECT_TRUE(Near(shot, 18, 50, 0xFF0000, 8)) << std::hex << Rgb(shot, 18, 50);
    EXPECT_TRUE(Near(shot, 35, 50, 0x0000FF, 8)) << std::hex << Rgb(shot, 35, 50);
    EXPECT_TRUE(Near(shot, 65, 50, 0x00FF00, 8)) << std::hex << Rgb(shot, 65, 50);
    sr->flipX = true;
    shot = Shoot();
    EXPECT_TRUE(Near(shot, 35, 50, 0x00FF00, 8)) << std::hex << Rgb(shot, 35, 50);
    EXPECT_TRUE(Near(shot, 65, 50, 0x0000FF, 8)) << std::hex << Rgb(shot, 65, 50);
}

TEST_F(SceneRenderTest, WorldSpaceCanvasIsSeenThroughTheMainCamera) {
    MakeRenderer(100, 100);
    auto cam = CameraAt({0, 0, -10}, Color::black());
    cam->orthographic = true;
    cam->orthographicSize = 2;
    cam->gameObject()->SetTag("MainCamera");
    auto canvasGo = GameObject::CreateUI("World");
    auto canvas = canvasGo->AddComponent<UI::Canvas>();
    canvas->renderMode = UI::RenderMode::WorldSpace;
    auto rt = canvasGo->transform().As<RectTransform>();
    rt->SetSizeDelta({2, 2});
    rt->SetAnchoredPosition({0, 0});
    rt->SetPosition({0, 0, 0});
    auto image = GameObject::CreateUI("Panel", canvasGo->transform());
    auto irt = image->transform().As<RectTransform>();
    irt->SetAnchorMin({0, 0});
    irt->SetAnchorMax({1, 1});
    irt->SetSizeDelta({0, 0});
    image->AddComponent<UI::Image>()->SetColor(Color::green());
    auto shot = Shoot();
    // Two units wide at 25 pixels a unit, around the centre.
    EXPECT_TRUE(Near(shot, 50, 50, 0x00FF00));
    EXPECT_TRUE(Near(shot, 30, 30, 0x00FF00));
    EXPECT_TRUE(Near(shot, 20, 50, 0x000000));
    EXPECT_TRUE(Near(shot, 50, 80, 0x000000));
}

TEST_F(SceneRenderTest, LitCubeAndSphereMatchStoredPicture) {
    MakeRenderer(240, 160);
    auto cam = CameraAt({0, 1.2f, -3.6f}, Color(0.2f, 0.25f, 0.3f, 1));
    cam->transform()->SetEulerAngles({18, 0, 0});
    auto orange = Material::Create("Standard");
    orange->SetColor("_Color", Color(1.0f, 0.55f, 0.1f, 1));
    auto cube = Shape("Cube", PrimitiveType::Cube, {-0.9f, 0, 0}, orange);
    cube->transform()->SetEulerAngles({20, 35, 0});
    auto teal = Material::Create("Standard");
    teal->SetColor("_Color", Color(0.2f, 0.8f, 0.75f, 1));
    Shape("Sphere", PrimitiveType::Sphere, {0.9f, 0, 0}, teal);
    // Light from the upper right, in front.
    Sun({50, -30, 0});
    auto shot = Shoot();
    Vector3 c = cam->WorldToScreenPoint({0.9f, 0, 0});
    const int x = static_cast<int>(c.x), row = shot.height - 1 - static_cast<int>(c.y);
    auto green = [&](int px, int py) { return (Rgb(shot, px, py) >> 8) & 0xFF; };
    EXPECT_GT(green(x + 8, row - 8), green(x - 8, row + 8));
    EXPECT_GT(green(x + 8, row), green(x - 8, row));
    ExpectMatchesGolden(shot, "lit_cube_sphere");
}

}  // namespace
}  // namespace engine::testing
