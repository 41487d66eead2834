/*
 * Adds the fixed folder for each kind of asset to a short name and forwards the request to
 * ResourcesModule. The handler, its arguments and the progress callback are moved along, so
 * results go from the module to the caller without passing through here.
 */
#include "framework/resources/assets/ResLoadHelper.h"

#include "framework/kernel/core/GameFrameEntry.h"

namespace GameFrame {

namespace {
// Looked up on each call, so no module pointer is held between loads. Callers use the result
// directly and need the module to be available.
std::shared_ptr<ResourcesModule> Module() { return GameFrameEntry::GetModule<ResourcesModule>(); }
}  // namespace

void ResLoadHelper::LoadAsset(const std::string& path, Handler handler, Args args) {
    Module()->LoadAsset(path, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadPrefab(const std::string& name, Handler handler, Args args) {
    Module()->LoadPrefab("Prefabs/" + name, std::move(handler), std::move(args));
}

void ResLoadHelper::LoadModelPrefab(const std::string& name, Handler handler, Args args) {
    Module()->LoadPrefab("Model/" + name, std::move(handler), std::move(args));
}

// No extension is added, so the name must carry whatever the module expects: "UI/bg.png" becomes
// "Textures/UI/bg.png".
void ResLoadHelper::LoadTexture(const std::string& name, Handler handler, Args args) {
    Module()->LoadAsset("Textures/" + name, std::move(handler), std::move(args));
}

// Here the extension is added, so "Stone" becomes "Materials/Stone.mat"; pass the name without it.
void ResLoadHelper::LoadMaterial(const std::string& name, Handler handler, Args args) {
    Module()->LoadAsset("Materials/" + name + ".mat", std::move(handler), std::move(args));
}

void ResLoadHelper::LoadScene(const std::string& sceneName, Handler handler, bool isAdditive,
                              ResourcesModule::LoadProgressHandler progress) {
    Module()->LoadScene(sceneName, std::move(handler), isAdditive, std::move(progress));
}

}  // namespace GameFrame
