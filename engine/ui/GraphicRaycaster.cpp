/*
 * Tests a pointer position against the graphics of one canvas and keeps a process-wide list of
 * enabled raycasters. Raycast collects hits in drawing order, sorts them topmost first and appends
 * them to the caller's list. OnEnable and OnDisable maintain the shared list that allRaycasters
 * hands out.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ScreenConversions.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

namespace {

// Created on first use and never destroyed, so raycasters disabled during static destruction can
// still reach it.
std::vector<Ref<GraphicRaycaster>>& Registry() {
    static auto* raycasters = new std::vector<Ref<GraphicRaycaster>>();
    return *raycasters;
}

} // namespace

Ref<Canvas> GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Ref<Camera> GraphicRaycaster::eventCamera() const {
    const Ref<Canvas> own = canvas();
    return own ? own->eventCamera() : Ref<Camera>();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const Ref<Canvas> own = canvas();
    if (!IsActive() || !own || !own->isActiveAndEnabled())
        return;
    const Ref<Camera> camera = eventCamera();
    const Ref<Canvas> root = own->rootCanvas();
    // Without a camera, a world-space root canvas still does not count as an overlay.
    const bool overlay = !camera && root && root->renderMode() != RenderMode::WorldSpace;
    const int sortingLayer = own->sortingLayerValue();
    const int sortingOrder = own->sortingOrder();

    // Candidates in drawing order: parents before children, earlier siblings before later ones.
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (const Ref<Graphic>& graphic : own->GetComponentsInChildren<Graphic>()) {
        // Counted before any test, so skipped graphics use up numbers too: if the second of three
        // is no raycast target, the hits can have depths 0 and 2.
        const int order = depth++;
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || graphic->canvas() != own)
            continue;
        const Ref<RectTransform> rect = graphic->rectTransform();
        // This has to come before Graphic::Raycast, which relies on the point being inside the
        // rectangle and does not check it.
        if (!rect || !RectangleContainsScreenPoint(rect, eventData.position, camera))
            continue;
        if (!graphic->Raycast(eventData.position, camera))
            continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
        hit.graphic = graphic;
        hit.eventCamera = camera;
        hit.depth = order;
        hit.sortingLayer = sortingLayer;
        hit.sortingOrder = sortingOrder;
        hit.screenOverlay = overlay;
        hit.screenPosition = eventData.position;
        ScreenPointToWorldPointInRectangle(rect, eventData.position, camera, hit.worldPosition);
        // Measured along world z only, not along the ray: a camera at z -10 and a hit at z 5 give
        // 15. Without a camera the field keeps its initial value.
        if (camera)
            hit.distance = hit.worldPosition.z - camera->transform()->position().z;
        hits.push_back(std::move(hit));
    }
    // Later drawn means on top, so depths 0, 2, 5 become 5, 2, 0.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // Starts at 0 for each call, even when results already holds hits from other raycasters.
        hits[i].index = static_cast<int>(i);
        results.push_back(std::move(hits[i]));
    }
}

void GraphicRaycaster::OnEnable() {
    // Drops references that have become null before adding this one at the end, which keeps the
    // list in enabling order.
    std::erase_if(Registry(), [](const Ref<GraphicRaycaster>& raycaster) { return !raycaster; });
    Registry().push_back(Ref<GraphicRaycaster>(this));
}

void GraphicRaycaster::OnDisable() {
    const Object* self = this;
    std::erase_if(Registry(), [self](const Ref<GraphicRaycaster>& raycaster) {
        return !raycaster || raycaster.Identity() == self;
    });
}

// Returns a copy, so a caller can loop over it while raycasters are enabled or disabled.
std::vector<Ref<GraphicRaycaster>> GraphicRaycaster::allRaycasters() {
    std::erase_if(Registry(), [](const Ref<GraphicRaycaster>& raycaster) { return !raycaster; });
    return Registry();
}

} // namespace engine
