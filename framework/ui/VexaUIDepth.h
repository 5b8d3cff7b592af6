#pragma once

#include "engine/scene/Behaviour.h"

// Fixes a drawing order when it starts: with isUI, its own canvas (added with a raycaster when missing) overrides
// the sorting with `order`; without, every renderer below it, inactive ones included, takes `order`.
class VexaUIDepth : public engine::Behaviour {
public:
    VexaUIDepth() = default;
    VexaUIDepth(const VexaUIDepth& other) = default;

    static void RegisterComponentType();

    int order = 0;
    bool isUI = true;

protected:
    void Start() override;
};
