/*
 * Computes world values from local ones by walking the parent chain, and edits the hierarchy.
 * Nothing is cached: each world query rebuilds its result from the local values, so a change to a
 * parent shows at once in its descendants and the cost grows with depth. World setters go the
 * other way, removing the parent's share before storing a local value. Links are changed through
 * SceneCore, and the upward walks rely on the parent chain having no cycle.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace detail {

// Takes off the translation, then inverts the 2 x 2 part by its determinant. With a = d = 2, b = c
// = 0 and tx = 10, x = 14 gives 4 and then 2.
Vector3 Affine::ApplyInverse(const Vector3& p) const {
    const float x = p.x - tx;
    const float y = p.y - ty;
    const float det = a * d - b * c;
    Vector3 result;
    // x and y are solved together, so a zero scale on either one leaves both at 0; z is handled
    // apart from them.
    if (std::fabs(det) > 1e-12f) {
        result.x = (d * x - c * y) / det;
        result.y = (-b * x + a * y) / det;
    }
    result.z = sz != 0.0f ? (p.z - tz) / sz : 0.0f;
    return result;
}

// The product applies o first and this map second, so a parent stands on the left of its child. A
// parent with scale 2 and tx 10 and an unrotated child at x 3 give tx = 2 * 3 + 10 = 16.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

} // namespace detail

namespace {

// A world scale of 6 under a parent scale of 2 gives 3. With a parent scale of 0 no local value
// could give the wanted one, so the current one stays.
float KeepScale(float world, float parent, float current) {
    return parent != 0.0f ? world / parent : current;
}

} // namespace

// The links keep their empty initialisers: a copied parent pointer would name a parent whose child
// list lacks this transform.
Transform::Transform(const Transform& other)
    : Component(other), m_LocalPosition(other.m_LocalPosition), m_LocalEulerAngles(other.m_LocalEulerAngles),
      m_LocalScale(other.m_LocalScale) {}

// Scales, then rotates about z, then translates. With scale (2, 1) and 90 degrees, the local point
// (1, 0) lands at (0, 2) from the position.
detail::Affine Transform::LocalMatrix() const {
    const float radians = m_LocalEulerAngles.z * Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Read through the virtual getter, so a derived class that computes its position also affects
    // world values.
    const Vector3 position = localPosition();
    detail::Affine m;
    m.a = cosine * m_LocalScale.x;
    m.b = sine * m_LocalScale.x;
    m.c = -sine * m_LocalScale.y;
    m.d = cosine * m_LocalScale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.sz = m_LocalScale.z;
    m.tz = position.z;
    return m;
}

detail::Affine Transform::WorldMatrix() const {
    detail::Affine world = LocalMatrix();
    // Each ancestor is multiplied on the left, going upwards; swapping the operands would apply
    // the parents before the child.
    for (const Transform* parent = m_Parent; parent; parent = parent->m_Parent)
        world = parent->LocalMatrix() * world;
    return world;
}

float Transform::WorldAngleZ() const {
    float angle = 0.0f;
    for (const Transform* t = this; t; t = t->m_Parent)
        angle += t->m_LocalEulerAngles.z;
    return angle;
}

Vector3 Transform::position() const {
    // The parent's matrix is enough, because a transform's own rotation and scale do not move its
    // origin.
    return m_Parent ? m_Parent->WorldMatrix().Apply(localPosition()) : localPosition();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(m_Parent ? m_Parent->WorldMatrix().ApplyInverse(position) : position);
}

Vector3 Transform::eulerAngles() const {
    // fmod keeps the sign of the sum, so -90 stays -90 and is lifted to 270; 725 becomes 5. The
    // result lies in the range from 0 to 360.
    float z = std::fmod(WorldAngleZ(), 360.0f);
    if (z < 0.0f)
        z += 360.0f;
    return {m_LocalEulerAngles.x, m_LocalEulerAngles.y, z};
}

void Transform::SetEulerAngles(const Vector3& angles) {
    const float parentAngle = m_Parent ? m_Parent->WorldAngleZ() : 0.0f;
    // The local angle is not wrapped: asking for 10 under a parent at 350 stores -340, which
    // eulerAngles() reads back as 10.
    m_LocalEulerAngles = {angles.x, angles.y, angles.z - parentAngle};
}

// Multiplies axis by axis and ignores rotation, so under an unevenly scaled parent a rotated
// child's value differs from the stretch in its world matrix.
Vector3 Transform::lossyScale() const {
    Vector3 scale = m_LocalScale;
    for (const Transform* parent = m_Parent; parent; parent = parent->m_Parent)
        scale = Vector3::Scale(scale, parent->m_LocalScale);
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return WorldMatrix().Apply(localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return WorldMatrix().ApplyInverse(worldPoint);
}

Vector3 Transform::right() const {
    // Built from the angle alone, so the direction has length 1 whatever the scales are.
    const float radians = WorldAngleZ() * Deg2Rad;
    return {std::cos(radians), std::sin(radians), 0.0f};
}

Vector3 Transform::up() const {
    const float radians = WorldAngleZ() * Deg2Rad;
    return {-std::sin(radians), std::cos(radians), 0.0f};
}

// Works against the parent linked at the time of the call, so SetParent must link the new one
// first.
void Transform::KeepWorld(const Vector3& position, const Vector3& angles, const Vector3& scale) {
    const Vector3 parentScale = m_Parent ? m_Parent->lossyScale() : Vector3::one();
    m_LocalScale = {KeepScale(scale.x, parentScale.x, m_LocalScale.x),
                    KeepScale(scale.y, parentScale.y, m_LocalScale.y),
                    KeepScale(scale.z, parentScale.z, m_LocalScale.z)};
    SetEulerAngles(angles);
    SetPosition(position);
}

Ref<Transform> Transform::parent() const {
    return m_Parent && IsAlive() ? Ref<Transform>(m_Parent) : Ref<Transform>();
}

void Transform::SetParent(const Ref<Transform>& parentRef, bool worldPositionStays) {
    if (!IsAlive() || !m_GameObject)
        return;
    Transform* newParent = parentRef.Get();
    // Asking for the current parent changes nothing: the sibling place stays and no hooks run.
    if (newParent == m_Parent)
        return;
    // Walks up from the new parent; meeting this transform there means the move would close a
    // loop, and the upward walks in this class would then not end.
    for (const Transform* t = newParent; t; t = t->m_Parent) {
        if (t == this) {
            Log::Error("'" + name() + "' can not become a child of itself or of one of its descendants.");
            return;
        }
    }
    // Read before unlinking, since these values depend on the old parent.
    const Vector3 worldPosition = position();
    const Vector3 worldAngles = eulerAngles();
    const Vector3 worldScale = lossyScale();
    detail::SceneCore::Unlink(*this);
    detail::SceneCore::LinkLast(*this, newParent);
    if (worldPositionStays)
        KeepWorld(worldPosition, worldAngles, worldScale);
    // Comes last, so hooks that run here find the new parent and the final local values in place.
    detail::SceneCore::Reconcile(*m_GameObject);
}

Ref<Transform> Transform::root() const {
    const Transform* top = this;
    while (top->m_Parent)
        top = top->m_Parent;
    return IsAlive() ? Ref<Transform>(const_cast<Transform*>(top)) : Ref<Transform>();
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    const Transform* target = ancestor.Get();
    if (!target)
        return false;
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == target)
            return true;
    return false;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw ArgumentOutOfRangeException("Child index " + std::to_string(index) + " is out of range; '" + name() +
                                          "' has " + std::to_string(childCount()) + " children.");
    return Ref<Transform>(m_Children[static_cast<std::size_t>(index)]);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        // "A/B" yields the step "A" and leaves "B"; the last step leaves an empty path, which ends
        // the loop. "A/" therefore finds the same child as "A".
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_Children) {
            if (child->m_GameObject && child->m_GameObject->name() == step) {
                next = child;
                break;
            }
        }
        // There is no going back: when the first child named "A" has no "B", the search fails even
        // if a later "A" has one.
        if (!next)
            return {};
        current = next;
    }
    return IsAlive() ? Ref<Transform>(const_cast<Transform*>(current)) : Ref<Transform>();
}

int Transform::GetSiblingIndex() const {
    if (!m_GameObject)
        return 0;
    const std::vector<Transform*>& siblings = detail::SceneCore::Siblings(const_cast<Transform&>(*this));
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // A transform missing from its list reports 0, the same as the first sibling.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_GameObject)
        return;
    std::vector<Transform*>& siblings = detail::SceneCore::Siblings(*this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end())
        return;
    // Removed before the index is clamped, so the index means the place in the finished list:
    // moving A to 1 in [A, B, C] gives [B, A, C]. Two entries remain here, so 2 is the highest
    // index.
    siblings.erase(it);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The largest int is clamped to the end of the list.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace engine
