#include "engine/native/JavaConvert.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::native {

namespace {

using AnyMap = OrderedMap<std::string, std::any>;
using TextMap = OrderedMap<std::string, std::string>;
using AnyList = std::vector<std::any>;
using TextList = std::vector<std::string>;

void ReportDiscarded(const JavaDiscardHandler& onDiscarded, const std::string& key, const std::any& value) {
    if (onDiscarded) {
        onDiscarded(key, value);
        return;
    }
    Log::Warning("A value of type " + AnyTypeName(value) + " has no Java form; the entry \"" + key +
                 "\" is left out of the Java value.");
}

std::optional<JavaValue> Convert(const std::any& value, const std::string& key, const JavaDiscardHandler& onDiscarded);

JavaValue ConvertMap(const AnyMap& map, const std::string& prefix, const JavaDiscardHandler& onDiscarded) {
    JavaHashMap converted;
    for (const auto& [key, value] : map) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (std::optional<JavaValue> boxed = Convert(value, path, onDiscarded))
            converted.Put(key, std::move(*boxed));
        else
            ReportDiscarded(onDiscarded, path, value);
    }
    return JavaValue(std::move(converted));
}

JavaValue ConvertList(const AnyList& list, const std::string& prefix, const JavaDiscardHandler& onDiscarded) {
    JavaArrayList converted;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = prefix + "[" + std::to_string(i) + "]";
        if (std::optional<JavaValue> boxed = Convert(list[i], path, onDiscarded))
            converted.Add(std::move(*boxed));
        else
            ReportDiscarded(onDiscarded, path, list[i]);
    }
    return JavaValue(std::move(converted));
}

// The boxed value, or nullopt for a type without a Java form. Nested containers report their own discarded
// entries under `key`'s path.
std::optional<JavaValue> Convert(const std::any& value, const std::string& key, const JavaDiscardHandler& onDiscarded) {
    if (!value.has_value())
        return JavaValue::Null();
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return JavaValue::Integer(*v);
    if (const auto* v = std::any_cast<std::int64_t>(&value))
        return JavaValue::LongBox(*v);
    if (const auto* v = std::any_cast<long long>(&value))
        return JavaValue::LongBox(static_cast<std::int64_t>(*v));
    if (const auto* v = std::any_cast<float>(&value))
        return JavaValue::FloatBox(*v);
    if (const auto* v = std::any_cast<double>(&value))
        return JavaValue::DoubleBox(*v);
    if (const auto* v = std::any_cast<bool>(&value))
        return JavaValue::Integer(*v ? 1 : 0);
    if (const auto* v = std::any_cast<std::string>(&value))
        return JavaValue(*v);
    if (const auto* v = std::any_cast<const char*>(&value))
        return JavaValue(*v);
    if (const auto* v = std::any_cast<JavaValue>(&value))
        return *v;
    if (const auto* v = std::any_cast<AnyMap>(&value))
        return ConvertMap(*v, key, onDiscarded);
    if (const auto* v = std::any_cast<TextMap>(&value))
        return ToJavaMap(*v);
    if (const auto* v = std::any_cast<AnyList>(&value))
        return ConvertList(*v, key, onDiscarded);
    if (const auto* v = std::any_cast<TextList>(&value))
        return ToJavaList(*v);
    return std::nullopt;
}

} // namespace

std::optional<JavaValue> ToJavaObject(const std::any& value) {
    // Nested containers keep what converts; their own discarded entries are only logged here.
    return Convert(value, "", {});
}

JavaValue ToJavaMap(const OrderedMap<std::string, std::any>& map, const JavaDiscardHandler& onDiscarded) {
    return ConvertMap(map, "", onDiscarded);
}

JavaValue ToJavaMap(const OrderedMap<std::string, JavaValue>& map) {
    JavaHashMap converted;
    for (const auto& [key, value] : map)
        converted.Put(key, value);
    return JavaValue(std::move(converted));
}

JavaValue ToJavaMap(const OrderedMap<std::string, std::string>* map) {
    return map ? ToJavaMap(*map) : JavaValue(JavaHashMap());
}

JavaValue ToJavaMap(const OrderedMap<std::string, std::string>& map) {
    JavaHashMap converted;
    for (const auto& [key, value] : map)
        converted.Put(key, JavaValue(value));
    return JavaValue(std::move(converted));
}

JavaValue ToJavaList(const std::vector<std::any>& list, const JavaDiscardHandler& onDiscarded) {
    return ConvertList(list, "", onDiscarded);
}

JavaValue ToJavaList(const std::vector<JavaValue>& list) {
    JavaArrayList converted;
    for (const JavaValue& item : list)
        converted.Add(item);
    return JavaValue(std::move(converted));
}

JavaValue ToJavaList(const std::vector<std::string>& list) {
    JavaArrayList converted;
    for (const std::string& item : list)
        converted.Add(JavaValue(item));
    return JavaValue(std::move(converted));
}

JavaValue ToJavaJSONObject(const engine::json::Json& node) {
    if (!node.is_object())
        throw ArgumentException("A Java JSONObject is made from a JSON object, not " +
                                std::string(engine::json::KindName(node)) + ".");
    return JavaValue::JSONObject(engine::json::Dump(node));
}

engine::json::Json FromJavaJSONObject(const JavaValue& value) {
    if (value.IsNull() && (value.Kind() == JavaKind::Null || value.Kind() == JavaKind::JSONObject))
        return engine::json::Json();
    return engine::json::Parse(value.AsJSONObjectText());
}

std::string AnyTypeName(const std::any& value) {
    if (!value.has_value())
        return "empty";
    const char* mangled = value.type().name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace engine::native
