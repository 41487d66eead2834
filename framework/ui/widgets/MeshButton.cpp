/*
 * Tests a hit by bringing the screen point into the image's local space and asking whether the
 * mask polygon holds it.
 */
#include "framework/ui/widgets/MeshButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/widgets/ImageUtil.h"
#include "framework/ui/widgets/MeshShape.h"

namespace GameFrame {

engine::Ref<engine::UI::Image> MeshButton::image() const {
    if (!image_) image_ = GetComponent<engine::UI::Image>();
    return image_;
}

bool MeshButton::IsRaycastLocationValid(const engine::Vector2& screenPoint) const {
    auto img = image();
    // A mask without vertices must be caught here: Contains finds nothing inside an empty list, so
    // the button would refuse every hit.
    if (!img || !img->activeSprite() || !mask || mask->vertices.empty()) return true;
    auto rect = img->rectTransform();
    engine::Vector2 local(0, 0);
    if (!rect || !engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) {
        local = engine::Vector2(0, 0);
    }
    return ImageUtil::Contains(local, MeshShape::PointsIn(*mask, *transform()));
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::MeshButton)
