#pragma once
// Resources: the app's packaged resources, apart from the games' bundles: one
// bundle file, Paths::streamingAssetsPath() + "/Resources/resources.vorix3d",
// whose assets are named by their path under assets/Resources without the
// extension. It opens on first use.
//
//   auto table = Resources::Load<TextAsset>("Config/GFLanguageConfig");
//   if (!table) { /* not packaged */ }
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"

namespace engine {

class Resources {
public:
    static constexpr const char* kFolder = "Resources";
    static constexpr const char* kFileName = "resources.vorix3d";

    // Where the packaged resources file is looked for now.
    static std::string FilePath();
    // Empty when the file or the asset is missing (a broken file logs an error).
    static Ref<Object> Load(std::string_view path, AssetType type = AssetType::Any);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, AssetTypeOf<T>()).template As<T>();
    }
    // Closes the file (loaded assets stay usable); the next Load opens it again.
    static void UnloadAll();
    static void ResetForTests() { UnloadAll(); }
};

}  // namespace engine
