/*
 * Replaces a graphic's mesh with the shape of a mask. The base widget marks the graphic dirty and
 * does the building in Shape, while the two ModifyMesh overrides supply their own kind of image
 * and its texture range.
 */
#include "framework/ui/widgets/MeshImage.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "framework/ui/widgets/MeshShape.h"

namespace GameFrame {

void MeshShapeWidget::OnEnable() {
    if (auto g = GetComponent<engine::UI::Graphic>()) g->SetVerticesDirty();
}

// Asks for a rebuild on switching off too; Shape then returns early and leaves the mesh it is
// given as it was.
void MeshShapeWidget::OnDisable() {
    if (auto g = GetComponent<engine::UI::Graphic>()) g->SetVerticesDirty();
}

void MeshShapeWidget::Update() {
    auto t = transform();
    // Compares with the transform of the last rebuild request, so a resting object does not cause
    // a rebuild each frame.
    if (t->localPosition() == lastPos && t->localRotation() == lastRot && t->localScale() == lastScale) return;
    if (auto g = GetComponent<engine::UI::Graphic>()) g->SetVerticesDirty();
    lastPos = t->localPosition();
    lastRot = t->localRotation();
    lastScale = t->localScale();
}

void MeshShapeWidget::Shape(engine::UI::VertexHelper& vh, const engine::Ref<engine::UI::Graphic>& graphic,
                            const engine::Vector4& uv) {
    // This check has to precede Clear, or a disabled widget would wipe the graphic's own mesh.
    if (!isActiveAndEnabled()) return;
    vh.Clear();
    _uiVertices.clear();
    // Here the mesh is already cleared, so an enabled widget without a mask draws nothing.
    if (!mask || !graphic) return;
    auto rect = graphic->rectTransform();
    if (!rect) return;
    MeshShape::Build(vh, _uiVertices, *mask, *rect, isRebuildMeshMask, uv, engine::ToColor32(graphic->color()));
}

engine::Ref<engine::UI::Image> MeshImage::image() {
    if (!image_) image_ = GetComponent<engine::UI::Image>();
    return image_;
}

void MeshImage::ModifyMesh(engine::UI::VertexHelper& vh) {
    auto img = image();
    auto sprite = img ? img->activeSprite() : engine::Ref<engine::Sprite>();
    Shape(vh, img, sprite ? sprite->innerUV() : engine::Vector4());
}

engine::Ref<engine::UI::RawImage> MeshRawImage::image() {
    if (!image_) image_ = GetComponent<engine::UI::RawImage>();
    return image_;
}

void MeshRawImage::ModifyMesh(engine::UI::VertexHelper& vh) {
    auto raw = image();
    engine::Vector4 uv;
    if (raw && raw->HasTexture()) {
        const engine::Rect r = raw->uvRect;
        // Turns origin and size into two corners: x 0.25 with width 0.5 becomes the range 0.25 to
        // 0.75.
        uv = engine::Vector4(r.x, r.y, r.x + r.width, r.y + r.height);
    }
    Shape(vh, raw, uv);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MeshShapeWidget)
REFLECT_DEFINE(::GameFrame::MeshImage)
REFLECT_DEFINE(::GameFrame::MeshRawImage)
