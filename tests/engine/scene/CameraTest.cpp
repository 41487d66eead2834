/*
 * Checks which camera counts as the main one, which aspect a camera uses, and how points and rays
 * convert between world, viewport and screen space. MakeCamera puts a camera on a fresh object and
 * leaves its lens at the defaults, so the expected numbers rest on a 60 degree field of view, an
 * orthographic half height of 5 and a near plane at 0.3. The projection tests set the screen
 * resolution first, because a camera with no target texture takes its aspect from the screen.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
protected:
    Ref<Camera> MakeCamera(const char* name, bool ortho, const Vector3& pos, const Vector3& euler) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        auto cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    auto a = MakeCamera("A", false, {}, {});
    auto b = MakeCamera("B", false, {}, {});
    EXPECT_FALSE(Camera::main());
    // B is tagged before A, yet A becomes main below, so the order of tagging does not decide the
    // choice.
    b->gameObject()->SetTag("MainCamera");
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main().get(), a.get());
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main().get(), b.get());
    // An inactive object takes its camera out of the list just as a disabled component does. With
    // A disabled and B inactive the count is 0.
    b->gameObject()->SetActive(false);
    EXPECT_FALSE(Camera::main());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
    a->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, AspectFollowsTheScreenOrTheTargetTexture) {
    Screen::SetResolution(1080, 1920);
    auto cam = MakeCamera("C", false, {}, {});
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    cam->targetTexture = RenderTexture::Create(512, 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_EQ(cam->pixelWidth(), 512);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    cam->ResetAspect();
    // The aspect includes the viewport rect: half of the texture's 512 pixels is 256, over a
    // height of 256, which gives 1.
    cam->rect = Rect(0, 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

// The z of the screen point is the depth from the camera itself, not from the near plane: a camera
// at z -10 sees a point at z 3 at depth 13.
struct ProjectionCase {
    const char* name;
    bool ortho;
    Vector3 position;
    Vector3 euler;
    Vector3 world;
    Vector3 screen;  // expected, screen 1000 x 500
};

TEST_F(CameraTest, WorldToScreenMatchesHandComputedValues) {
    Screen::SetResolution(1000, 500);
    // In the case looking down, world z becomes screen up. The half width is 5 * 2 = 10, so x 5
    // lands at 500 + 500 * 5 / 10 = 750, and z 2.5 at 250 + 250 * 2.5 / 5 = 375.
    const ProjectionCase cases[] = {
        {"centre ahead", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {500, 250, 10}},
        // fov 60: half height at depth 10 is 10 tan 30 = 5.7735; half width 11.547.
        {"top edge", false, {0, 0, -10}, {0, 0, 0}, {0, 5.7735f, 0}, {500, 500, 10}},
        {"right edge", false, {0, 0, -10}, {0, 0, 0}, {11.547f, 0, 0}, {1000, 250, 10}},
        {"ortho corner", true, {0, 0, -10}, {0, 0, 0}, {-10, -5, 3}, {0, 0, 13}},
        {"ortho looking down", true, {0, 20, 0}, {90, 0, 0}, {5, 0, 2.5f}, {750, 375, 20}},
        {"turned right", false, {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {500, 250, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cam = MakeCamera(c.name, c.ortho, c.position, c.euler);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);
        // And back: the screen point at that depth is the world point.
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-3f);
        Vector3 vp = cam->WorldToViewportPoint(c.world);
        ExpectNear(cam->ViewportToWorldPoint(vp), c.world, 1e-3f);
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ScreenPointToRayStartsOnTheNearPlane) {
    Screen::SetResolution(1000, 500);
    auto persp = MakeCamera("P", false, {0, 0, -10}, {0, 0, 0});
    Ray centre = persp->ScreenPointToRay({500, 250, 0});
    ExpectNear(centre.origin, {0, 0, -10 + 0.3f});
    ExpectNear(centre.direction, {0, 0, 1});
    // The ray through the top edge passes the world point at the top edge.
    Ray top = persp->ScreenPointToRay({500, 500, 0});
    // The ray starts 0.3 in front of the camera, so 9.7 of depth remains to the plane z 0.
    // Dividing by direction.z turns that depth into a distance along the slanted ray.
    Vector3 at = top.GetPoint((10.0f - 0.3f) / top.direction.z);
    ExpectNear(at, {0, 5.7735f, 0}, 1e-3f);

    auto ortho = MakeCamera("O", true, {0, 0, -10}, {0, 0, 0});
    // In an orthographic view the origin moves with the pixel while the direction stays the same.
    // The bottom right pixel starts at x 10, y -5.
    Ray r = ortho->ScreenPointToRay({1000, 0, 0});
    ExpectNear(r.origin, {10, -5, -9.7f});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraTest, ProjectionMatrixAgreesWithWorldToViewport) {
    Screen::SetResolution(800, 600);
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "ortho" : "perspective");
        auto cam = MakeCamera("M", ortho, {1, 2, -8}, {10, 20, 0});
        Vector3 world(0.5f, -1.0f, 3.0f);
        // The point must be divided by w in the perspective case, or it would not agree with the
        // viewport. Clip space then runs from -1 to 1, and halving and adding 0.5 maps it to 0 to
        // 1.
        Vector3 clip = (cam->projectionMatrix() * cam->worldToCameraMatrix()).MultiplyPoint(world);
        Vector3 vp = cam->WorldToViewportPoint(world);
        EXPECT_NEAR(clip.x * 0.5f + 0.5f, vp.x, 1e-4f);
        EXPECT_NEAR(clip.y * 0.5f + 0.5f, vp.y, 1e-4f);
        Object::DestroyImmediate(cam->gameObject());
    }
}

}  // namespace
}  // namespace engine
