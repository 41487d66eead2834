#pragma once
// MeshButton: lets pointer hits through only inside the MeshMask polygon (an image without a
// sprite, or a button without a mask, takes every hit of its rectangle).
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/Image.h"
#include "framework/ui/widgets/MeshMask.h"

namespace GameFrame {

class MeshButton : public engine::Behaviour, public engine::UI::ICanvasRaycastFilter {
public:
    MeshButton() = default;
    MeshButton(const MeshButton&) = default;

    engine::Ref<MeshMask> mask;

    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;
    engine::Ref<engine::UI::Image> image() const;

    void RemapReferences(const engine::CloneMap& map) override { mask = map.Remap(mask); }

    REFLECT(MeshButton, "GameFrame.MeshButton", void)

private:
    mutable engine::Ref<engine::UI::Image> image_;
};

}  // namespace GameFrame
