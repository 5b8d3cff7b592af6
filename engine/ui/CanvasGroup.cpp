/*
 * Answers whether an object accepts raycasts and interaction, and how opaque it is, by combining
 * the canvas groups on it and its ancestors at each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Calls visit for each enabled group that applies to the object, nearest first, until it answers false.
template <class Visit> void VisitGroups(const GameObject& object, Visit&& visit) {
    for (Ref<Transform> t = object.transform(); t; t = t->parent()) {
        bool last = false;
        for (const Ref<CanvasGroup>& group : t->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, including its ignoreParentGroups.
            if (!group->enabled())
                continue;
            if (!visit(*group))
                return;
            // Only noted here, so the other groups on the same object still count before the walk
            // stops.
            last = last || group->ignoreParentGroups();
        }
        if (last)
            return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Keeps the product in AlphaOf within 0 to 1.
    m_Alpha = Clamp01(alpha);
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts();
        // The first refusal ends the walk; with no groups the answer stays true.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& group) {
        allowed = group.interactable();
        return allowed;
    });
    return allowed;
}

float CanvasGroup::AlphaOf(const GameObject& object) {
    float alpha = 1.0f;
    VisitGroups(object, [&](const CanvasGroup& group) {
        // Two nested groups of 0.5 give 0.25.
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

} // namespace engine
