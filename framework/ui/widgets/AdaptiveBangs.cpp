/*
 * Derives a notch height from the screen's aspect ratio, publishes it in AppSetting and, when
 * asked, insets one panel edge by it. AppSetting::IsPortrait picks both the ratio's direction and
 * the edge, so it has to be set before ApplyNotch runs.
 */
#include "framework/ui/widgets/AdaptiveBangs.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/AppSetting.h"

namespace GameFrame {

float AdaptiveBangs::GetAspectRatio() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float ratio = AppSetting::IsPortrait ? h / w : w / h;
    engine::Log::Info("宽高比：" + engine::cs::ToString(ratio));
    currScreenRote = ratio;
    return ratio;
}

void AdaptiveBangs::ApplyNotch(const engine::Ref<engine::GameObject>& go) {
    // Strictly above 2: in portrait 1000 x 2000 gives 0, while 1125 x 2436 (about 2.17) gives 85.
    const int notch = GetAspectRatio() > 2.0f ? 85 : 0;
    engine::Log::Info("刘海屏适配高度:" + std::to_string(notch));
    AppSetting::BangsPixel = static_cast<float>(notch);
    AppSetting::IsBangs = notch != 0;
    if (!IsNeedAdaptiveBangs || !go) return;
    auto rect = go->GetComponent<engine::RectTransform>();
    if (!rect) return;
    if (AppSetting::IsPortrait) {
        auto max = rect->offsetMax();
        // Relative to the current offset, so each call moves the edge further.
        rect->SetOffsetMax({max.x, max.y - static_cast<float>(notch)});
    } else {
        auto min = rect->offsetMin();
        rect->SetOffsetMin({min.x + static_cast<float>(notch), min.y});
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::AdaptiveBangs)
