#include "framework/ui/ModelClick.h"

#include "framework/kernel/core/Utils.h"

namespace GameFrame {

void ModelClick::MouseDown() {
    if (NeedCheck() && Utils::IsClickOnUI()) return;
    // A copy: an action may change the list.
    std::vector<engine::Action<>> actions = clickEvent;
    for (const auto& action : actions) {
        if (action) action();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ModelClick)
