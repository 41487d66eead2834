/*
 * On waking, passes the stored names to AtlasSprites::Show for the Image on the same object, if
 * there is one.
 */
#include "engine/ui/AtlasSpriteRequest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AtlasSprites.h"
#include "engine/ui/Image.h"

namespace engine::UI {

void AtlasSpriteRequest::Awake() {
    if (auto image = gameObject()->GetComponent<Image>()) AtlasSprites::Show(image, atlas, sprite);
}

}  // namespace engine::UI

REFLECT_DEFINE(::engine::UI::AtlasSpriteRequest)
