#pragma once
// RawImage: a graphic that shows a whole texture through a UV rectangle:
// a picture (texture) or what a camera drew into a render texture
// (renderTexture, shown instead of the picture while one is held).
//
//   raw->texture = Texture2D::Create(256, 256);
//   raw->uvRect = Rect(0.25f, 0, 0.5f, 1);   // the middle half
//   raw->renderTexture = previewCamera->targetTexture;
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture2D.h"

namespace engine {
class RenderTexture;
}

namespace engine::UI {

class RawImage : public Graphic {
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    Ref<Texture2D> texture;
    // Held (even once destroyed, when it draws nothing) it wins over `texture`.
    Ref<RenderTexture> renderTexture;
    Rect uvRect = Rect(0, 0, 1, 1);

    // Whether a live texture of either kind is shown.
    bool HasTexture() const;

    // Sizes the rect transform to the shown texture's pixel size times the UV rect.
    void SetNativeSize();

    REFLECT(RawImage, "engine.UI.RawImage", Graphic)

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;
};

}  // namespace engine::UI
