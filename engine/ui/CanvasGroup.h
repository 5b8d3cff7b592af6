#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Settings for a whole UI subtree: its alpha, whether its widgets can be used, and whether it takes pointer events
// at all. Groups nest: the enabled groups on an object and its parents all apply, up to and including the first
// that ignores its parent groups.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

    // 0 to 1, clamped.
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // False when a group that applies to the object does not block raycasts: its graphics are not hit.
    static bool AllowsRaycasts(const GameObject& object);
    // False when a group that applies to the object is not interactable: its widgets can not be used.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas of the groups that apply.
    static float AlphaOf(const GameObject& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace engine
