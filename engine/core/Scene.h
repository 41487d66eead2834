#pragma once
// Scene: a loaded set of root objects. Scenes are made by registered builders
// (see SceneManager); the engine owns them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()) - holes_; }
    std::vector<Ref<GameObject>> GetRootGameObjects() const;

    // Root ownership, driven by GameObject and Transform.
    void AddRoot(std::shared_ptr<GameObject> go, int index = -1);
    void RemoveRoot(const GameObject* go);
    const std::vector<std::shared_ptr<GameObject>>& roots() const {
        Compact();
        return roots_;
    }
    int RootIndex(const GameObject* go) const;
    void SetLoaded(bool v) { loaded_ = v; }

private:
    // Removal leaves a hole that the next read closes, so destroying many roots stays linear.
    void Compact() const;

    std::string name_;
    mutable std::vector<std::shared_ptr<GameObject>> roots_;
    mutable int holes_ = 0;
    int handle_;
    bool loaded_ = false;
};

}  // namespace engine
