#pragma once
// AspectRatioFitter: keeps its rect at a width-to-height ratio: by resizing the height from the
// width, the width from the height, or by fitting inside (or covering) the parent's rect. It
// applies on enable, when a field changes through its setters, and each frame while the rect
// or the parent's size differs from what it last made.
//
//   fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
//   fitter->SetAspectRatio(16.0f / 9.0f);
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class AspectRatioFitter : public Behaviour {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    REFLECT_NESTED_ENUM(AspectMode, "engine.UI.AspectRatioFitter.AspectMode", None, WidthControlsHeight,
                        HeightControlsWidth, FitInParent, EnvelopeParent)

    AspectRatioFitter() = default;
    AspectRatioFitter(const AspectRatioFitter&) = default;

    AspectMode aspectMode = AspectMode::None;
    // Width divided by height; kept above zero.
    float aspectRatio = 1.0f;

    void SetAspectMode(AspectMode mode);
    void SetAspectRatio(float ratio);
    // Applies the ratio to the rect now.
    void SetLayoutHorizontal() { Apply(); }
    void SetLayoutVertical() { Apply(); }

    REFLECT(AspectRatioFitter, "engine.UI.AspectRatioFitter", void, FIELD(aspectMode), FIELD(aspectRatio))

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    void Apply();
    Vector2 ParentSize() const;

    Vector2 lastSize_{-1, -1};
    Vector2 lastParent_{-1, -1};
};

}  // namespace engine::UI
