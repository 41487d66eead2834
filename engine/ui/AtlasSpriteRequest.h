#pragma once
// AtlasSpriteRequest: an image whose view names its sprite by atlas and name, built into a
// template where nothing runs. The template's own image is never shown, so the request is left
// to this component: each live copy asks for the atlas when it wakes and takes the sprite then.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine::UI {

class AtlasSpriteRequest : public Behaviour {
public:
    std::string atlas;
    std::string sprite;

    REFLECT(AtlasSpriteRequest, "engine.UI.AtlasSpriteRequest", void, FIELD(atlas), FIELD(sprite))

protected:
    void Awake() override;
};

}  // namespace engine::UI
