/*
 * Answers the engine's requests for missing sprite atlases while the component is enabled.
 * OnEnable registers a handler that starts one Load per request, and OnDisable removes it by the
 * stored id. Load waits for the asset-bundle module and then hands the atlas to the engine's
 * callback.
 */
#include "framework/resources/assets/AtlasLoader.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetbundleModule.h"

namespace GameFrame {

void AtlasLoader::OnEnable() {
    // A nonzero id means a handler is registered; registering again would overwrite the id that
    // OnDisable needs to remove the first one.
    if (handlerId_ != 0) return;
    handlerId_ = engine::SpriteAtlasManager::AddAtlasRequested(
        [](const std::string& tag, engine::SpriteAtlasManager::Callback callback) {
            static_cast<void>(Load(tag, std::move(callback)));
        });
}

void AtlasLoader::OnDisable() {
    engine::SpriteAtlasManager::RemoveAtlasRequested(handlerId_);
    // Zero lets the next OnEnable register again.
    handlerId_ = 0;
}

// Tag and callback are taken by value because the coroutine can outlive the handler call. Being
// static, it touches no loader, so a load in flight does not depend on the component.
engine::Task<> AtlasLoader::Load(std::string tag, engine::SpriteAtlasManager::Callback callback) {
    auto module = GameFrameEntry::GetModule<AssetbundleModule>();
    if (!module) {
        callback({});
        co_return;
    }
    engine::Ref<engine::SpriteAtlas> atlas;
    try {
        atlas = co_await module->LoadSpriteAtlas(tag);
    } catch (const std::exception& ex) {
        // The load ended with an error: no answer, as for any failed load of an atlas request.
        CLog::Error(std::string("AtlasLoader: 图集加载出错 ") + tag + ": " + ex.what());
        co_return;
    }
    callback(atlas);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::AtlasLoader)
