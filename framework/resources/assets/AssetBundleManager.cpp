/*
 * Opens asset bundles by name, counts their references and hands out operations that callers poll
 * while the loads run. A load call normally starts or counts the bundle and then queues an
 * operation. Tick, driven by the manager object's Update, moves finished requests from
 * pendingRequests_ to loadedBundles_ or loadErrors_, then updates the queue, whose operations read
 * the outcome through GetLoadedAssetBundle. Initialize must run for the engine to drive Tick, and
 * the catalogue from LoadManifest must be installed before other bundles are requested. Shutdown
 * drops bundles and operations but keeps the catalogue.
 */
#include "framework/resources/assets/AssetBundleManager.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/core/StaticState.h"
#include "engine/cs/Format.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "engine/core/SceneManager.h"
#include "framework/resources/assets/BundleServices.h"
#include "framework/resources/assets/ResourcesModule.h"

namespace AssetBundles {

namespace {

constexpr const char* kNoCatalogue = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

std::string BeforeFirstDot(const std::string& name) {
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Gives the text between the first and second dot, or up to the end without a second: "ui.hd" and
// "ui.hd.x" both give "hd", while "ui" gives an empty string.
std::string SecondDotPart(const std::string& name) {
    size_t first = name.find('.');
    if (first == std::string::npos) return {};
    size_t second = name.find('.', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

// Errors are written in every log mode; other messages only when the mode is All.
void AssetBundleManager::WriteLog(LogType type, const std::string& text) {
    if (type == LogType::Error) {
        engine::Log::Error("[AssetBundleManager] " + text);
    } else if (logMode_ == LogMode::All) {
        engine::Log::Info("[AssetBundleManager] " + text);
    }
}

void AssetBundleManager::RecordError(const std::string& assetBundleName, std::string error) {
    // emplace leaves an existing entry alone, so the first error recorded for a bundle is the one
    // its operations report.
    loadErrors_.emplace(assetBundleName, std::move(error));
}

void AssetBundleManager::Initialize() {
    if (managerObject_) engine::Object::Destroy(managerObject_);
    managerObject_ = engine::GameObject::Create("AssetBundleManager");
    component_ = managerObject_->AddComponent<AssetBundleManager>();
    // The object has to survive scene changes, or Update would stop and pending loads would never
    // move on.
    engine::Object::DontDestroyOnLoad(managerObject_);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifest(
    const std::string& manifestBundleName) {
    // The true flag lets this load run before a catalogue exists and skips the dependency lookup,
    // which needs one. The name is not remapped to a variant either.
    LoadAssetBundle(manifestBundleName, true);
    auto op = std::make_shared<AssetBundleLoadManifestOperation>(manifestBundleName, ManifestAssetName,
                                                                 engine::AssetType::Manifest);
    operations_.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadOperationFull> AssetBundleManager::LoadAssetBundleAsync(std::string assetBundleName) {
    WriteLog(LogType::Info, "Loading " + assetBundleName + " bundle");
    // Remapping comes first because the pending, loaded and error maps are keyed by the remapped
    // name, and the operation must look up the same key.
    assetBundleName = RemapVariantName(assetBundleName);
    LoadAssetBundle(assetBundleName, false);
    // Looked up after LoadAssetBundle, which is what creates the entry. There is none when the
    // bundle is already open or has failed; the operation then works without a request.
    auto pending = pendingRequests_.find(assetBundleName);
    auto op = std::make_shared<AssetBundleLoadOperationFull>(
        assetBundleName, pending == pendingRequests_.end() ? nullptr : pending->second);
    operations_.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetAsync(std::string assetBundleName,
                                                                                      std::string assetName,
                                                                                      engine::AssetType type) {
    WriteLog(LogType::Info, "Loading " + assetName + " from " + assetBundleName + " bundle");
    assetBundleName = RemapVariantName(assetBundleName);
    LoadAssetBundle(assetBundleName, false);
    auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(assetBundleName, std::move(assetName), type);
    operations_.push_back(op);
    return op;
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(std::string assetBundleName,
                                                                                  std::string levelName,
                                                                                  bool isAdditive) {
    WriteLog(LogType::Info, "Loading " + levelName + " from " + assetBundleName + " bundle");
    assetBundleName = RemapVariantName(assetBundleName);
    // A scene the app registered itself can load without a bundle. This is decided before
    // LoadAssetBundle, which would otherwise record an error for the unlisted name. When the scene
    // is not registered either, the normal path runs and the operation ends with that error.
    if (!IsListed(assetBundleName) && engine::SceneManager::HasScene(levelName)) {
        GameFrame::CLog::LogFrame("场景包不在资源清单中, 加载程序自带的场景: " + levelName);
        auto op = std::make_shared<AssetBundleLoadLevelOperation>(assetBundleName, std::move(levelName), isAdditive, true);
        operations_.push_back(op);
        return op;
    }
    LoadAssetBundle(assetBundleName, false);
    auto op = std::make_shared<AssetBundleLoadLevelOperation>(assetBundleName, std::move(levelName), isAdditive);
    operations_.push_back(op);
    return op;
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest) {
    WriteLog(LogType::Info,
             "Loading Asset Bundle " + std::string(isLoadingAssetBundleManifest ? "Manifest: " : ": ") + assetBundleName);
    if (!isLoadingAssetBundleManifest && !manifest_) {
        engine::Log::Error(kNoCatalogue);
        // Without it the load could never end.
        RecordError(assetBundleName, kNoCatalogue);
        return;
    }
    bool isAlreadyProcessed = LoadAssetBundleInternal(assetBundleName);
    // Dependencies are requested only with the first load. A repeat adds a reference to the bundle
    // itself and leaves the counts of its dependencies as they are.
    if (!isAlreadyProcessed && !isLoadingAssetBundleManifest) LoadDependencies(assetBundleName);
}

// Answers true when the bundle is already open, pending or failed, and false when this call was
// the first to handle it, even if no path was found.
bool AssetBundleManager::LoadAssetBundleInternal(const std::string& assetBundleName) {
    if (auto open = loadedBundles_.find(assetBundleName); open != loadedBundles_.end()) {
        ++open->second->m_ReferencedCount;
        return true;
    }
    if (pendingRequests_.count(assetBundleName)) {
        // No record exists to count on until the file is open, so extra references wait here.
        // Three loads before opening give one request and a count of 2, which Tick adds to the new
        // record.
        ++pendingReferences_[assetBundleName];
        return true;
    }
    // A recorded failure stays until Shutdown; no new request is started for it.
    if (loadErrors_.count(assetBundleName)) return true;
    std::string path = ResolveLocalBundlePath(assetBundleName);
    if (path.empty()) {
        RecordError(assetBundleName, assetBundleName + " is not listed in the version manifest.");
        return false;
    }
    // loadOffset_ was set by ResolveLocalBundlePath just above for this bundle; another resolve in
    // between would replace it.
    pendingRequests_[assetBundleName] = engine::AssetBundle::LoadFromFileAsync(path, loadOffset_);
    return false;
}

bool AssetBundleManager::IsListed(const std::string& assetBundleName) {
    if (loadedBundles_.count(assetBundleName) || pendingRequests_.count(assetBundleName)) return true;
    auto resources = GameFrame::GameFrameEntry::GetModule<GameFrame::ResourcesModule>();
    auto* services = dynamic_cast<GameFrame::BundleServices*>(resources->bundleServices.get());
    // With a service of another type the version manifest cannot be consulted, so every name
    // counts as listed; with no service at all, none does.
    if (!services) return resources->bundleServices != nullptr;
    return services->manifest() && services->manifest()->ContainsByBundleName(assetBundleName);
}

std::string AssetBundleManager::ResolveLocalBundlePath(const std::string& assetBundleName) {
    auto resources = GameFrame::GameFrameEntry::GetModule<GameFrame::ResourcesModule>();
    GameFrame::BundleAssetInfo info(assetBundleName, "");
    if (resources->bundleServices) {
        info = resources->bundleServices->GetAssetBundleInfo(assetBundleName);
    } else {
        GameFrame::CLog::Warning("Not found element in patch manifest : " + assetBundleName);
    }
    // Shared by all loads and rewritten on each resolve: 32 when IsEncrypAB is set, otherwise 0.
    loadOffset_ = info.IsEncrypAB ? 32 : 0;
    if (info.LocalPath.empty()) {
        GameFrame::CLog::Warning(engine::cs::Format("[{0}]本地资源未找到 offset={1}", assetBundleName, loadOffset_));
        return {};
    }
    GameFrame::CLog::LogFrame(
        engine::cs::Format("[{0}]资源加载路径：{1}  offset={2}", assetBundleName, info.LocalPath, loadOffset_));
    return info.LocalPath;
}

void AssetBundleManager::LoadDependencies(const std::string& assetBundleName) {
    if (!manifest_) {
        engine::Log::Error(kNoCatalogue);
        return;
    }
    std::vector<std::string> dependencies = manifest_->GetAllDependencies(assetBundleName);
    if (dependencies.empty()) return;
    // The recorded names must be the remapped ones, since GetLoadedAssetBundle and
    // UnloadDependencies use them as keys into the loaded and error maps.
    for (auto& dependency : dependencies) dependency = RemapVariantName(dependency);
    // A later load of a bundle whose earlier list is still recorded takes the current catalogue's.
    dependencyLists_[assetBundleName] = dependencies;
    // This call does not look up dependencies of its own, so indirect ones are opened only if the
    // catalogue's list contains them.
    for (const auto& dependency : dependencies) LoadAssetBundleInternal(dependency);
}

// Picks, among catalogue bundles with the same text before the first dot, the one whose variant
// stands earliest in activeVariants_. With active variants "hd", "sd" and bundles "ui.sd",
// "ui.hd", a request for "ui.sd" scores 1 and 0 and returns "ui.hd". A name with no variant
// bundles comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) {
    if (!manifest_) return assetBundleName;
    std::vector<std::string> withVariant = manifest_->GetAllAssetBundlesWithVariant();
    if (withVariant.empty()) return assetBundleName;
    std::string base = BeforeFirstDot(assetBundleName);
    int32_t bestFit = 2147483647;
    int bestIndex = -1;
    for (size_t i = 0; i < withVariant.size(); ++i) {
        if (BeforeFirstDot(withVariant[i]) != base) continue;
        std::string variant = SecondDotPart(withVariant[i]);
        auto found = std::find(activeVariants_.begin(), activeVariants_.end(), variant);
        // An inactive variant scores one below the starting value of bestFit, so it can still be
        // chosen, but any active variant beats it. Among several inactive ones the strict
        // comparison keeps the first.
        int32_t position = found == activeVariants_.end() ? 2147483646
                                                          : static_cast<int32_t>(found - activeVariants_.begin());
        if (position < bestFit) {
            bestFit = position;
            bestIndex = static_cast<int>(i);
        }
    }
    if (bestFit == 2147483646) {
        engine::Log::Warning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
                             withVariant[bestIndex]);
    }
    return bestIndex >= 0 ? withVariant[bestIndex] : assetBundleName;
}

// Null with no error text means still waiting, and null with a text means the bundle failed. A
// bundle returned with a text is open but has a failed dependency. The error argument is written
// only on failure and never cleared here.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                           std::string& error) {
    if (auto failed = loadErrors_.find(assetBundleName); failed != loadErrors_.end()) {
        error = failed->second;
        return nullptr;
    }
    auto open = loadedBundles_.find(assetBundleName);
    if (open == loadedBundles_.end()) return nullptr;
    auto dependencies = dependencyLists_.find(assetBundleName);
    // Bundles without a recorded list, such as the manifest bundle, are ready as soon as they are
    // open.
    if (dependencies == dependencyLists_.end()) return open->second;
    for (const auto& dependency : dependencies->second) {
        if (auto failed = loadErrors_.find(dependency); failed != loadErrors_.end()) {
            error = failed->second;
            return open->second;
        }
        // One dependency that is not open yet holds back the whole bundle, so its assets are not
        // requested too early.
        if (!loadedBundles_.count(dependency)) return nullptr;
    }
    return open->second;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    UnloadAssetBundleInternal(assetBundleName, unloadAllLoadedObjects);
    UnloadDependencies(assetBundleName, unloadAllLoadedObjects);
}

bool AssetBundleManager::UnloadAssetBundleInternal(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    std::string error;
    auto bundle = GetLoadedAssetBundle(assetBundleName, error);
    if (!bundle) return false;
    // Other users still hold the bundle while the count stays above zero; only the last release
    // unloads it and removes the record.
    if (--bundle->m_ReferencedCount > 0) return false;
    if (bundle->m_AssetBundle) bundle->m_AssetBundle->Unload(unloadAllLoadedObjects);
    loadedBundles_.erase(assetBundleName);
    WriteLog(LogType::Info, assetBundleName + " has been unloaded successfully");
    return true;
}

void AssetBundleManager::UnloadDependencies(const std::string& assetBundleName, bool unloadAllLoadedObjects) {
    auto dependencies = dependencyLists_.find(assetBundleName);
    if (dependencies == dependencyLists_.end()) return;
    // The list is moved out because erasing the entry destroys the vector stored in it, and the
    // loop below still needs the names.
    std::vector<std::string> list = std::move(dependencies->second);
    dependencyLists_.erase(dependencies);
    for (const auto& dependency : list) UnloadAssetBundleInternal(dependency, unloadAllLoadedObjects);
}

void AssetBundleManager::Update() { Tick(); }

void AssetBundleManager::Tick() {
    std::vector<std::string> finished;
    // Finished names are collected and erased after the loop, as erasing the current entry here
    // would invalidate the iterator. Requests are handled before operations, so an operation sees
    // a newly opened bundle in the same tick.
    for (const auto& [name, request] : pendingRequests_) {
        if (!request->isDone()) continue;
        engine::Ref<engine::AssetBundle> bundle = request->assetBundle();
        if (!bundle) {
            loadErrors_.emplace(name, engine::cs::Format("{0} is not a valid asset bundle.", name));
        } else if (!loadedBundles_.count(name)) {
            auto record = std::make_shared<LoadedAssetBundle>(bundle);
            record->m_ReferencedCount += pendingReferences_[name];
            loadedBundles_.emplace(name, std::move(record));
            // opened_ keeps its entry when UnloadAssetBundle later drops the record, which lets
            // Shutdown reach that bundle as well.
            opened_.push_back(bundle);
        }
        finished.push_back(name);
    }
    for (const auto& name : finished) {
        pendingRequests_.erase(name);
        pendingReferences_.erase(name);
    }
    // By position: an operation's Update may start further operations.
    for (size_t i = 0; i < operations_.size();) {
        // The copied pointer keeps the operation alive if the vector reallocates during Update.
        // After an erase, i already points at the next operation, so it advances only when the
        // operation stays.
        std::shared_ptr<AssetBundleLoadOperation> op = operations_[i];
        if (op->Update()) {
            ++i;
        } else {
            operations_.erase(operations_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void AssetBundleManager::Shutdown() {
    // What is still loading belongs to the start being shut down: dropped, never reported.
    AssetBundleLoadOperation::AbandonAll();
    for (auto& [name, record] : loadedBundles_) {
        if (record->m_AssetBundle) record->m_AssetBundle->Unload(true);
    }
    // Covers bundles whose record is already gone, including those unloaded earlier with their
    // loaded objects left in place.
    for (auto& bundle : opened_) {
        if (bundle) bundle->Unload(true);
    }
    opened_.clear();
    loadedBundles_.clear();
    pendingRequests_.clear();
    pendingReferences_.clear();
    // Clearing the recorded failures is what allows a failed bundle to be requested again on the
    // next start.
    loadErrors_.clear();
    operations_.clear();
    dependencyLists_.clear();
    if (managerObject_) engine::Object::Destroy(managerObject_);
    managerObject_ = {};
    component_ = {};
}

// Unlike Shutdown, this only drops references: it unloads no bundle, destroys no object and does
// not abandon operations. It also resets what Shutdown keeps, namely the catalogue, active
// variants, log mode and offset.
void AssetBundleManager::ResetForTests() {
    opened_.clear();
    loadedBundles_.clear();
    pendingRequests_.clear();
    pendingReferences_.clear();
    loadErrors_.clear();
    operations_.clear();
    dependencyLists_.clear();
    managerObject_ = {};
    component_ = {};
    manifest_ = {};
    activeVariants_.clear();
    logMode_ = LogMode::All;
    loadOffset_ = 0;
}

}  // namespace AssetBundles

ENGINE_RESET_WITH_ENGINE(AssetBundles::AssetBundleManager::ResetForTests)
