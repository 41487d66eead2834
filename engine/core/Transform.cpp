/*
 * Computes world placement on demand from local values and edits the tree those values hang in. No
 * world value is cached: the getters walk parent_ up to the root, and the world setters convert
 * through the parent back to local values. Each parent-child link has two halves, an owning
 * shared_ptr in the parent's children_ and a raw parent_ pointing back, and SetParent changes
 * both. A transform without a parent is listed through its GameObject in the scene's roots
 * instead. Static counters grow on changes so that outside caches can notice them.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineScenes.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

Ref<Transform> Transform::parent() const {
    if (!parent_) return {};
    return parent_->SelfRef<Transform>();
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t)->SelfRef<Transform>();
}

// The walk starts at this transform itself, so a transform counts as its own child; SetParent
// relies on that to refuse self-parenting.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(const Ref<Transform>& newParent, bool worldPositionStays) {
    // Setting the same parent again does nothing, so the sibling index is kept.
    if (newParent.get() == parent_) return;
    // A cycle would make each loop that climbs parent_ run forever.
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + newParent->name() + "' lies below '" + name() +
                   "'; an object cannot be its own ancestor.");
        return;
    }
    if (!gameObject_) return;
    // World values must be read while parent_ still names the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    // RemoveChildLink drops the old parent's shared_ptr; this one keeps the transform alive until
    // it is linked again.
    auto self = std::static_pointer_cast<Transform>(shared_from_this());
    Scene* scene = gameObject_->scene();
    if (parent_) {
        parent_->RemoveChildLink(this);
    } else if (scene) {
        scene->RemoveRoot(gameObject_.get());
    }
    gameObject_->SetScene(nullptr);
    if (newParent) {
        newParent->AddChildLink(self);
        parent_ = newParent.get();
    } else {
        parent_ = nullptr;
        // A detached object goes to the scene read above, before SetScene(nullptr); only without
        // one does the engine's creation target step in.
        Scene* target = scene;
        if (!target) {
            if (Engine* e = Engine::Current()) target = e->scenes().CreationTarget();
        }
        if (target) target->AddRoot(gameObject_);
    }
    if (worldPositionStays) {
        // Runs after parent_ is switched, because the setters convert through the new parent.
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1, 1, 1);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0 no local value can restore the world one, so the world value is
        // stored undivided.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    // Counted even when the local values stay as they were, since the new parent alone can move
    // the object in the world.
    ++changeCount_;
    ++hierarchyChangeCount_;
    gameObject_->RefreshActiveInHierarchy();
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return Ref<Transform>(children_[index]);
}

// Takes one path segment per pass and skips empty ones, so "a//b" equals "a/b", while "" and "/"
// find nothing. There is no backtracking: if the first child named "a" has no "b", a second "a" is
// not tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->IsAlive() && c->name() == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return {};
        current = next;
    }
    if (current == this) return {};
    return const_cast<Transform*>(current)->SelfRef<Transform>();
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        for (size_t i = 0; i < parent_->children_.size(); ++i) {
            if (parent_->children_[i].get() == this) return static_cast<int>(i);
        }
        return 0;
    }
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    return s ? std::max(0, s->RootIndex(gameObject_.get())) : 0;
}

// The index counts positions after removal: with A, B, C, moving A to 1 first leaves B, C and then
// gives B, A, C. Out-of-range values are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    // Sibling order is drawing order: caches of it watch these counts.
    ++changeCount_;
    ++hierarchyChangeCount_;
    // Keeps this transform alive between the removal and the insertion.
    auto self = std::static_pointer_cast<Transform>(shared_from_this());
    if (parent_) {
        Transform* p = parent_;
        p->RemoveChildLink(this);
        index = std::clamp(index, 0, p->childCount());
        p->AddChildLink(self, index);
        return;
    }
    Scene* s = gameObject_ ? gameObject_->scene() : nullptr;
    if (!s) return;
    auto go = gameObject_;
    s->RemoveRoot(go.get());
    s->AddRoot(go, std::clamp(index, 0, s->rootCount()));
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    // SetParent removes the child from children_, so the loop takes the last one each time instead
    // of iterating over a changing vector.
    while (!children_.empty()) {
        auto child = children_.back();
        child->SetParent(Ref<Transform>(), true);
    }
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition();
    return parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition());
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Each ancestor multiplies from the left, as the outermost rotation applies last.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    ++changeCount_;
}

// Multiplies scales axis by axis and ignores rotations: (2,1,1) over (3,1,1) gives (6,1,1). With a
// rotated child under an unevenly scaled parent this only approximates what the matrix does.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = Vector3(s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z);
    }
    return s;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition(), localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        SetRotation(r * rotation());
    } else {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left.
        localRotation_ = localRotation_ * r;
        ++changeCount_;
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // The limit is on the squared length, so points nearer than about 1e-6 units give no usable
    // direction and leave the rotation alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

// Puts this transform in the place of old, taking its placement, parent slot and children. The
// caller must hold its own reference to old, because the parent's is overwritten while old is
// still being read.
void Transform::AdoptHierarchyOf(Transform& old) {
    localPosition_ = old.localPosition_;
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    auto self = std::static_pointer_cast<Transform>(shared_from_this());
    parent_ = old.parent_;
    if (parent_) {
        for (auto& c : parent_->children_) {
            // Replacing the slot in place keeps the sibling index.
            if (c.get() == &old) c = self;
        }
    }
    children_ = std::move(old.children_);
    old.children_.clear();
    old.parent_ = nullptr;
    // The raw back pointers still name old until they are redirected here.
    for (auto& c : children_) c->parent_ = this;
    ++changeCount_;
}

// Drops only the parent's owning half of the link; the child's parent_ is left for the caller to
// change.
void Transform::RemoveChildLink(Transform* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
}

// The default -1 and indexes past the end append. The child's parent_ is not set here.
void Transform::AddChildLink(std::shared_ptr<Transform> child, int index) {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

}  // namespace engine
