#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/core/VexaDebug.h"

#include <string>

class VexaUIComponent {
public:
    // The T of the descendant at the child path "A/B/C" under transform; null when it has none. A missing
    // descendant is logged (while debugging) and gives null.
    template <class T>
    static engine::Ref<T> FindComponent(const engine::Ref<engine::Transform>& transform, const std::string& path) {
        engine::Ref<engine::Transform> found = transform ? transform->Find(path) : engine::Ref<engine::Transform>();
        if (!found) {
            VexaDebug::LogDR("{0}", path);
            return {};
        }
        return found->GetComponent<T>();
    }
};
