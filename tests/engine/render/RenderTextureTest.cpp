// Cameras that draw into render textures, shown in the UI by raw images: the
// picture lands upright in the image's rectangle at the texture's own aspect,
// the texture keeps its content while its camera is off, and a destroyed one
// gives its framebuffer back and draws nothing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

constexpr int kPreviewLayer = 8;
constexpr uint32_t kGrey = 0x808080;   // the screen camera's background
constexpr uint32_t kBlue = 0x0000FF;   // the preview camera's background
constexpr uint32_t kGreen = 0x00FF00;  // the previewed cube

Ref<GameObject> Cube(const char* name, const Vector3& position, const Color& color, int layer) {
    auto go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto material = Material::Create("Unlit/Color");
    material->SetColor("_Color", color);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

Ref<Camera> CameraAt(const char* name, const Vector3& position, const Color& background, int cullingMask) {
    auto go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = background;
    cam->cullingMask = cullingMask;
    cam->orthographic = true;
    cam->orthographicSize = 1;
    return cam;
}

Ref<UI::RawImage> RawImageAt(const Ref<GameObject>& canvas, const char* name, const Vector2& center, const Vector2& size,
                             const Ref<RenderTexture>& texture) {
    auto go = ui::CreateImage(name, canvas, center, size);
    Object::DestroyImmediate(go->GetComponent<UI::Image>());
    auto raw = go->AddComponent<UI::RawImage>();
    raw->renderTexture = texture;
    return raw;
}

int CountOf(const Render::PixelImage& shot, uint32_t rgb) {
    int n = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) n += Near(shot, x, y, rgb, 8);
    }
    return n;
}

// A 240 x 160 screen (an aspect the preview must not take) with a grey screen
// camera that sees nothing, and a 128 x 128 preview shown 1:1 by a raw image
// covering x 16..144 and y 16..144 from the top. The preview camera sees two
// units top to bottom (64 texels a unit) and only its own layer: the green cube
// in the upper half, never the red one on the default layer in the lower half.
class RenderTextureTest : public RenderTest {
protected:
    void Build() {
        MakeRenderer(240, 160);
        CameraAt("Screen", {100, 0, -10}, Color(0.5f, 0.5f, 0.5f, 1), ~(1 << kPreviewLayer));
        texture = RenderTexture::Create(128, 128, 24);
        texture->SetName("Preview");
        preview = CameraAt("PreviewCamera", {0, 0, -10}, Color::blue(), 1 << kPreviewLayer);
        preview->targetTexture = texture;
        cube = Cube("Shown", {0, 0.5f, 0}, Color::green(), kPreviewLayer);
        Cube("Culled", {0, -0.5f, 0}, Color::red(), 0);
        canvas = ui::CreateCanvas("Canvas");
        raw = RawImageAt(canvas, "PreviewImage", {80, 80}, {128, 128}, texture);
    }

    Ref<RenderTexture> texture;
    Ref<Camera> preview;
    Ref<GameObject> cube;
    Ref<GameObject> canvas;
    Ref<UI::RawImage> raw;
};

