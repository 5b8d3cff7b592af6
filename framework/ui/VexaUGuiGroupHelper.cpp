/*
 * Gives a UI group a canvas of its own, sorted at its depth times DepthFactor, and fits the group
 * to its parent. The depth is kept beside the cached canvas, so Start can apply it again whether
 * or not SetDepth has been called.
 */
#include "framework/ui/VexaUGuiGroupHelper.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GraphicRaycaster.h"

void VexaUGuiGroupHelper::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUGuiGroupHelper>("VexaUGuiGroupHelper");
}

void VexaPlainGroupHelper::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaPlainGroupHelper>("VexaPlainGroupHelper");
}

void VexaUGuiGroupHelper::Awake() {
    engine::Ref<engine::GameObject> object = gameObject();
    m_CachedCanvas = object->GetOrAddComponent<engine::Canvas>();
    object->GetOrAddComponent<engine::GraphicRaycaster>();
}

void VexaUGuiGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    // Awake may not have cached the canvas yet. Fetching it with GetOrAddComponent here and there
    // means both end up with one canvas. Depth 3 then sorts at 30000.
    if (!m_CachedCanvas)
        m_CachedCanvas = gameObject()->GetOrAddComponent<engine::Canvas>();
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(DepthFactor * depth);
}

void VexaUGuiGroupHelper::Start() {
    if (m_CachedCanvas) {
        m_CachedCanvas->SetOverrideSorting(true);
        m_CachedCanvas->SetSortingOrder(DepthFactor * m_Depth);
    }
    if (engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    }
    // Read after the rectangle is stretched, so x and y keep the result of that and only world z
    // changes.
    engine::Ref<engine::Transform> own = transform();
    engine::Vector3 position = own->position();
    position.z = 0.0f;
    own->SetPosition(position);
}
