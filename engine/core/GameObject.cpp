/*
 * Creates, activates, searches, copies and destroys scene objects, keeping each object's component
 * list and cached hierarchy state in step with the tree. The transform sits at the front of the
 * component list and carries the parent and child links, so tree walks go through it. Activity
 * changes pass through RefreshActiveInHierarchy, which informs components first and children
 * after. Copying builds a silent, inactive tree, redirects references inside it and activates it
 * last. Destruction deactivates the subtree, tears down components, then children, and finally
 * unlinks from parent and scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentChanges.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(std::string name, PrivateTag) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

namespace {
// One counter for all objects, raised when a component is added, replaced, removed, copied or let
// go. Two equal readings mean no list changed in between.
uint64_t g_componentListChanges = 0;
}  // namespace

uint64_t ComponentListChangeCount() { return g_componentListChanges; }

namespace {
// A scene under construction takes precedence over the active one. Null when no engine runs or
// neither scene exists.
Scene* CreationScene() {
    Engine* e = Engine::Current();
    return e ? e->scenes().CreationTarget() : nullptr;
}
}  // namespace

Ref<GameObject> GameObject::Create(std::string name) {
    auto go = std::make_shared<GameObject>(std::move(name), PrivateTag{});
    go->AttachComponent(std::make_shared<Transform>());
    if (Scene* scene = CreationScene()) {
        scene->AddRoot(go);
        // Live unless made among the templates.
        go->RefreshActiveInHierarchy();
    } else {
        Log::Error("GameObject::Create: no engine is running; the object belongs to no scene.");
    }
    return Ref<GameObject>(go);
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
    Ref<GameObject> go = Create(std::move(name));
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

Ref<GameObject> GameObject::CreateUI(std::string name, const Ref<Transform>& parent) {
    Ref<GameObject> go = Create(std::move(name));
    // Attaching the RectTransform replaces the plain transform, so transform() must be asked for
    // again afterwards, as the next line does.
    go->AddComponent<RectTransform>();
    if (parent) go->transform()->SetParent(parent, false);
    return go;
}

// Empty once the object is destroyed, because teardown clears the list. The unchecked cast relies
// on the front component being a Transform.
Ref<Transform> GameObject::transform() const {
    if (components_.empty()) return {};
    return Ref<Transform>(std::static_pointer_cast<Transform>(components_.front()));
}

Transform* GameObject::transformRaw() const {
    return components_.empty() ? nullptr : static_cast<Transform*>(components_.front().get());
}

// Reads scene_ from the topmost ancestor; a child's own scene_ may be null, as it is in copied
// children.
Scene* GameObject::scene() const {
    const GameObject* top = this;
    for (Transform* t = top->transformRaw(); t && t->parentRaw(); t = t->parentRaw()) {
        top = t->parentRaw()->gameObject_.get();
    }
    return top->scene_;
}

// The owner is set before anything else so that callbacks run from here can reach it. A transform
// goes to the front slot, while other components are appended.
void GameObject::AttachComponent(const std::shared_ptr<Component>& component) {
    component->gameObject_ = std::static_pointer_cast<GameObject>(shared_from_this());
    if (auto tr = std::dynamic_pointer_cast<Transform>(component)) {
        if (!components_.empty()) {
            // A RectTransform replaces the plain transform, taking over its links.
            auto old = std::static_pointer_cast<Transform>(components_.front());
            if (!tr->cloner_) tr->cloner_ = old->cloner_;
            tr->AdoptHierarchyOf(*old);
            components_.front() = tr;
            ++g_componentListChanges;
            old->MarkDestroyed();
            return;
        }
        // Create attaches its Transform directly, so the copier is filled in here. Without one,
        // CloneTree would skip the transform and break the rule that it comes first.
        if (!tr->cloner_) tr->cloner_ = &GameObject::CloneAs<Transform>;
        components_.push_back(component);
        ++g_componentListChanges;
        return;
    }
    components_.push_back(component);
    ++g_componentListChanges;
    // The component is already listed when it wakes, so its callback can find it. On an inactive
    // object nothing runs until SetActiveInHierarchy(true) reaches it.
    if (activeInHierarchy_ && !destroying_) component->InternalAwake();
}

// Only takes the component off the list; no teardown callback runs here, and an unknown pointer is
// ignored.
void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it != components_.end()) {
        components_.erase(it);
        ++g_componentListChanges;
    }
}

int GameObject::ComponentIndex(const Component* c) const {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].get() == c) return static_cast<int>(i);
    }
    return -1;
}

// The object's own flag is stored even when an ancestor is off. Turning on a child of an inactive
// parent runs no callbacks yet; they come when the parent is activated.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || IsDestroyed()) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

// Looking one level up is enough because the parent's cached value already covers its ancestors. A
// root counts as having an active parent, except in the template scene.
void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transformRaw() ? transformRaw()->parentRaw() : nullptr;
    bool parentActive = parent ? parent->gameObject_->activeInHierarchy_ : true;
    if (!parent && scene_) {
        Engine* e = Engine::Current();
        if (e && e->scenes().IsTemplateScene(scene_)) parentActive = false;
    }
    SetActiveInHierarchy(activeSelf_ && parentActive && !destroying_);
}

void GameObject::SetActiveInHierarchy(bool value) {
    // An unchanged value ends the walk, so a child switched off by its own flag shields its whole
    // subtree when the parent toggles.
    if (activeInHierarchy_ == value) return;
    activeInHierarchy_ = value;
    // Hold ourselves: a callback may destroy this object.
    auto self = shared_from_this();
    // Indexing with a fresh size check, and holding each component, keeps the loop valid when a
    // callback adds or removes components.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i];
        if (activeInHierarchy_ != value) return;  // a callback flipped us back
        if (value) {
            c->InternalActivate();
        } else {
            c->InternalDeactivate();
        }
    }
    // A callback may have destroyed this object, which leaves the list empty.
    if (components_.empty()) return;
    auto tr = std::static_pointer_cast<Transform>(components_.front());
    for (size_t i = 0; i < tr->children().size(); ++i) {
        auto child = tr->children()[i];
        child->gameObject_->RefreshActiveInHierarchy();
    }
}

bool GameObject::OnObjectDestroy() {
    if (destroying_ || IsDestroyed()) return false;
    // Set before any callback: it blocks re-entry, makes a refresh yield inactive whatever
    // SetActive asks, and keeps newly attached components from waking.
    destroying_ = true;
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    // OnDisable for the whole subtree first, then OnDestroy.
    SetActiveInHierarchy(false);
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i];
        c->InternalDestroy();
        c->MarkDestroyed();
    }
    if (!components_.empty()) {
        auto tr = std::static_pointer_cast<Transform>(components_.front());
        while (!tr->children().empty()) {
            auto child = tr->children().back();
            Object::DestroyImmediate(Ref<Object>(child->gameObject_));
            // The child normally unlinks itself during its destruction. Removing the link again
            // guarantees progress when the child was already being destroyed and returned early.
            tr->RemoveChildLink(child.get());
        }
        if (Transform* parent = tr->parentRaw()) {
            parent->RemoveChildLink(tr.get());
            tr->SetParentRaw(nullptr);
        }
    }
    if (scene_) {
        scene_->RemoveRoot(this);
        scene_ = nullptr;
    }
    // Components keep their owner readable; the owner lets go of them.
    components_.clear();
    ++g_componentListChanges;
    return true;
}

namespace {
// Depth first, parent before children. An inactive object ends its branch, since nothing below it
// can be active.
void CollectActiveByName(const std::shared_ptr<GameObject>& go, std::string_view name, Ref<GameObject>& found) {
    if (found || !go->activeInHierarchy()) return;
    if (go->name() == name) {
        found = Ref<GameObject>(go);
        return;
    }
    auto tr = go->transform();
    for (size_t i = 0; i < tr->children().size() && !found; ++i) {
        CollectActiveByName(tr->children()[i]->gameObject().Shared(), name, found);
    }
}

// Visits inactive objects too, each before its children, so callers filter for themselves.
template <class Fn>
void ForEachObject(const std::shared_ptr<GameObject>& go, Fn&& fn) {
    fn(go);
    auto tr = go->transform();
    if (!tr) return;
    for (size_t i = 0; i < tr->children().size(); ++i) ForEachObject(tr->children()[i]->gameObject().Shared(), fn);
}

// Loaded scenes come first, then the persistent one; templates are not visited. The root list is
// copied so that fn may change it, and there is no early exit, so searches test their own result.
template <class Fn>
void ForEachRoot(Fn&& fn) {
    Engine* e = Engine::Current();
    if (!e) return;
    for (Scene* s : e->scenes().AllScenes()) {
        auto roots = s->roots();
        for (auto& r : roots) fn(r);
    }
}
}  // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Ref<GameObject> found;
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        // Any name with a slash is matched from the roots. "/World/Door/Knob" gives first "World"
        // and rest "Door/Knob", while "/Player" leaves rest empty and matches only a root called
        // Player.
        bool rootOnly = !path.empty() && path.front() == '/';
        if (rootOnly) path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        ForEachRoot([&](const std::shared_ptr<GameObject>& root) {
            if (found || root->name() != first || !root->activeInHierarchy()) return;
            if (rest.empty()) {
                found = Ref<GameObject>(root);
                return;
            }
            // If this root lacks the path, later roots of the same name still get a try. The
            // leaf's hierarchy state also covers the objects between.
            if (auto t = root->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) {
                found = t->gameObject();
            }
        });
        return found;
    }
    ForEachRoot([&](const std::shared_ptr<GameObject>& root) { CollectActiveByName(root, nameOrPath, found); });
    return found;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    ForEachRoot([&](const std::shared_ptr<GameObject>& root) {
        ForEachObject(root, [&](const std::shared_ptr<GameObject>& go) {
            if (go->activeInHierarchy() && go->tag() == tag) out.emplace_back(go);
        });
    });
    return out;
}

std::shared_ptr<GameObject> GameObject::CloneTree(const GameObject& src, CloneMap& map) {
    auto go = std::make_shared<GameObject>(src.name(), PrivateTag{});
    go->tag_ = src.tag_;
    go->layer_ = src.layer_;
    go->activeSelf_ = src.activeSelf_;
    // New objects start with this flag true. Lowering it makes the final refresh a real change, so
    // the activation callbacks run.
    go->activeInHierarchy_ = false;
    map.Add(&src, go);
    for (const auto& c : src.components_) {
        if (!c->cloner_) {
            Log::Warning("Instantiate: a component of '" + src.name() + "' cannot be copied; it was left out.");
            continue;
        }
        auto copy = c->cloner_(*c);
        copy->gameObject_ = go;
        // Added directly rather than through AttachComponent, which could wake the copy before its
        // references are remapped.
        go->components_.push_back(copy);
        ++g_componentListChanges;
        map.Add(c.get(), copy);
    }
    auto srcTr = std::static_pointer_cast<Transform>(src.components_.front());
    auto dstTr = std::static_pointer_cast<Transform>(go->components_.front());
    for (const auto& child : srcTr->children()) {
        auto childCopy = CloneTree(*child->gameObject_, map);
        auto childTr = std::static_pointer_cast<Transform>(childCopy->components_.front());
        dstTr->AddChildLink(childTr);
        childTr->SetParentRaw(dstTr.get());
    }
    return go;
}

Ref<GameObject> GameObject::Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent,
                                        bool worldPositionStays, bool keepName) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is empty or destroyed.");
        return {};
    }
    CloneMap map;
    auto copy = CloneTree(*original, map);
    // Only the top object gets the suffix; copied children keep their names.
    if (!keepName) copy->Object::SetName(original->name() + "(Clone)");
    auto tr = std::static_pointer_cast<Transform>(copy->components_.front());
    auto srcTr = original->transform();
    if (parent) {
        parent->AddChildLink(tr);
        tr->SetParentRaw(parent.get());
        // Without this the copied local values simply apply under the new parent. With it the copy
        // takes the original's world position and rotation.
        if (worldPositionStays) {
            tr->SetPosition(srcTr->position());
            tr->SetRotation(srcTr->rotation());
        }
    } else {
        if (Scene* scene = CreationScene()) scene->AddRoot(copy);
        // The original's local values were relative to a parent the copy lacks, so world values
        // replace them. Local x 1 under an unrotated, unscaled parent at x 10 becomes 11.
        if (srcTr->parentRaw()) {
            tr->SetLocalPosition(srcTr->position());
            tr->SetLocalRotation(srcTr->rotation());
        }
    }
    // Needs the complete map, since a component may refer to any object in the tree. It must
    // precede activation, or callbacks would see references to the originals.
    ForEachObject(copy, [&](const std::shared_ptr<GameObject>& go) {
        for (auto& c : go->components_) c->RemapReferences(map);
    });
    copy->RefreshActiveInHierarchy();
    return Ref<GameObject>(copy);
}

}  // namespace engine
