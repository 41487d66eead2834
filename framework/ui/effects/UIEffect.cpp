/*
 * Hands disposal straight to the base effect and adds nothing.
 */
#include "framework/ui/effects/UIEffect.h"

namespace GameFrame {

void UIEffect::Dispose() {
    BaseEffect::Dispose();
}

}  // namespace GameFrame
