/*
 * Animates window content with tweens through a single shared instance. TagEffect starts
 * TagRoutine as a coroutine, and the isShow flag lets one slide-in run at a time, whichever node
 * it is for.
 */
#include "games/gearloft/core/effect/UIEffect.h"

#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/kernel/core/UpdateManager.h"
#include "games/gearloft/core/hint/HintPointMono.h"

namespace Proj_Gearloft {

UIEffect& UIEffect::I() {
    static UIEffect instance;
    return instance;
}

void UIEffect::TagEffect(engine::Ref<engine::Transform> node) {
    if (!node) return;
    GameFrame::UpdateManager::Instance()->StartCoroutine(TagRoutine(std::move(node)));
}

// The node is taken by value so that the coroutine keeps its own reference across the wait. A call
// made while isShow is set is dropped, not queued.
engine::Routine UIEffect::TagRoutine(engine::Ref<engine::Transform> node) {
    if (isShow || !node) co_return;
    isShow = true;
    const engine::Vector3 home = node->localPosition();
    // A node at y = 20 starts from y = -80 and slides back to 20.
    node->SetLocalPosition(home - engine::Vector3::up() * 100.0f);
    std::vector<std::pair<engine::Ref<engine::UI::Graphic>, engine::Color>> graphics;
    for (const auto& graphic : node->gameObject()->GetComponentsInChildren<engine::UI::Graphic>()) {
        auto parent = graphic->transform()->parent();
        // Hint badges keep their own look.
        if (parent && parent->gameObject()->GetComponent<TipsBubble::HintPointMono>()) continue;
        // The colour is saved before its alpha is zeroed, so the fade ends at the original alpha,
        // even a partial one.
        graphics.emplace_back(graphic, graphic->color());
        engine::Color clear = graphic->color();
        clear.a = 0;
        graphic->SetColor(clear);
    }
    engine::Tween::LocalMove(node, home, time);
    for (const auto& [graphic, colour] : graphics) engine::Tween::ColorTo(graphic, colour, time);
    // Waits as long as the tweens last, so the next slide-in does not record a half-moved position
    // or half-faded colours as the final ones.
    co_await engine::WaitForSeconds{time};
    isShow = false;
}

void UIEffect::WindowMove(const engine::Ref<engine::GameObject>& target) {
    if (target) engine::Tween::Scale(target->transform(), 0.0f, 0.5f);
}

}  // namespace Proj_Gearloft
