#pragma once
// ResLoadHelper: short asset names to bundle paths, loaded through the resources module with
// its completion handler and argument list.
//
//   ResLoadHelper::LoadPrefab("UI/Shop", [](std::shared_ptr<ResourcesInfo> info) { ... });
#include <optional>
#include <string>

#include "engine/reflect/Box.h"
#include "framework/resources/assets/ResourcesModule.h"

namespace GameFrame {

class ResLoadHelper {
public:
    using Handler = ResourcesModule::LoadAssetCompleteHandler;
    using Args = std::optional<engine::BoxArray>;

    static void LoadAsset(const std::string& path, Handler handler, Args args = std::nullopt);
    // "Prefabs/" + name, as an object template.
    static void LoadPrefab(const std::string& name, Handler handler, Args args = std::nullopt);
    static void LoadModelPrefab(const std::string& name, Handler handler, Args args = std::nullopt);
    // "Textures/" + name, without an extension.
    static void LoadTexture(const std::string& name, Handler handler, Args args = std::nullopt);
    static void LoadMaterial(const std::string& name, Handler handler, Args args = std::nullopt);
    static void LoadScene(const std::string& sceneName, Handler handler, bool isAdditive = false,
                          ResourcesModule::LoadProgressHandler progress = {});
};

}  // namespace GameFrame
