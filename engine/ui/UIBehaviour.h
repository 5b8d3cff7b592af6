#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// Base of the UI components.
class UIBehaviour : public Behaviour {
public:
    // Active in the hierarchy and enabled.
    virtual bool IsActive() const { return isActiveAndEnabled(); }

protected:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& other) = default;
};

} // namespace engine
