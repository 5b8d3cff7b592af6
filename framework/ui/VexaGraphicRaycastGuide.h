#pragma once

#include "engine/scene/Component.h"

// A marker on the graphics a guide may let touches reach; it has no settings and does nothing itself.
class VexaGraphicRaycastGuide : public engine::Component {
public:
    VexaGraphicRaycastGuide() = default;
    VexaGraphicRaycastGuide(const VexaGraphicRaycastGuide& other) = default;

    static void RegisterComponentType();
};