TEST_F(RenderTextureTest, PreviewCameraDrawsIntoTheRawImageOnly) {
    Build();
    if (!renderer_) return;
    auto shot = Shoot();
    // The cube spans texels 48..80 across and 80..112 up: on screen x 64..96, y 32..64 from the top.
    EXPECT_TRUE(Near(shot, 80, 48, kGreen)) << std::hex << Rgb(shot, 80, 48);
    // Upright: the lower half of the image shows the background, not the culled red cube.
    EXPECT_TRUE(Near(shot, 80, 96, kBlue)) << std::hex << Rgb(shot, 80, 96);
    EXPECT_TRUE(Near(shot, 20, 20, kBlue));
    EXPECT_TRUE(Near(shot, 140, 140, kBlue));
    EXPECT_TRUE(Near(shot, 200, 80, kGrey)) << std::hex << Rgb(shot, 200, 80);
    EXPECT_TRUE(Near(shot, 8, 150, kGrey));
    EXPECT_EQ(CountOf(shot, 0xFF0000), 0);
    // Square in the square texture (the screen's 3:2 would widen it), and nowhere outside the image.
    int across = 0, up = 0, outside = 0;
    for (int x = 0; x < shot.width; ++x) across += Near(shot, x, 48, kGreen, 8);
    for (int y = 0; y < shot.height; ++y) up += Near(shot, 80, y, kGreen, 8);
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const bool inside = x >= 16 && x < 144 && y >= 16 && y < 144;
            if (!inside) outside += Near(shot, x, y, kGreen, 60);
        }
    }
    EXPECT_NEAR(across, 32, 2);
    EXPECT_NEAR(up, 32, 2);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(renderer_->renderTargetCount(), 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

// Four samples a pixel: the same picture, with the edges of a turned cube blended into the
// background (one sample a pixel gives only the two colours).
TEST_F(RenderTextureTest, MultisampledTextureSmoothsEdges) {
    Build();
    if (!renderer_) return;
    cube->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    auto blended = [&] {
        auto shot = Shoot();
        int mixed = 0;
        for (int y = 16; y < 144; ++y) {
            for (int x = 16; x < 144; ++x) {
                const uint32_t c = Rgb(shot, x, y);
                const int g = (c >> 8) & 0xFF, b = c & 0xFF;
                mixed += g > 40 && g < 215 && b > 40 && b < 215 ? 1 : 0;
            }
        }
        EXPECT_TRUE(Near(shot, 80, 48, kGreen)) << std::hex << Rgb(shot, 80, 48);
        EXPECT_TRUE(Near(shot, 20, 20, kBlue));
        return mixed;
    };
    EXPECT_EQ(blended(), 0) << "one sample a pixel";
    texture->SetAntiAliasing(4);
    EXPECT_GT(blended(), 10) << "four samples a pixel";
    EXPECT_EQ(renderer_->renderTargetCount(), 1);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(RenderTextureTest, TextureKeepsItsLastPictureWhileItsCameraIsOffAndFollowsItsSize) {
    Build();
    if (!renderer_) return;
    // A texture no camera has drawn into shows its clear state: transparent, the screen through it.
    auto fresh = RenderTexture::Create(32, 32, 0);
    RawImageAt(canvas, "Fresh", {200, 40}, {40, 40}, fresh);
    Shoot();
    preview->SetEnabled(false);
    cube->transform()->SetPosition({0, -0.5f, 0});
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 80, 48, kGreen)) << std::hex << Rgb(shot, 80, 48);
    EXPECT_TRUE(Near(shot, 80, 96, kBlue));
    EXPECT_TRUE(Near(shot, 200, 120, kGrey)) << std::hex << Rgb(shot, 200, 120);
    EXPECT_EQ(renderer_->renderTargetCount(), 2);
    // On again at half the size: drawn anew (the cube moved down), stretched over the same rectangle.
    preview->SetEnabled(true);
    texture->SetWidth(64);
    texture->SetHeight(64);
    shot = Shoot();
    EXPECT_TRUE(Near(shot, 80, 48, kBlue)) << std::hex << Rgb(shot, 80, 48);
    EXPECT_TRUE(Near(shot, 80, 112, kGreen)) << std::hex << Rgb(shot, 80, 112);
    EXPECT_EQ(renderer_->renderTargetCount(), 2);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(RenderTextureTest, DestroyedTextureDrawsNothingAndGivesItsFramebufferBack) {
    Build();
    if (!renderer_) return;
    Shoot();
    Object::DestroyImmediate(texture);
    Shoot();
    auto shot = Shoot();
    EXPECT_TRUE(Near(shot, 80, 48, kGrey)) << std::hex << Rgb(shot, 80, 48);
    EXPECT_EQ(CountOf(shot, kGreen), 0);
    EXPECT_EQ(CountOf(shot, kBlue), 0);
    EXPECT_EQ(renderer_->renderTargetCount(), 0);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Preview"));
}

}  // namespace
}  // namespace engine::testing
