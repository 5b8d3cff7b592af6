#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "engine/native/JavaValue.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::native {

// Called for a value that has no Java form; the entry (or element) is left out.
using JavaDiscardHandler = std::function<void(const std::string& key, const std::any& value)>;

// Boxes one C++ value as a Java object:
//   std::int32_t -> Integer, std::int64_t -> Long, float -> Float, double -> Double,
//   std::string / const char* -> String, bool -> Integer 1 or 0 (the bridge has no Boolean box),
//   JavaValue -> itself, OrderedMap<std::string, std::any> / OrderedMap<std::string, std::string> -> HashMap,
//   std::vector<std::any> / std::vector<std::string> -> ArrayList (nested containers are converted the same way),
//   an empty std::any -> null.
// Any other type gives std::nullopt.
std::optional<JavaValue> ToJavaObject(const std::any& value);

// A HashMap of the entries, in their order. An entry whose value ToJavaObject cannot convert is left out and
// reported to `onDiscarded`; without a handler it is logged as a warning naming the key and the C++ type.
// A nested map or list with such a value keeps its other entries, and the nested key is reported.
JavaValue ToJavaMap(const OrderedMap<std::string, std::any>& map, const JavaDiscardHandler& onDiscarded = {});
JavaValue ToJavaMap(const OrderedMap<std::string, JavaValue>& map);
// Every entry as two Strings; an absent map gives the empty HashMap.
JavaValue ToJavaMap(const OrderedMap<std::string, std::string>* map);
JavaValue ToJavaMap(const OrderedMap<std::string, std::string>& map);

// An ArrayList of the elements, in order; unconvertible elements are left out as for maps (the key reported
// is the element's index).
JavaValue ToJavaList(const std::vector<std::any>& list, const JavaDiscardHandler& onDiscarded = {});
JavaValue ToJavaList(const std::vector<JavaValue>& list);
JavaValue ToJavaList(const std::vector<std::string>& list);

// An org.json.JSONObject built from a JSON object node. Any other node fails with engine::ArgumentException,
// as Java's JSONObject constructor refuses text that is not an object.
JavaValue ToJavaJSONObject(const engine::json::Json& node);
// The node of a JSONObject (its text parsed); a null reference gives a null node. Another kind fails with
// engine::InvalidCastException.
engine::json::Json FromJavaJSONObject(const JavaValue& value);

// A readable name of the C++ type held ("int", "std::vector<int>"), for messages about discarded values.
std::string AnyTypeName(const std::any& value);

} // namespace engine::native
