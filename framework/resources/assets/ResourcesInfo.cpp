/*
 * Serves typed views of one loaded bundle, resting on its first asset. mainObject finds and caches
 * that asset, Instantiate copies it, and LoadSprite and LoadTextureForAtlas derive cached objects
 * from it, so the asset's real type decides which of them gives a result. mainObject finds nothing
 * until isReady_ is set and the bundle is loaded. Dispose resets all of this and then calls the
 * unload handler.
 */
#include "framework/resources/assets/ResourcesInfo.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Transform.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/AssetBundleManager.h"

namespace GameFrame {

engine::Ref<engine::Object> ResourcesInfo::mainObject() {
    // An object already cached is returned without looking at the bundle. A handle that is not
    // ready gives the empty reference and caches nothing, so a later call tries again.
    if (mainObject_ || !isReady_ || !bundle || !bundle->isLoaded()) return mainObject_;
    const auto& entries = bundle->entries();
    if (entries.empty()) return mainObject_;
    // A view is an object template: its main object is the template built from it.
    engine::AssetType type =
        entries.front().type == engine::AssetType::View ? engine::AssetType::Template : engine::AssetType::Any;
    mainObject_ = bundle->LoadAsset(entries.front().name, type);
    return mainObject_;
}

bool ResourcesInfo::CheckInstance(const engine::Ref<engine::GameObject>& copy) const {
    if (copy) return true;
    CLog::Error("Please set the user!");
    return false;
}

engine::Ref<engine::GameObject> ResourcesInfo::Instantiate(bool active) {
    auto prefab = mainObject().As<engine::GameObject>();
    if (!prefab) return {};
    // The template keeps this state after the call, and the next Instantiate sets it anew.
    prefab->SetActive(active);
    engine::Ref<engine::GameObject> copy = engine::GameObject::Instantiate(prefab, {}, false, true);
    if (!CheckInstance(copy)) return {};
    return copy;
}

engine::Ref<engine::GameObject> ResourcesInfo::Instantiate(const engine::Vector3& position,
                                                           const engine::Quaternion& rotation, bool active) {
    engine::Ref<engine::GameObject> copy = Instantiate(active);
    if (copy) {
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    return copy;
}

engine::Ref<engine::Sprite> ResourcesInfo::LoadSprite(float pivotX, float pivotY) {
    // The first pivot holds until Dispose: after LoadSprite(0.5, 0.5), a call with (0, 0) still
    // returns the centred sprite.
    if (sprite_) return sprite_;
    auto texture = mainObject().As<engine::Texture2D>();
    if (!texture) return {};
    sprite_ = engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                           static_cast<float>(texture->height())),
                                     engine::Vector2(pivotX, pivotY), texture->name());
    return sprite_;
}

engine::Ref<engine::Texture2D> ResourcesInfo::LoadTextureForAtlas(const std::string& spriteName) {
    // Per sprite name: each name gets the pixels of its own sprite.
    if (auto cached = textures_.find(spriteName); cached != textures_.end() && cached->second) return cached->second;
    auto atlas = mainObject().As<engine::SpriteAtlas>();
    if (!atlas) return {};
    engine::Ref<engine::Sprite> sprite = atlas->GetSprite(spriteName);
    if (!sprite || !sprite->texture()) return {};
    // The sprite's area within the atlas texture, cut to whole pixels. With x 64, y 32 and a size
    // of 16 by 16, target pixel (3, 5) is read from source pixel (67, 37).
    engine::Rect rect = sprite->rect();
    int width = static_cast<int>(rect.width);
    int height = static_cast<int>(rect.height);
    int left = static_cast<int>(rect.x);
    int bottom = static_cast<int>(rect.y);
    engine::Ref<engine::Texture2D> source = sprite->texture();
    engine::Ref<engine::Texture2D> texture = engine::Texture2D::Create(width, height, true, spriteName);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture->SetPixel(x, y, source->GetPixel(left + x, bottom + y));
    }
    textures_[spriteName] = texture;
    return texture;
}

void ResourcesInfo::Dispose() {
    mainObject_ = {};
    sprite_ = {};
    textures_.clear();
    args.reset();
    isReady_ = false;
    // Skipped when Dispose runs again, because the bundle reference is cleared right after.
    if (bundle) AssetBundles::AssetBundleManager::UnloadAssetBundle(bundleName, true);
    bundle = {};
    // Lets the loader load the bundle again instead of handing out this handle.
    OnUnloadedHandler unloaded = std::move(onUnloaded);
    // Cleared before the call, so the handler runs at most once even if it calls Dispose again.
    onUnloaded = nullptr;
    if (unloaded) unloaded(*this);
}

void ResourcesInfo::LogArgTypeError(size_t index) {
    CLog::Error("ResourcesInfo.GetArg: 第" + std::to_string(index) + "个参数的类型不对");
}

}  // namespace GameFrame
