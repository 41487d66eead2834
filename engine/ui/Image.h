#pragma once
// Image: a graphic that shows a sprite, whole (Simple), nine-sliced, tiled or
// partly filled (Filled: a bar or a clock sweep driven by fillAmount).
//
//   image->sprite = atlas->GetSprite("icon_gold");
//   image->type = Image::Type::Filled;
//   image->fillMethod = Image::FillMethod::Radial360;
//   image->SetFillAmount(0.25f);
#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Sprite.h"

namespace engine::UI {

class Image : public Graphic, public ICanvasRaycastFilter {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    REFLECT_NESTED_ENUM(Type, "engine.UI.Image.Type", Simple, Sliced, Tiled, Filled)
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    REFLECT_NESTED_ENUM(FillMethod, "engine.UI.Image.FillMethod", Horizontal, Vertical, Radial90, Radial180,
                        Radial360)
    // fillOrigin takes the value of the enum that matches fillMethod, as an int.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    Image() = default;
    Image(const Image&) = default;

    Ref<Sprite> sprite() const { return sprite_; }
    void SetSprite(const Ref<Sprite>& value);
    // Shown while a sprite swap is in progress, by controls that use it.
    Ref<Sprite> overrideSprite;

    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

    // Sizes the rect transform to the sprite's pixel size; nothing without a sprite.
    void SetNativeSize();

    // Presses where the sprite's alpha is below this miss (0: the whole rect hits).
    // Needs a readable texture; an unreadable one logs an error and hits.
    float alphaHitTestMinimumThreshold = 0.0f;
    bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

    // The sprite shown: overrideSprite when set, else sprite().
    Ref<Sprite> activeSprite() const { return overrideSprite ? overrideSprite : sprite_; }
    // Whether a point given in normalised rect coordinates (0..1) lies in the filled part.
    bool IsInFilledPart(const Vector2& normalized) const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    REFLECT(Image, "engine.UI.Image", Graphic, FIELD(type), FIELD(preserveAspect), FIELD(fillCenter),
            FIELD(fillMethod), FIELD(fillOrigin), FIELD(fillClockwise), FIELD(alphaHitTestMinimumThreshold))

protected:
    void OnPopulateMesh(VertexHelper& vh) const override;

private:
    void PopulateSimple(VertexHelper& vh, const Rect& r) const;
    void PopulateSliced(VertexHelper& vh, const Rect& r) const;
    void PopulateFilled(VertexHelper& vh, const Rect& r) const;

    Ref<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine::UI
