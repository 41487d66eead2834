#pragma once
// AtlasLoader: while enabled, answers the engine's requests for sprite atlases that are not
// loaded by loading them from the bundles (AssetbundleModule::LoadSpriteAtlas).
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class AtlasLoader : public engine::Behaviour {
public:
    AtlasLoader() = default;
    AtlasLoader(const AtlasLoader&) : Behaviour() {}

    bool registered() const { return handlerId_ != 0; }

    REFLECT(AtlasLoader, "GameFrame.AtlasLoader", void)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<> Load(std::string tag, engine::SpriteAtlasManager::Callback callback);

    int handlerId_ = 0;
};

}  // namespace GameFrame
