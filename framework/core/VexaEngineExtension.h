#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Scene-object and dictionary shortcuts.
class VexaEngineExtension {
public:
    // Sets the object's own active flag only when it differs from `set`; the active state in the hierarchy plays
    // no part. A null or destroyed object is left alone.
    static void TrySetActive(const engine::Ref<engine::GameObject>& go, bool set);

    // Adds value to the entry of key, creating it with value when it is missing.
    static void AddExt(engine::OrderedMap<int, int>& dic, int key, int value);
    static void AddExt(engine::OrderedMap<int, float>& dic, int key, float value);
    static void AddExt(engine::OrderedMap<int, double>& dic, int key, double value);
};
