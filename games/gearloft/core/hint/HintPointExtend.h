#pragma once
// HintPointExtend: how any window or scene object puts a hint point on one of its elements.
// The hint controller (a higher layer) installs the two targets when the game registers;
// before that both calls do nothing.
//
//   HintPointExtend::AttachHintEvent(btnTravel, 1);   // red dot of the element's node, hint id 1
//   HintPointExtend::RemoveHintEvent(btnTravel, 1);   // when the window is disposed
#include <cstdint>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/hook/Hook.h"

namespace Proj_Gearloft {

class HintPointExtend {
public:
    using Element = engine::Ref<engine::GameObject>;

    static void AttachHintEvent(const Element& thisButton, int32_t guid, const engine::Box& param = {});
    // Only while Gearloft is the running game; ignored otherwise.
    static void RemoveHintEvent(const Element& thisButton, int32_t guid);

    // Installed by HitPointControl::InstallHooks.
    static inline GameFrame::Hook<void(const Element&, int32_t, const engine::Box&)> attachTarget{
        "HintPointExtend::attachTarget", "Proj_Gearloft"};
    // Installed by HitPointControl::InstallHooks.
    static inline GameFrame::Hook<void(const Element&, int32_t)> removeTarget{"HintPointExtend::removeTarget",
                                                                              "Proj_Gearloft"};
};

}  // namespace Proj_Gearloft
