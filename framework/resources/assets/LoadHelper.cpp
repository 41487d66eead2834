/*
 * Turns short asset names into bundle paths and passes the loads to AssetbundleModule, which is
 * looked up anew for each use. The callback forms take an id through TakeId, start the load and
 * capture the id so that the result comes back with it. The awaitable prefab, texture, sound and
 * scene forms return the module's task directly. LoadSprite and LoadTexture2DForAtlas are
 * coroutines that build a new object from the loaded asset and keep it in the module's cache.
 */
#include "framework/resources/assets/LoadHelper.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/StaticState.h"

namespace GameFrame {

namespace {

std::shared_ptr<AssetbundleModule> Module() { return GameFrameEntry::GetModule<AssetbundleModule>(); }

// Bridges the awaitable scene load to the callback form. The bool result is not passed on, so
// callBack also runs after a load that completed with false. Parameters are held by value because
// they must last until the load completes.
engine::Task<> WaitScene(engine::Task<bool> load, int id, std::function<void(int)> callBack) {
    co_await load;
    if (callBack) callBack(id);
}

}  // namespace

int LoadHelper::NextLoadId() {
    ++loadId_;
    // Going back to 0 here keeps the next increment from overflowing a signed 32-bit integer.
    if (loadId_ == 2147483647) loadId_ = 0;
    return loadId_;
}

int LoadHelper::TakeId(const IdCallback& idCallback) {
    int id = NextLoadId();
    // The id is handed out before the caller starts its load, so the receiver knows it even if the
    // result arrives at once.
    if (idCallback) idCallback(id);
    return id;
}

void LoadHelper::LoadPrefab(const std::string& name, CallBack<engine::GameObject> callBack, IdCallback idCallback) {
    int id = TakeId(idCallback);
    // The lambda copies id and callBack because it may run after this function has returned.
    Module()->SynLoadPrefab("Prefabs/" + name, [id, callBack](engine::Ref<engine::GameObject> go) {
        if (callBack) callBack(id, go);
    });
}

void LoadHelper::LoadModelPrefab(const std::string& name, CallBack<engine::GameObject> callBack,
                                 IdCallback idCallback) {
    int id = TakeId(idCallback);
    Module()->SynLoadPrefab("Model/" + name, [id, callBack](engine::Ref<engine::GameObject> go) {
        if (callBack) callBack(id, go);
    });
}

void LoadHelper::LoadTexture(const std::string& name, CallBack<engine::Texture2D> callBack, IdCallback idCallback) {
    int id = TakeId(idCallback);
    Module()->SynLoadAsset<engine::Texture2D>("Textures/" + name + ".png", AssetPath::LastPart(name),
                                              [id, callBack](engine::Ref<engine::Texture2D> texture) {
                                                  if (callBack) callBack(id, texture);
                                              });
}

void LoadHelper::LoadScene(const std::string& sceneName, std::function<void(int)> callBack, IdCallback loadTakId,
                           bool isAdditive, ProgressCallback cbProgress) {
    int id = TakeId(loadTakId);
    // The bool second argument selects the awaitable LoadScene overload, not this one. The
    // returned task is dropped, so completion is reported through callBack alone.
    static_cast<void>(WaitScene(LoadScene(sceneName, isAdditive, std::move(cbProgress)), id, std::move(callBack)));
}

// Not a coroutine: the name is read while the path is built, so a reference parameter is enough
// here.
engine::Task<engine::Ref<engine::GameObject>> LoadHelper::LoadPrefab(const std::string& prefabsName) {
    return Module()->LoadPrefab("Prefabs/" + prefabsName);
}

engine::Task<engine::Ref<engine::GameObject>> LoadHelper::LoadModelPrefab(const std::string& prefabsName) {
    return Module()->LoadPrefab("Model/" + prefabsName);
}

engine::Task<engine::Ref<engine::Texture2D>> LoadHelper::LoadTexture(const std::string& assetBundleName) {
    return Module()->LoadAsset<engine::Texture2D>("Textures/" + assetBundleName + ".png",
                                                  AssetPath::LastPart(assetBundleName));
}

engine::Task<engine::Ref<engine::Sprite>> LoadHelper::LoadSprite(std::string assetBundleName) {
    // Keyed by the whole name: equal names in different folders are different sprites.
    std::string key = assetBundleName;
    // A hit returns the same sprite object as before, without touching the bundles.
    if (auto cached = Module()->GetSprite(key)) co_return cached;
    engine::Ref<engine::Texture2D> texture = co_await Module()->LoadAsset<engine::Texture2D>(
        "Textures/" + assetBundleName + ".png", AssetPath::LastPart(assetBundleName));
    // Nothing is cached on failure, so a later call tries the load again.
    if (!texture) co_return engine::Ref<engine::Sprite>();
    // The rectangle spans the full texture: 256 by 128 pixels gives Rect(0, 0, 256, 128).
    engine::Ref<engine::Sprite> sprite = engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0, 0), texture->name());
    Module()->AddSprite(key, sprite);
    co_return sprite;
}

engine::Task<engine::Ref<engine::Texture2D>> LoadHelper::LoadTexture2DForAtlas(std::string uiAtlas,
                                                                              std::string spriteName) {
    // Keyed by atlas and sprite: equal sprite names in different atlases do not collide.
    std::string key = uiAtlas + "/" + spriteName;
    if (auto cached = Module()->GetTexture2D(key)) co_return cached;
    engine::Ref<engine::SpriteAtlas> atlas = co_await Module()->LoadSpriteAtlas(uiAtlas);
    // A missing atlas gives an empty sprite, so the next check covers a failed atlas load as well
    // as an unknown sprite name.
    engine::Ref<engine::Sprite> sprite = atlas ? atlas->GetSprite(spriteName) : engine::Ref<engine::Sprite>();
    if (!sprite || !sprite->texture()) co_return engine::Ref<engine::Texture2D>();
    engine::Rect rect = sprite->rect();
    // The casts cut off fractions, so a width of 16.5 copies 16 columns.
    int width = static_cast<int>(rect.width);
    int height = static_cast<int>(rect.height);
    engine::Ref<engine::Texture2D> source = sprite->texture();
    engine::Ref<engine::Texture2D> texture = engine::Texture2D::Create(width, height, true, spriteName);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Shifts by the sprite's corner in the atlas texture: for a rect at (64, 32) of 16 by
            // 16, pixel (0, 0) comes from (64, 32) and (15, 15) from (79, 47).
            texture->SetPixel(x, y, source->GetPixel(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y));
        }
    }
    Module()->AddGetTexture2D(key, texture);
    co_return texture;
}

// The path goes through as given; no folder or extension is added, unlike for textures.
engine::Task<engine::Ref<engine::AudioClip>> LoadHelper::LoadSound(const std::string& assetBundleName) {
    return Module()->LoadAsset<engine::AudioClip>(assetBundleName, AssetPath::DefaultAssetName(assetBundleName));
}

engine::Task<bool> LoadHelper::LoadScene(const std::string& sceneName, bool isAdditive, ProgressCallback cbProgress) {
    return Module()->LoadScene(sceneName, isAdditive, std::move(cbProgress));
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::LoadHelper::ResetForTests)
