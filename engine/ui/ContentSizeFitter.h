#pragma once
// ContentSizeFitter: sizes its own rect to its content's min or preferred
// size (as its layout group or graphic reports it), per axis.
//
//   fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    REFLECT_NESTED_ENUM(FitMode, "engine.UI.ContentSizeFitter.FitMode", Unconstrained, MinSize, PreferredSize)

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() { Fit(0); }
    void SetLayoutVertical() { Fit(1); }

    REFLECT(ContentSizeFitter, "engine.UI.ContentSizeFitter", void, FIELD(horizontalFit), FIELD(verticalFit))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
};

}  // namespace engine::UI
