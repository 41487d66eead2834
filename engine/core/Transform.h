#pragma once
// Transform: placement of a scene object and its place in the hierarchy.
// Children are kept in sibling order; the parent owns them.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    // A copy takes the placement only; hierarchy links are rebuilt by Instantiate.
    Transform(const Transform& other)
        : Component(other),
          localPosition_(other.localPosition_),
          localRotation_(other.localRotation_),
          localScale_(other.localScale_) {}

    Ref<Transform> parent() const;
    // Moves this transform under `parent` (empty: to the root of its scene).
    // With worldPositionStays the world placement is kept, else the local one.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, empty when out of range.
    Ref<Transform> GetChild(int index) const;
    // A descendant by "a/b/c" path of child names (first match at each level).
    Ref<Transform> Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    const std::vector<std::shared_ptr<Transform>>& children() const { return children_; }

    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        ++changeCount_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        ++changeCount_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        ++changeCount_;
    }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());

    // Hierarchy plumbing for GameObject (not for game code).
    Transform* parentRaw() const { return parent_; }
    void AdoptHierarchyOf(Transform& old);
    void RemoveChildLink(Transform* child);
    void AddChildLink(std::shared_ptr<Transform> child, int index = -1);
    void SetParentRaw(Transform* p) {
        parent_ = p;
        ++changeCount_;
        ++hierarchyChangeCount_;
    }

    // Grows whenever any transform's placement, parent or sibling order changes, so
    // a cache of world poses (the physics world's) or of the UI drawing order can
    // tell at once that nothing moved.
    static uint64_t changeCount() { return changeCount_; }
    // Grows only when a parent or a sibling order changes (the UI drawing order's key).
    static uint64_t hierarchyChangeCount() { return hierarchyChangeCount_; }

protected:
    Vector3 localPosition_ = Vector3(0, 0, 0);
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3(1, 1, 1);

    static inline uint64_t changeCount_ = 0;
    static inline uint64_t hierarchyChangeCount_ = 0;

private:
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<Transform>> children_;
};

}  // namespace engine
