/*
 * Holds a texture with its sprites and finds a sprite by a linear search over their names.
 */
#include "engine/assets/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites)
    : Object(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}

Ref<SpriteAtlas> SpriteAtlas::Create(std::string name, Ref<Texture2D> texture, std::vector<Ref<Sprite>> sprites) {
    return Ref<SpriteAtlas>(std::make_shared<SpriteAtlas>(std::move(name), std::move(texture), std::move(sprites)));
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : sprites_) {
        // Empty references are skipped before the name is read. With duplicate names, the earlier
        // sprite hides the later.
        if (!s.IsNull() && s->name() == name) return s;
    }
    return {};
}

}  // namespace engine
