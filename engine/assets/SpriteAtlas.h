#pragma once
// SpriteAtlas: named sprites cut from one texture.
//
//   auto atlas = bundle->LoadAsset<SpriteAtlas>("Common");
//   Ref<Sprite> coin = atlas->GetSprite("coin");   // empty when the atlas has no such sprite
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace engine {

class SpriteAtlas : public Object {
public:
    SpriteAtlas(std::string name, Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites);
    static Ref<SpriteAtlas> Create(std::string name, Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites);

    Ref<Texture2D> texture() const { return texture_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The first sprite of that name, or empty.
    Ref<Sprite> GetSprite(std::string_view name) const;
    const std::vector<Ref<Sprite>>& GetSprites() const { return sprites_; }

private:
    Ref<Texture2D> texture_;
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
