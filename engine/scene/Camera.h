#pragma once
// Camera: a view of the scene, perspective or orthographic, as data: the
// drawing back end reads its matrices and settings, and game code turns
// screen points into rays and world points back into screen points.
//
//   auto cam = go->AddComponent<Camera>();
//   go->SetTag("MainCamera");
//   Ray ray = Camera::main()->ScreenPointToRay(Input::mousePosition());
//   Vector3 screen = Camera::main()->WorldToScreenPoint(target);   // z: depth in front
//
// Conventions: screen points are pixels with the origin at the bottom left of
// the screen (or of the target texture); viewport points are 0..1 over the
// camera's rect; the z of either is the distance in front of the camera along
// its forward axis, in world units. The camera looks along its transform's
// forward (+z); scale on its transform is ignored.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ray.h"
#include "engine/ui/RenderTexture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
REFLECT_ENUM(CameraClearFlags, "engine.CameraClearFlags", Skybox, SolidColor, Depth, Nothing)

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    bool orthographic = false;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    // Half the vertical size of the view in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth; a higher one draws over a lower one.
    float depth = 0.0f;
    // Bit per layer (1 << layer) of the objects this camera draws; -1 draws every layer.
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = Color(0.19f, 0.30f, 0.47f, 0.0f);
    // Normalised part of the screen (or target) the camera covers.
    Rect rect = Rect(0, 0, 1, 1);
    // Renders here instead of the screen when set.
    Ref<RenderTexture> targetTexture;

    // Width over height of the view: from the pixel size unless set explicitly.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { aspectSet_ = false; }

    // The covered part of the screen (or target texture), in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // The enabled camera tagged "MainCamera" that was enabled first; empty when none.
    static Ref<Camera> main();
    // Every enabled camera, in the order they were enabled.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount();

    // World to camera space: right-handed, the camera looks down -z (as OpenGL expects).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // Camera space to clip space, OpenGL conventions (depth -1..1).
    Matrix4x4 projectionMatrix() const;

    // A ray from the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    // z of the argument is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    // z of the result is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;

    REFLECT(Camera, "engine.Camera", void, FIELD(orthographic), FIELD(fieldOfView), FIELD(orthographicSize),
            FIELD(nearClipPlane), FIELD(farClipPlane), FIELD(depth), FIELD(cullingMask), FIELD(clearFlags))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Half width and half height of the view at `distance` in front of the camera.
    void HalfExtentsAt(float distance, float& halfWidth, float& halfHeight) const;

    float aspect_ = 1.0f;
    bool aspectSet_ = false;
};

}  // namespace engine
