#include "games/pemto/logic/Text3D.h"

#include <cstring>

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
    // The object's transform is its first component (read raw: this runs for every label each frame).
    const engine::Component* own = gameObject_->components().front().get();
    if (!canvas_ || canvas_->parentRaw() != own) canvas_ = transform()->Find(kCanvasName);
    if (!canvas_) return;
    const auto camT = cam->transform();
    // World rotations follow from the local ones alone: with none of them changed since the last
    // frame, turning the label again would give what it already holds.
    size_t at = 0;
    bool same = true;
    const engine::Quaternion current = Trace(*canvas_, at, same);
    const engine::Quaternion facing = Trace(*camT, at, same);
    if (at != facedFrom_.size()) {
        facedFrom_.resize(at);
        same = false;
    }
    if (same) return;
    // Turned only when it no longer faces the camera: a still label leaves the transforms unchanged.
    if (!(current == facing)) {
        canvas_->SetRotation(facing);
        facedFrom_.front().local = canvas_->localRotation();
    }
}

namespace {
bool SameBits(const engine::Quaternion& a, const engine::Quaternion& b) {
    return std::memcmp(&a, &b, sizeof(engine::Quaternion)) == 0;
}
}  // namespace

engine::Quaternion Text3D::Trace(const engine::Transform& from, size_t& at, bool& same) {
    // Multiplied in the order Transform::rotation() uses, so the result is the same to the bit.
    engine::Quaternion q = from.localRotation();
    for (const engine::Transform* t = &from; t; t = t->parentRaw(), ++at) {
        const engine::Quaternion local = t->localRotation();
        if (t != &from) q = local * q;
        if (at == facedFrom_.size()) {
            facedFrom_.push_back({t, local});
            same = false;
        } else if (facedFrom_[at].transform != t || !SameBits(facedFrom_[at].local, local)) {
            facedFrom_[at] = {t, local};
            same = false;
        }
    }
    // An empty link ends the chain.
    if (at == facedFrom_.size()) {
        facedFrom_.push_back({});
        same = false;
    } else if (facedFrom_[at].transform) {
        facedFrom_[at] = {};
        same = false;
    }
    ++at;
    return q;
}

}  // namespace Proj_pemto
