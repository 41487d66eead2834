/*
 * Looks up the image data of the current key and hands its two strings to UIExtension::SetSprite.
 * A key set before the image is known is just stored, and Start applies it later.
 */
#include "framework/ui/widgets/MLangImage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "framework/ui/widgets/UILangSource.h"

namespace GameFrame {

void MLangImage::Start() {
    // The image must be found first, because ApplyImageData gives up without it.
    target_ = GetComponent<engine::UI::Image>();
    ApplyImageData();
}

void MLangImage::SetKey(std::string key) {
    if (key == key_) return;
    key_ = std::move(key);
    auto pair = UILangSource::GetImageData(key_);
    if (target_ && pair.size() == 2) UIExtension::SetSprite(target_, pair[0], pair[1], autoSetSize);
}

void MLangImage::Refresh() {
    auto pair = UILangSource::GetImageData(key_);
    // The size checks let a short or empty result be logged as empty strings instead of being read
    // past its end.
    const std::string sprite = pair.size() > 0 ? pair[0] : std::string();
    const std::string atlas = pair.size() > 1 ? pair[1] : std::string();
    CLog::LogFrameByColor(engine::Color::red(), "str0:" + sprite + " str1:" + atlas);
    ApplyImageData();
}

engine::Ref<engine::UI::Image> MLangImage::Target() {
    if (!target_) target_ = GetComponent<engine::UI::Image>();
    return target_;
}

void MLangImage::ApplyImageData() {
    auto pair = UILangSource::GetImageData(key_);
    if (!target_ || pair.size() != 2 || pair[1].empty()) return;
    UIExtension::SetSprite(target_, pair[0], pair[1], autoSetSize);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MLangImage)
