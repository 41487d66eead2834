#pragma once
// AtlasSprites: where a view's picture names a sprite of an atlas that is not loaded
// ({"atlas": "Buttons", "name": "icon_play"}), the engine asks for the atlas by its tag and
// hands the sprite over once the answer comes (at once or frames later). The asset layer
// installs the requester (the sprite-atlas manager, whose handlers load atlases); without one
// every request answers empty at once.
//
//   AtlasSprites::Request("Buttons", "icon_play", [image](Ref<Sprite> s) { if (image && s) image->SetSprite(s); });
//   AtlasSprites::Show(image, "Buttons", "icon_play");
#include <functional>
#include <string>

#include "engine/ui/Sprite.h"

namespace engine::UI {

class Image;

class AtlasSprites {
public:
    AtlasSprites() = delete;

    using Done = std::function<void(Ref<Sprite>)>;
    using Requester = std::function<void(const std::string& atlas, const std::string& sprite, Done done)>;

    static void SetRequester(Requester requester);
    static bool HasRequester();
    // `done` gets the sprite, or empty when nobody answers with an atlas that has it.
    static void Request(const std::string& atlas, const std::string& sprite, Done done);
    // The image takes the sprite when the answer comes; a missing one is logged and noted as an
    // unresolved picture. An image of a template (never shown) defers the request to each of
    // its live copies (AtlasSpriteRequest).
    static void Show(const Ref<Image>& image, const std::string& atlas, const std::string& sprite);
    static void ResetForTests();
};

}  // namespace engine::UI
