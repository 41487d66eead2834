#pragma once
// AutoFringe: before its first frame, shrinks its panel away from the measured cut-out insets;
// panels started before any measurement stay as they are.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"
#include "framework/ui/widgets/FringeConfig.h"

namespace GameFrame {

class AutoFringe : public engine::Behaviour {
public:
    AutoFringe() = default;
    AutoFringe(const AutoFringe&) = default;

    void Start() override;

    // Measures the screen: an inset of 60 on the long edge for tall phones, else 0.
    static void GetPhoneScreenInfo();
    static void ResetForTests() { GlobalPhoneFringe.reset(); }

    static inline std::optional<FringeConfig> GlobalPhoneFringe;

    REFLECT(AutoFringe, "GameFrame.AutoFringe", void)
};

}  // namespace GameFrame
