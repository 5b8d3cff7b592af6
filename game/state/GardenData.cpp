/*
 * Pads garden slot lists and converts them to and from JSON through the base list type.
 */
#include "game/state/GardenData.h"

#include "engine/json/JsonSerializer.h"

bool FlowerSlotList::PadTo(int count) {
    // Taken before the loop changes Count(): padding {7} to 3 gives {7, -1, -1} and true.
    const bool grows = Count() < count;
    while (Count() < count)
        Add(-1);
    return grows;
}

engine::json::Json JsonWriteValue(const FlowerSlotList& slots) {
    // The cast selects the base type's conversion; without it this function would be chosen again.
    return engine::json::ToJsonValue(static_cast<const VexaSerializableList<int>&>(slots));
}

void JsonReadValue(const engine::json::Json& json, FlowerSlotList& slots) {
    using List = VexaSerializableList<int>;
    if (json.is_null()) {
        slots.Clear();
        return;
    }
    // The bare array of earlier builds is the list itself.
    const engine::json::Json wrapped = json.is_array() ? engine::json::Json{{"list", json}} : json;
    static_cast<List&>(slots) = engine::json::FromJsonValue<List>(wrapped);
}
