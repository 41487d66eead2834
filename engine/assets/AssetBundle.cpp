/*
 * Opens bundle images from disk or memory and hands out their assets, each decoded at its first
 * load and then kept in a slot under its catalogue index. Open is the common way in: it reads the
 * image, lists the bundle as open and registers its scenes. LoadAsset picks a catalogue entry, and
 * LoadEntry fills its slot through AssetDecoder or, for templates, ViewBuilder. The async calls
 * run the synchronous ones from a timer. Unload empties the slots and the bytes, after which loads
 * are refused but the catalogue can still be read.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ViewAsset.h"
#include "engine/assets/ViewBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Weak pointers, so that being listed does not keep a bundle open. Bundles are appended, which
// makes the list order the order of opening.
std::vector<std::weak_ptr<AssetBundle>>& OpenBundles() {
    static std::vector<std::weak_ptr<AssetBundle>> open;
    return open;
}

// Drops expired entries along with the given bundle. Forget(nullptr) therefore only prunes,
// because a pointer that locked successfully is not null.
void Forget(const AssetBundle* bundle) {
    auto& open = OpenBundles();
    std::erase_if(open, [&](const auto& w) {
        auto s = w.lock();
        return !s || s.get() == bundle;
    });
}

// Asking for a template matches a stored view, which LoadEntry then builds from; otherwise the
// types must be equal unless Any is asked for.
bool Fits(AssetType stored, AssetType asked) {
    if (asked == AssetType::Any) return true;
    if (asked == AssetType::Template) return stored == AssetType::View;
    return stored == asked;
}

// Runs `work` in a later frame, or now when no engine is running.
void Later(std::function<void()> work) {
    if (Engine* e = Engine::Current()) {
        e->AddTimer(0.0f, true, std::move(work));
    } else {
        // Without an engine the request is already finished when the caller receives it.
        work();
    }
}

}  // namespace

AssetBundle::AssetBundle(BundleImage image, std::string path)
    : Object(image.catalogue.bundleName), image_(std::move(image)), path_(std::move(path)) {
    // Sized from image_, as the parameter has been moved from by now. Both lists run parallel to
    // the catalogue entries, so one index serves all three.
    assets_.resize(image_.catalogue.entries.size());
    templates_.resize(image_.catalogue.entries.size());
}

Ref<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes, uint64_t offset, const std::string& path) {
    std::string error;
    auto image = BundleReader::Read(std::move(bytes), offset, error);
    if (!image) {
        Log::Error("AssetBundle '" + path + "' cannot be opened: " + error + ".");
        return {};
    }
    auto bundle = std::make_shared<AssetBundle>(std::move(*image), path);
    Forget(nullptr);
    OpenBundles().push_back(bundle);
    // Must follow make_shared: RegisterScenes calls shared_from_this, which needs an owning shared
    // pointer.
    bundle->RegisterScenes();
    return Ref<AssetBundle>(bundle);
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, uint64_t offset) {
    if (!File::Exists(path)) {
        Log::Error("AssetBundle '" + path + "' cannot be opened: no such file.");
        return {};
    }
    auto bytes = File::ReadAllBytes(path);
    if (!bytes) {
        Log::Error("AssetBundle '" + path + "' cannot be opened: the file cannot be read.");
        return {};
    }
    return Open(std::move(*bytes), offset, path);
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes, uint64_t offset) {
    return Open(std::move(bytes), offset, "<memory>");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The path is captured by copy, since the caller's string may be gone when the timer runs.
    Later([request, path, offset] { request->Finish(LoadFromFile(path, offset)); });
    return request;
}

std::vector<Ref<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    Forget(nullptr);
    std::vector<Ref<AssetBundle>> out;
    for (const auto& w : OpenBundles()) out.push_back(Ref<AssetBundle>(w.lock()));
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks a snapshot, because Unload calls Forget, which erases from the open list and would
    // break iteration over it. The snapshot also keeps each bundle alive during its own Unload.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

bool AssetBundle::isStreamedSceneAssetBundle() const {
    const auto& e = entries();
    // all_of is true for an empty range, so a bundle without entries has to be ruled out first.
    return !e.empty() && std::all_of(e.begin(), e.end(), [](const auto& x) { return x.type == AssetType::Scene; });
}

bool AssetBundle::Contains(std::string_view assetName) const {
    const auto& e = entries();
    return std::any_of(e.begin(), e.end(), [&](const auto& x) { return x.name == assetName; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& e : entries()) {
        // One name may be stored under several types, such as a texture and a sprite both called
        // "coin"; it is listed once, at its first place.
        if (std::find(out.begin(), out.end(), e.name) == out.end()) out.push_back(e.name);
    }
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    for (const auto& e : entries()) {
        if (e.type == AssetType::Scene) out.push_back(e.name);
    }
    return out;
}

Ref<Object> AssetBundle::LoadEntry(size_t index, bool asTemplate) {
    // This reference stays valid through the nested LoadEntry call below, which fills a slot of
    // the other list and resizes neither.
    Ref<Object>& slot = asTemplate ? templates_[index] : assets_[index];
    // A destroyed asset (a template lost with its scene) is decoded again.
    if (slot) return slot;
    if (asTemplate) {
        // Goes through the asset slot, so the parsed view is cached too and shared with plain
        // loads of it.
        auto view = LoadEntry(index, false).As<ViewAsset>();
        if (!view) return {};
        // The template is built where nothing runs; its copies are the live objects.
        struct BuildIntoTemplates {
            Engine* engine = Engine::Current();
            // Member initialisers run before the constructor body, so this records the scene in
            // use before the switch. The destructor puts it back on return and on a throw alike;
            // otherwise later objects would go on being built among the templates.
            Scene* previous = engine ? engine->scenes().building : nullptr;
            BuildIntoTemplates() {
                if (engine) engine->scenes().building = engine->scenes().TemplateScene();
            }
            ~BuildIntoTemplates() {
                if (engine) engine->scenes().building = previous;
            }
        } scope;
        slot = ViewBuilder::Build(view->tree(), {});
        if (slot) slot->SetName(view->name());
        return slot;
    }
    // A failed decode leaves the slot empty, so the next load tries again and logs again.
    slot = AssetDecoder::Decode(entries()[index], image_.Blob(entries()[index]));
    return slot;
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, AssetType type) {
    if (!loaded_) {
        // The parameter hides the method name(), hence this->.
        Log::Error("AssetBundle '" + this->name() + "' has been unloaded; '" + std::string(name) + "' cannot load.");
        return {};
    }
    const auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i) {
        // The first fit in catalogue order wins. With "coin" stored as a texture and then as a
        // sprite, Any gives the texture and Sprite skips on to the second entry.
        if (e[i].name == name && Fits(e[i].type, type)) return LoadEntry(i, type == AssetType::Template);
    }
    return {};
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, AssetType type) {
    auto request = std::make_shared<AssetBundleRequest>();
    // Holding a Ref keeps the bundle alive until the work has run, even if the caller drops its
    // own.
    auto self = SelfRef<AssetBundle>();
    // The name is copied out of the view, which may not outlive this call. askedLoaded records the
    // state at the time of asking, to tell a bundle unloaded since then from one that was already
    // unloaded; the latter gets the error from LoadAsset.
    Later([request, self, name = std::string(name), type, askedLoaded = loaded_] {
        std::vector<Ref<Object>> found;
        if (askedLoaded && !self->loaded_) {
            // The bundle was let go (its game left) after the load was asked for: the load ends
            // empty, as a load cancelled by its owner; only a load asked of an unloaded bundle is
            // a mistake.
            Log::Warning("AssetBundle '" + self->name() + "' was unloaded before '" + name + "' finished loading.");
        } else if (auto asset = self->LoadAsset(name, type)) {
            found.push_back(asset);
        }
        request->Finish(std::move(found));
    });
    return request;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(AssetType type) {
    std::vector<Ref<Object>> out;
    if (!loaded_) {
        Log::Error("AssetBundle '" + name() + "' has been unloaded; its assets cannot load.");
        return out;
    }
    const auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i) {
        // Asking for templates gives an empty list. Under Any, a scene entry is decoded to its
        // asset but not built into a scene.
        if (type == AssetType::Template || !Fits(e[i].type, type)) continue;
        if (auto asset = LoadEntry(i, false)) out.push_back(asset);
    }
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    // Cleared before anything is destroyed, so a load attempted during the destruction is refused,
    // and a second Unload returns at once.
    loaded_ = false;
    if (unloadAllLoadedObjects) {
        for (auto* list : {&templates_, &assets_}) {
            for (auto& o : *list) {
                if (o) Object::DestroyImmediate(o);
            }
        }
    }
    // From here on no index is valid in either list. LoadEntry does not check this itself; its
    // callers test loaded_ first, and a new caller must do so too.
    assets_.clear();
    templates_.clear();
    // Only the bytes go; the catalogue stays, so the name, entries and Contains still answer.
    image_.bytes.clear();
    image_.bytes.shrink_to_fit();
    Forget(this);
}

void AssetBundle::RegisterScenes() {
    if (!Engine::Current()) return;
    // A weak pointer, so that a registered scene does not hold its bundle open. The callback has
    // to check both that the bundle still exists and that it has not been unloaded, as either can
    // happen without the other.
    std::weak_ptr<AssetBundle> weak = std::static_pointer_cast<AssetBundle>(shared_from_this());
    for (const auto& sceneName : GetAllScenePaths()) {
        SceneManager::RegisterScene(sceneName, [weak, sceneName](Scene& scene) {
            auto bundle = weak.lock();
            if (!bundle || !bundle->isLoaded()) {
                Log::Error("Scene '" + sceneName + "' cannot be built: its bundle has been unloaded.");
                return;
            }
            if (auto asset = bundle->LoadAsset<SceneAsset>(sceneName)) asset->Build(scene);
        });
    }
}

}  // namespace engine
