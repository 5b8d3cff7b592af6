#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string_view>
#include <vector>

namespace engine {

namespace detail {

// A 2D affine map with an independent z axis: (x, y) -> (a x + c y + tx, b x + d y + ty), z -> sz z + tz.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    float sz = 1.0f, tz = 0.0f;

    Vector3 Apply(const Vector3& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    // A degenerate axis (zero scale) maps to 0.
    Vector3 ApplyInverse(const Vector3& p) const;
    Affine operator*(const Affine& o) const;
};

} // namespace detail

// Position, rotation and scale of a scene object, and its place in the hierarchy: the parent and the ordered
// children. Every object has exactly one.
//
// World values are 2D: a world position combines the parents' positions, z rotations and x/y scales; z adds
// up with the z scales. The x and y Euler angles are kept and read back but take no part in world values.
class Transform : public Component {
public:
    Transform() = default;
    // Local values only; the copy has no parent and no children.
    Transform(const Transform& other);

    virtual Vector3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(const Vector3& position) { m_LocalPosition = position; }
    Vector3 localEulerAngles() const { return m_LocalEulerAngles; }
    void SetLocalEulerAngles(const Vector3& angles) { m_LocalEulerAngles = angles; }
    Quaternion localRotation() const { return Quaternion::Euler(m_LocalEulerAngles); }
    void SetLocalRotation(const Quaternion& rotation) { m_LocalEulerAngles = rotation.eulerAngles(); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale) { m_LocalScale = scale; }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    // World Euler angles: the sum of the z angles up the hierarchy, x and y of this transform.
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& angles);
    Quaternion rotation() const { return Quaternion::Euler(eulerAngles()); }
    void SetRotation(const Quaternion& rotation) { SetEulerAngles(rotation.eulerAngles()); }
    // The product of the local scales up the hierarchy.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Looks along +z; rotations keep it so.
    Vector3 forward() const { return Vector3::forward(); }
    Vector3 right() const;
    Vector3 up() const;

    Ref<Transform> parent() const;
    // Moves under `parent` (null: the top of the scene, or of the templates for a template root), as the last
    // child. worldPositionStays keeps the world position, z rotation and scale; otherwise the local values are
    // kept. Making a transform a child of itself or of one of its descendants is logged and refused. The
    // object's active state in the hierarchy follows its new parent (enable and disable hooks run).
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    // The topmost transform above this one (itself at the top).
    Ref<Transform> root() const;
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    // ArgumentOutOfRangeException outside [0, childCount).
    Ref<Transform> GetChild(int index) const;
    // The descendant at a relative path of child names "A/B/C", inactive ones included; at each step the first
    // child of that name. The empty path is this transform. Null when a step is missing.
    Ref<Transform> Find(std::string_view path) const;

    // Place among the siblings (the parent's children, or the top-level objects of the scene).
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    const Transform* ParentTransform() const { return m_Parent; }

    Vector3 m_LocalPosition;
    Vector3 m_LocalEulerAngles;
    Vector3 m_LocalScale = Vector3::one();

private:
    friend struct detail::SceneCore;
    friend class GameObject;

    // Sets the local values that give these world values under the current parent. A zero parent scale keeps
    // the local scale of that axis.
    void KeepWorld(const Vector3& position, const Vector3& angles, const Vector3& scale);
    detail::Affine LocalMatrix() const;
    detail::Affine WorldMatrix() const;
    float WorldAngleZ() const;

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
};

} // namespace engine
