#include "games/pemto/logic/Text3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"

namespace Proj_pemto {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr const char* kCanvasName = "Text3DCanvas";
constexpr float kCanvasUnits = 100.0f;  // canvas units per line at the reference size
}  // namespace

engine::Ref<engine::UI::Text> Text3D::Label() {
    // A copied object brings its canvas along: find it before making one.
    auto canvasT = transform()->Find(kCanvasName);
    if (!canvasT) {
        auto canvasGo = engine::GameObject::CreateUI(kCanvasName, transform());
        auto canvas = canvasGo->AddComponent<engine::UI::Canvas>();
        canvas->renderMode = engine::UI::RenderMode::WorldSpace;
        auto rt = canvasGo->transform().As<engine::RectTransform>();
        rt->SetSizeDelta(Vector2(4 * kCanvasUnits, kCanvasUnits));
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

void Text3D::LateUpdate() {
    auto cam = engine::Camera::main();
    if (!cam) return;
    if (!canvas_ || canvas_->parentRaw() != transform().get()) canvas_ = transform()->Find(kCanvasName);
    if (!canvas_) return;
    // Turned only when it no longer faces the camera: a still label leaves the transforms unchanged.
    const engine::Quaternion facing = cam->transform()->rotation();
    if (!(canvas_->rotation() == facing)) canvas_->SetRotation(facing);
}

}  // namespace Proj_pemto
