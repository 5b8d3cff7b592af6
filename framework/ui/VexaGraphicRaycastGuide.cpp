/*
 * Registers the marker component with the component registry under its class name.
 */
#include "framework/ui/VexaGraphicRaycastGuide.h"

#include "engine/appfw/ComponentRegistry.h"

void VexaGraphicRaycastGuide::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<VexaGraphicRaycastGuide>("VexaGraphicRaycastGuide");
}
