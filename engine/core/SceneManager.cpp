/*
 * Loads, unloads and looks up the scenes held in the running engine's state. Loads requested
 * during a frame, and asynchronous ones, wait in a pending queue that RunSceneLoads drains in
 * order; other loads go straight to LoadNow. That tears down the old scenes for a single load,
 * builds the new one and then calls the loaded handlers. Without an engine, queries return null,
 * zero or false, while the other calls log an error.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
Engine::SceneState* State(const char* what) {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error(std::string("SceneManager::") + what + ": no engine is running.");
        return nullptr;
    }
    return &e->scenes();
}

void DestroyRoots(Scene& scene) {
    // Roots go from last to first. The guard bounds the loop, since destruction callbacks may add
    // new roots.
    for (int guard = 0; scene.rootCount() > 0 && guard < 100000; ++guard) {
        auto root = scene.roots().back();
        Object::DestroyImmediate(Ref<Object>(root));
        // Removes the root even if it refused destruction, so the loop still moves on; the local
        // pointer keeps the object's memory until then.
        scene.RemoveRoot(root.get());
    }
}

void LoadNow(Engine::SceneState& st, const std::string& name, LoadSceneMode mode) {
    auto it = st.builders.find(name);
    if (it == st.builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    // Copied, so the builder being run stays intact if it registers a scene under the same name.
    SceneManager::Builder builder = it->second;
    if (mode == LoadSceneMode::Single) {
        // The list is emptied before teardown, so callbacks that look up scenes find none loaded
        // and none active.
        auto old = std::move(st.loaded);
        st.loaded.clear();
        st.active = nullptr;
        for (auto& s : old) {
            // Objects made while tearing down land in the scene going away.
            st.building = s.get();
            DestroyRoots(*s);
            s->SetLoaded(false);
        }
        // Templates built for the scenes going away go with them (a later load builds them again).
        if (st.templates) DestroyRoots(*st.templates);
        st.building = nullptr;
    }
    auto scene = std::make_unique<Scene>(name, st.nextHandle++);
    Scene* raw = scene.get();
    st.loaded.push_back(std::move(scene));
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || !st.active) st.active = raw;
    // Saved and put back afterwards, because a builder can itself load a scene and come through
    // here again.
    Scene* previousBuild = st.building;
    st.building = raw;
    try {
        // An empty builder gives an empty scene. After a failed build the scene stays loaded with
        // whatever was made so far.
        if (builder) builder(*raw);
    } catch (const std::exception& ex) {
        Log::Error("Building scene '" + name + "' failed: " + ex.what());
    }
    st.building = previousBuild;
    raw->SetLoaded(true);
    // Iterates over a copy, so handlers may add or remove handlers; such changes count from the
    // next load on.
    auto handlers = st.loadedHandlers;
    for (auto& [id, h] : handlers) {
        try {
            h(*raw, mode);
        } catch (const std::exception& ex) {
            Log::Error("A scene-loaded handler failed: " + std::string(ex.what()));
        }
    }
}
}  // namespace

void Engine::RunSceneLoads() {
    auto& st = *scenes_;
    while (!st.pending.empty()) {
        // Requests are served in order: an asynchronous load that has to wait also holds back
        // those queued behind it.
        auto& next = st.pending.front();
        if (next.op) {
            // An asynchronous load activates no earlier than the frame after its request.
            if (next.requestFrame >= clock_.frameCount) return;
            next.op->SetProgress(0.9f);
            if (!next.op->allowSceneActivation) return;
        }
        Engine::SceneState::PendingLoad load = std::move(next);
        // The entry is moved out and erased before loading, since a builder or handler may queue
        // more loads and invalidate references into the list.
        st.pending.erase(st.pending.begin());
        LoadNow(st, load.name, load.mode);
        if (load.op) load.op->Complete();
    }
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    if (auto* st = State("RegisterScene")) st->builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    Engine* e = Engine::Current();
    return e && e->scenes().builders.count(std::string(name)) > 0;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto* st = State("LoadScene");
    if (!st) return;
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
        return;
    }
    // Within a frame the load is queued, so the caller's scene isn't torn down beneath it; outside
    // one, the load has run by the time this returns.
    if (Engine::Current()->inFrame()) {
        st->pending.push_back({std::string(name), mode, nullptr, Engine::Current()->clock().frameCount});
    } else {
        LoadNow(*st, std::string(name), mode);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    auto* st = State("LoadSceneAsync");
    if (!st) {
        // A request that fails still hands back a completed operation, so its caller has no load
        // to wait for.
        op->Complete();
        return op;
    }
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
        op->Complete();
        return op;
    }
    st->pending.push_back({std::string(name), mode, op, Engine::Current()->clock().frameCount});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    auto* st = State("UnloadSceneAsync");
    if (st) {
        auto it = std::find_if(st->loaded.begin(), st->loaded.end(), [&](const auto& s) { return s->name() == name; });
        if (it == st->loaded.end() || st->loaded.size() == 1) {
            Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded or is the only scene.");
        } else {
            // Taken off the list before its objects are destroyed, so callbacks can't find it by
            // name, while this pointer keeps it alive through the teardown.
            std::unique_ptr<Scene> gone = std::move(*it);
            st->loaded.erase(it);
            // The active pointer must move to a remaining scene before this one is freed.
            if (st->active == gone.get()) st->active = st->loaded.front().get();
            st->building = gone.get();
            DestroyRoots(*gone);
            st->building = nullptr;
            gone->SetLoaded(false);
        }
    }
    // Unloading is finished by this point, and a refused request completes too.
    op->Complete();
    return op;
}

Scene* SceneManager::GetActiveScene() {
    Engine* e = Engine::Current();
    return e ? e->scenes().active : nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto* st = State("SetActiveScene");
    if (!st || !scene) return false;
    // The pointer is just compared with the loaded scenes, so one that has been unloaded is
    // refused without being read.
    for (auto& s : st->loaded) {
        if (s.get() == scene) {
            st->active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (auto& s : e->scenes().loaded) {
        // The same scene can be loaded additively more than once; the earliest in the list wins.
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    Engine* e = Engine::Current();
    return e ? static_cast<int>(e->scenes().loaded.size()) : 0;
}

Scene* SceneManager::GetSceneAt(int index) {
    Engine* e = Engine::Current();
    if (!e || index < 0 || index >= sceneCount()) return nullptr;
    return e->scenes().loaded[index].get();
}

int SceneManager::AddSceneLoaded(LoadedHandler handler) {
    auto* st = State("AddSceneLoaded");
    if (!st) return 0;
    int id = st->nextHandlerId++;
    st->loadedHandlers.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    auto* st = State("RemoveSceneLoaded");
    if (!st) return;
    auto& v = st->loadedHandlers;
    // An unknown id removes nothing.
    v.erase(std::remove_if(v.begin(), v.end(), [id](const auto& p) { return p.first == id; }), v.end());
}

}  // namespace engine
