/*
 * Plays the standard scale and fade animations on a view. ObjectAnim sets the starting state,
 * starts the tweens and then waits for the same duration, so an awaiting caller resumes about when
 * they end.
 */
#include "framework/ui/UIUtils.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

engine::Routine UIUtils::ObjectAnim(engine::Ref<engine::GameObject> target, EUIAnim anim, float seconds) {
    // With nothing to animate the routine ends at once, without the wait.
    if (anim == EUIAnim::None || !target) co_return;
    engine::Ref<engine::Transform> node = target->transform();
    switch (anim) {
        case EUIAnim::ScaleIn: {
            // The current scale is read before it is zeroed, because it is the value the tween
            // returns to.
            engine::Vector3 scale = node->localScale();
            node->SetLocalScale(engine::Vector3(0, 0, 0));
            engine::Tween::Scale(node, scale, seconds).SetEase(engine::Ease::OutBack);
            break;
        }
        case EUIAnim::ScaleOut:
            engine::Tween::Scale(node, 0.0f, seconds).SetEase(engine::Ease::InBack);
            break;
        case EUIAnim::FadeIn:
        case EUIAnim::FadeOut: {
            const bool in = anim == EUIAnim::FadeIn;
            // A CanvasGroup fades the view as a whole, so the separate graphics are left alone.
            if (auto group = target->GetComponent<engine::UI::CanvasGroup>()) {
                CLog::LogFrame("使用CanvasGroup做界面渐变:" + target->name());
                group->SetAlpha(in ? 0.0f : 1.0f);
                engine::Tween::Fade(group, in ? 1.0f : 0.0f, seconds);
                break;
            }
            auto graphics = target->GetComponentsInChildren<engine::UI::Graphic>();
            for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
                engine::Ref<engine::UI::Graphic> graphic = *it;
                if (!graphic || !graphic->enabled()) continue;
                if (in) {
                    engine::Color color = graphic->color();
                    // Each graphic returns to its own alpha: one at 0.6 starts at 0 and ends at
                    // 0.6, not 1.
                    float alpha = color.a;
                    color.a = 0;
                    graphic->SetColor(color);
                    engine::Tween::Fade(graphic, alpha, seconds);
                } else {
                    engine::Tween::Fade(graphic, 0.0f, seconds);
                }
            }
            break;
        }
        default:
            co_return;
    }
    co_await engine::WaitForSeconds{seconds};
}

}  // namespace GameFrame
