#include "games/pemto/logic/Text3D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace Proj_pemto {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* kCanvasName = "Text3DCanvas";
constexpr float kCanvasUnits = 100.0f;  // canvas units per line at the reference size
constexpr float kCanvasMinWidth = 4 * kCanvasUnits;
constexpr float kCanvasMargin = 0.2f * kCanvasUnits;  // room either side of a caption that widens the canvas
// |dot| of two rotations 0.25 degrees apart: cos(0.125 degrees).
constexpr float kFacingDot = 0.99999762f;
}  // namespace

engine::Ref<engine::UI::Text> Text3D::Label() {
    // A copied object brings its canvas along: find it before making one.
    auto canvasT = transform()->Find(kCanvasName);
    if (!canvasT) {
        auto canvasGo = engine::GameObject::CreateUI(kCanvasName, transform());
        auto canvas = canvasGo->AddComponent<engine::UI::Canvas>();
        canvas->renderMode = engine::UI::RenderMode::WorldSpace;
        auto rt = canvasGo->transform().As<engine::RectTransform>();
        rt->SetSizeDelta(Vector2(kCanvasMinWidth, kCanvasUnits));
        rt->SetLocalPosition(Vector3::zero());
        auto labelGo = engine::GameObject::CreateUI("Label", canvasGo->transform());
        auto lrt = labelGo->transform().As<engine::RectTransform>();
        lrt->SetAnchorMin(Vector2(0, 0));
        lrt->SetAnchorMax(Vector2(1, 1));
        lrt->SetSizeDelta(Vector2(0, 0));
        auto label = labelGo->AddComponent<engine::UI::Text>();
        label->alignment = engine::UI::TextAnchor::MiddleCenter;
        canvasT = canvasGo->transform();
    }
    float s = kWorldPerHundred / kCanvasUnits * static_cast<float>(fontSize_) / 100.0f;
    canvasT->SetLocalScale(Vector3(s, s, s));
    auto labelT = canvasT->Find("Label");
    auto label = labelT ? labelT->gameObject()->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
    if (label) {
        label->fontSize = static_cast<int>(kCanvasUnits * 0.8f);
        label->SetColor(color_);
        if (label->text() != text_) label->SetText(text_);
        // The line is never wrapped nor cut: the canvas widens to a caption longer than it.
        label->horizontalOverflow = engine::UI::Text::HorizontalWrapMode::Overflow;
        const float width = std::max(kCanvasMinWidth, std::ceil(label->preferredWidth()) + kCanvasMargin);
        auto rt = canvasT.As<engine::RectTransform>();
        if (rt && rt->sizeDelta().x != width) rt->SetSizeDelta(Vector2(width, kCanvasUnits));
    }
    return label;
}

void Text3D::SetText(std::string value) {
    text_ = std::move(value);
    Label();
}

void Text3D::SetFontSize(int size) {
    fontSize_ = size;
    Label();
}

void Text3D::SetColor(const engine::Color& value) {
    color_ = value;
    Label();
}

namespace {
// The main camera's transform, looked up once a frame for all the labels (there is one on every
// ball); none without a main camera.
const engine::Transform* MainCameraTransform() {
    static int frame = -1;
    static std::weak_ptr<const engine::Object> held;  // not owned: the scene keeps its camera
    static const engine::Camera* camera = nullptr;
    const int now = engine::Time::frameCount();
    if (now != frame || held.expired() || !camera->IsAlive() || !camera->isActiveAndEnabled()) {
        auto found = engine::Camera::main();
        camera = found ? found.get() : nullptr;
        held = camera ? camera->weak_from_this() : std::weak_ptr<const engine::Object>();
        frame = now;
    }
    return camera ? camera->gameObjectRaw()->transformRaw() : nullptr;
}
}  // namespace

void Text3D::LateUpdate() {
    const engine::Transform* camT = MainCameraTransform();
    if (!camT) return;
    // The object's transform is its first component (read raw: this runs for every label each frame).
    const engine::Component* own = gameObject_->components().front().get();
    if (!canvas_ || canvas_->parentRaw() != own) canvas_ = transform()->Find(kCanvasName);
    if (!canvas_) return;
    // The canvas takes the camera's world rotation, turned only when it is off by more than a
    // fraction of a degree: a label on a ball that merely trembles leaves the transforms (and
    // so the canvas and the world's poses) unchanged.
    const engine::Transform* parent = canvas_->parentRaw();
    const engine::Quaternion facing = camT->rotation();
    const engine::Quaternion parentWorld = parent ? parent->rotation() : engine::Quaternion::identity();
    const engine::Quaternion now = parentWorld * canvas_->localRotation();
    if (std::fabs(engine::Quaternion::Dot(now, facing)) >= kFacingDot) return;
    canvas_->SetLocalRotation(parent ? engine::Quaternion::Inverse(parentWorld) * facing : facing);
}

}  // namespace Proj_pemto
