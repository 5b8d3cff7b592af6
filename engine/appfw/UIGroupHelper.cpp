#include "engine/appfw/UIGroupHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::appfw {

void DefaultUIGroupHelper::Awake() {
    if (Ref<GameObject> object = gameObject())
        m_CachedCanvas = object->GetOrAddComponent<engine::Canvas>();
}

void DefaultUIGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    if (!m_CachedCanvas) {
        if (Ref<GameObject> object = gameObject())
            m_CachedCanvas = object->GetOrAddComponent<engine::Canvas>();
    }
    if (m_CachedCanvas) {
        m_CachedCanvas->SetOverrideSorting(true);
        m_CachedCanvas->SetSortingOrder(DepthFactor * depth);
    }
}

} // namespace engine::appfw
