#pragma once
// ResourcesInfo: the handle of one bundle loaded by the resources module, with typed loads
// and copies of its main object (its first asset).
//
//   module->LoadAsset("Data/Config", [](std::shared_ptr<ResourcesInfo> info) {
//       if (!info) return;                                       // the bundle failed (logged)
//       auto table = info->LoadAsset<TextAsset>("ItemConfig");
//   });
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace GameFrame {

class ResourcesInfo {
public:
    using OnUnloadedHandler = std::function<void(ResourcesInfo&)>;

    virtual ~ResourcesInfo() = default;

    // A copy of the main object when it is a scene-object template, or none. The template's
    // own active state is set to `active` first; the copy keeps the template's name.
    virtual engine::Ref<engine::GameObject> Instantiate(bool active);
    virtual engine::Ref<engine::GameObject> Instantiate(const engine::Vector3& position,
                                                        const engine::Quaternion& rotation, bool active);
    // The bundle's first asset (a view loads as its scene-object template), cached; none when
    // the bundle holds nothing or is gone.
    virtual engine::Ref<engine::Object> mainObject();
    // A sprite over the whole main texture with the pivot in fractions of its size, cached.
    virtual engine::Ref<engine::Sprite> LoadSprite(float pivotX, float pivotY);
    virtual engine::Ref<engine::GameObject> Instantiate() { return Instantiate(true); }
    // A new texture holding the pixels of the named sprite of the main atlas, cached per name.
    virtual engine::Ref<engine::Texture2D> LoadTextureForAtlas(const std::string& spriteName);
    // Drops the caches and the arguments, unloads the bundle with the objects loaded from it and
    // lets the loader load it again on its next request.
    virtual void Dispose();

    // The asset of that type and name, or none when the bundle is gone.
    template <class T>
    engine::Ref<T> LoadAsset(const std::string& assetName) {
        if (!bundle || !bundle->isLoaded()) return {};
        return bundle->LoadAsset<T>(assetName);
    }
    // The first argument holding exactly a T, or null.
    template <class T>
    const T* GetArg() const {
        return args ? engine::FirstOfType<T>(*args) : nullptr;
    }
    // Null when there are no arguments, the index is beyond them, the argument is empty or
    // not a T (logged).
    template <class T>
    const T* GetArg(size_t index) const {
        if (!args || index >= args->size() || (*args)[index].IsEmpty()) return nullptr;
        const T* value = (*args)[index].TryGet<T>();
        if (!value) LogArgTypeError(index);
        return value;
    }

    bool isReady() const { return isReady_; }
    int refCount() const { return refCount_; }

    std::string bundleName;
    engine::Ref<engine::AssetBundle> bundle;
    OnUnloadedHandler onUnloaded;
    std::optional<engine::BoxArray> args;

private:
    friend class AssetResLoader;
    static void LogArgTypeError(size_t index);
    bool CheckInstance(const engine::Ref<engine::GameObject>& copy) const;

    engine::Ref<engine::Object> mainObject_;
    engine::Ref<engine::Sprite> sprite_;
    std::map<std::string, engine::Ref<engine::Texture2D>> textures_;
    bool isReady_ = false;
    int refCount_ = 0;
};

}  // namespace GameFrame
