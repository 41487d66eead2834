#pragma once
// LayoutRebuilder: runs layout over a subtree now: sizes gathered children
// first, then groups and fitters placed parents first (a fitter before the
// group on the same object), horizontal before vertical.
//
//   LayoutRebuilder::ForceRebuildLayoutImmediate(content);
//   float h = content->rect().height;
#include "engine/core/RectTransform.h"

namespace engine::UI {

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& root);
    // Every active root canvas, when any layout controller is enabled.
    static void RebuildAll();
    // Fitters and groups register here; layout runs while any is enabled.
    static void AddController();
    static void RemoveController();
};

}  // namespace engine::UI
