#pragma once
// UIEffect: an effect placed in window space, under the UI effect root or a window node; it
// behaves as the world effect does.
#include "framework/ui/effects/BaseEffect.h"

namespace GameFrame {

class UIEffect : public BaseEffect {
public:
    using BaseEffect::BaseEffect;

    void Dispose() override;
};

}  // namespace GameFrame
