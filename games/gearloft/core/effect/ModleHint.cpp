/*
 * Attaches the hint in Start and removes it in OnDestroy with the same element and id; a cloned
 * model first has its element reference remapped.
 */
#include "games/gearloft/core/effect/ModleHint.h"

#include "games/gearloft/core/hint/HintPointExtend.h"

namespace Proj_Gearloft {

void ModleHint::Start() {
    if (Canvas) HintPointExtend::AttachHintEvent(Canvas, HintId);
}

void ModleHint::RemapReferences(const engine::CloneMap& map) { Canvas = map.Remap(Canvas); }

void ModleHint::OnDestroy() {
    if (Canvas) HintPointExtend::RemoveHintEvent(Canvas, HintId);
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::ModleHint)
