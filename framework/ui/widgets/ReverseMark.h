#pragma once
// ReverseMark: an image drawn only outside the masks that enclose it, where an ordinary
// maskable image is drawn only inside them: its stencil variant compares not-equal.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"

namespace GameFrame {

class ReverseMark : public engine::UI::Image {
public:
    ReverseMark() = default;
    ReverseMark(const ReverseMark&) = default;

    engine::Ref<engine::Material> GetModifiedMaterial(const engine::Ref<engine::Material>& baseMaterial) override;

    REFLECT(ReverseMark, "GameFrame.ReverseMark", engine::UI::Image)
};

}  // namespace GameFrame
