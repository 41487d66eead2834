#pragma once
// RawImage: a graphic that shows a whole texture through a UV rectangle.
//
//   raw->texture = Texture2D::Create(256, 256);
//   raw->uvRect = Rect(0.25f, 0, 0.5f, 1);   // the middle half
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture2D.h"

namespace engine::UI {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    Ref<Texture2D> texture;
    Rect uvRect = Rect(0, 0, 1, 1);

    // Sizes the rect transform to the texture's pixel size times the UV rect.
    void SetNativeSize();

    REFLECT(RawImage, "engine.UI.RawImage", Graphic)

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace engine::UI
