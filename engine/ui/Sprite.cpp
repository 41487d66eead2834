/*
 * Builds sprites from pixel rectangles and converts those rectangles and their borders to texture
 * coordinates.
 */
#include "engine/ui/Sprite.h"

namespace engine {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot, std::string name,
                           float pixelsPerUnit, const Vector4& border) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = texture;
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->border_ = border;
    // Zero or a negative density falls back to 100, so the stored value is positive.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->SetName(std::move(name));
    return Ref<Sprite>(s);
}

Rect Sprite::textureRect() const {
    // Without a usable size the whole 0..1 range is returned, which also avoids dividing by zero.
    if (texture_.IsNull() || texture_->width() == 0 || texture_->height() == 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture_->width());
    float h = static_cast<float>(texture_->height());
    return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

Vector4 Sprite::innerUV() const {
    Rect uv = textureRect();
    if (rect_.width <= 0 || rect_.height <= 0) return Vector4(uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
    // Texture units per sprite pixel: a 64 pixel rect at x 0 in a 128 pixel texture spans 0 to
    // 0.5, so a 16 pixel border on both sides gives 0.125 and 0.375.
    float du = uv.width / rect_.width;
    float dv = uv.height / rect_.height;
    return Vector4(uv.xMin() + border_.x * du, uv.yMin() + border_.y * dv, uv.xMax() - border_.z * du,
                   uv.yMax() - border_.w * dv);
}

}  // namespace engine
