#pragma once
// SpriteAtlasList: the sprite atlases a view picks its sprites from, set in the view's asset;
// windows read it from an outlet with Get<SpriteAtlasList>.
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class SpriteAtlasList : public engine::Component {
public:
    SpriteAtlasList() = default;
    SpriteAtlasList(const SpriteAtlasList&) = default;

    std::vector<engine::Ref<engine::SpriteAtlas>> AtlasList;

    REFLECT(SpriteAtlasList, "GameFrame.SpriteAtlasList", void)
};

}  // namespace GameFrame
