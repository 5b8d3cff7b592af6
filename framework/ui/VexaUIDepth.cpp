/*
 * Applies a sorting order once, at start, to either a canvas on the object or the renderers below
 * it. Changing order or isUI after that has no effect through this code.
 */
#include "framework/ui/VexaUIDepth.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

void VexaUIDepth::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaUIDepth>("VexaUIDepth")
        .Property(
            "order", [](const VexaUIDepth& self) { return self.order; },
            [](VexaUIDepth& self, int value) { self.order = value; })
        .Property(
            "isUI", [](const VexaUIDepth& self) { return self.isUI; },
            [](VexaUIDepth& self, bool value) { self.isUI = value; });
}

void VexaUIDepth::Start() {
    if (!isUI) {
        // The renderers are collected only at this moment, so one added below later keeps its own
        // order.
        for (const engine::Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetSortingOrder(order);
        return;
    }
    engine::Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
    // A raycaster is added only along with a new canvas; an existing canvas keeps the setup it
    // has.
    if (!canvas) {
        canvas = gameObject()->AddComponent<engine::Canvas>();
        gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}
