/*
 * Keeps one packaged bundle open in a function-local static and serves loads from it. Load
 * compares the current file path with the remembered one, drops the old bundle if they differ, and
 * opens the file at most once until the state is reset.
 */
#include "engine/assets/Resources.h"

#include "engine/platform/File.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {
struct Opened {
    std::string path;
    Ref<AssetBundle> bundle;
    // A missing or broken file is tried once per path, not at every Load.
    bool tried = false;
};
Opened& State() {
    static Opened state;
    return state;
}
}  // namespace

std::string Resources::FilePath() { return File::Combine(Paths::streamingAssetsPath(), kFolder, kFileName); }

Ref<Object> Resources::Load(std::string_view path, AssetType type) {
    auto& s = State();
    std::string file = FilePath();
    if (s.path != file) {
        UnloadAll();
        // Has to follow UnloadAll, which clears the stored path too.
        s.path = file;
    }
    if (!s.bundle && !s.tried) {
        s.tried = true;
        // A missing file is not logged. If it appears later, it is noticed only after UnloadAll or
        // a change of path.
        if (File::Exists(file)) s.bundle = AssetBundle::LoadFromFile(file);
    }
    if (!s.bundle) return {};
    return s.bundle->LoadAsset(path, type);
}

void Resources::UnloadAll() {
    auto& s = State();
    if (s.bundle) s.bundle->Unload(false);
    // Also clears `tried`, which is what lets the next Load open the file again.
    s = Opened{};
}

}  // namespace engine
