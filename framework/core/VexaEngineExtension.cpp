/*
 * Switches scene objects on or off and adds up numbers in keyed maps; the int, float and double
 * overloads of AddExt share one template.
 */
#include "framework/core/VexaEngineExtension.h"

namespace {

template <class V> void Accumulate(engine::OrderedMap<int, V>& dic, int key, V value) {
    // One lookup is enough on a hit, since Find points at the stored value: key 3 holding 5 holds
    // 7 after adding 2.
    if (V* existing = dic.Find(key))
        *existing += value;
    else
        dic.Add(key, value);
}

} // namespace

void VexaEngineExtension::TrySetActive(const engine::Ref<engine::GameObject>& go, bool set) {
    engine::GameObject* object = go.Get();
    if (object && object->activeSelf() != set)
        object->SetActive(set);
}

void VexaEngineExtension::AddExt(engine::OrderedMap<int, int>& dic, int key, int value) {
    Accumulate(dic, key, value);
}

void VexaEngineExtension::AddExt(engine::OrderedMap<int, float>& dic, int key, float value) {
    Accumulate(dic, key, value);
}

void VexaEngineExtension::AddExt(engine::OrderedMap<int, double>& dic, int key, double value) {
    Accumulate(dic, key, value);
}
