#pragma once
// Sprite: a rectangle of a texture with a pivot and nine-slice borders, as
// data. The asset pipeline makes them; tests can make them directly.
//
//   auto s = Sprite::Create(tex, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), "icon_gold");
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Texture2D.h"

namespace engine {

class Sprite : public Object {
public:
    Sprite() = default;
    // `rect` in texture pixels; `pivot` normalised within it; `border` left, bottom, right, top in pixels.
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                              std::string name = {}, float pixelsPerUnit = 100.0f, const Vector4& border = {});

    Ref<Texture2D> texture() const { return texture_; }
    Rect rect() const { return rect_; }
    // Normalised pivot (0..1 within rect).
    Vector2 pivot() const { return pivot_; }
    Vector4 border() const { return border_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Texture coordinates of the rect (0..1), for raw drawing.
    Rect textureRect() const;
    // Texture coordinates (left, bottom, right, top) of the part inside the nine-slice border.
    Vector4 innerUV() const;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
