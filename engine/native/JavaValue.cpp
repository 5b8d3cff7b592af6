#include "engine/native/JavaValue.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exception.h"
#include "engine/native/JavaThrowable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace engine::native {

namespace {

const std::string EmptyText;

// Shortest round-trip digits, with ".0" added to integral values so that a float never reads like an int.
template <typename T> std::string RealText(T value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos)
        text += ".0";
    return text;
}

constexpr auto kJavaKindNames = engine::MakeEnumNames<JavaKind>({
    {JavaKind::Void, "void"},
    {JavaKind::Null, "null"},
    {JavaKind::Boolean, "boolean"},
    {JavaKind::Int, "int"},
    {JavaKind::Long, "long"},
    {JavaKind::Float, "float"},
    {JavaKind::Double, "double"},
    {JavaKind::String, "String"},
    {JavaKind::Integer, "Integer"},
    {JavaKind::LongBox, "Long"},
    {JavaKind::FloatBox, "Float"},
    {JavaKind::DoubleBox, "Double"},
    {JavaKind::HashMap, "HashMap"},
    {JavaKind::ArrayList, "ArrayList"},
    {JavaKind::JSONObject, "JSONObject"},
    {JavaKind::Throwable, "Throwable"},
    {JavaKind::Object, "Object"},
});

} // namespace

const char* ToString(JavaKind kind) {
    return kJavaKindNames.NameOr(kind, "?").data();
}

std::string JavaDescriptor(JavaKind kind) {
    switch (kind) {
    case JavaKind::Void:
        return "V";
    case JavaKind::Boolean:
        return "Z";
    case JavaKind::Int:
        return "I";
    case JavaKind::Long:
        return "J";
    case JavaKind::Float:
        return "F";
    case JavaKind::Double:
        return "D";
    case JavaKind::String:
        return "Ljava/lang/String;";
    case JavaKind::Integer:
        return "Ljava/lang/Integer;";
    case JavaKind::LongBox:
        return "Ljava/lang/Long;";
    case JavaKind::FloatBox:
        return "Ljava/lang/Float;";
    case JavaKind::DoubleBox:
        return "Ljava/lang/Double;";
    case JavaKind::HashMap:
        return "Ljava/util/HashMap;";
    case JavaKind::ArrayList:
        return "Ljava/util/ArrayList;";
    case JavaKind::JSONObject:
        return "Lorg/json/JSONObject;";
    case JavaKind::Throwable:
        return "Ljava/lang/Throwable;";
    case JavaKind::Null:
    case JavaKind::Object:
        return "Ljava/lang/Object;";
    }
    return "?";
}

bool IsReferenceKind(JavaKind kind) {
    switch (kind) {
    case JavaKind::Void:
    case JavaKind::Boolean:
    case JavaKind::Int:
    case JavaKind::Long:
    case JavaKind::Float:
    case JavaKind::Double:
        return false;
    default:
        return true;
    }
}

std::ostream& operator<<(std::ostream& out, JavaKind kind) {
    return out << ToString(kind);
}

std::string NormalizeJavaClassName(std::string_view name) {
    std::string dotted(name);
    std::replace(dotted.begin(), dotted.end(), '/', '.');
    return dotted;
}

std::string QuoteJavaText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
                quoted += buffer;
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

// --- JavaObject ---

const std::string& JavaObject::ClassName() const {
    return instance_ ? instance_->ClassName : EmptyText;
}
std::uint64_t JavaObject::Id() const {
    return instance_ ? instance_->Id : 0;
}
std::shared_ptr<JavaClass> JavaObject::Class() const {
    return instance_ ? instance_->Class.lock() : nullptr;
}

// --- JavaValue ---

JavaValue::JavaValue(const char* value) : kind_(JavaKind::String) {
    if (value)
        data_ = std::string(value);
}

JavaValue::JavaValue(std::optional<std::string> value) : kind_(JavaKind::String) {
    if (value)
        data_ = std::move(*value);
}

JavaValue::JavaValue(JavaHashMap map)
    : kind_(JavaKind::HashMap), data_(std::make_shared<const JavaHashMap>(std::move(map))) {}

JavaValue::JavaValue(JavaArrayList list)
    : kind_(JavaKind::ArrayList), data_(std::make_shared<const JavaArrayList>(std::move(list))) {}

JavaValue::JavaValue(JavaThrowable throwable)
    : kind_(JavaKind::Throwable), data_(std::make_shared<const JavaThrowable>(std::move(throwable))) {}

JavaValue::JavaValue(std::shared_ptr<const JavaThrowable> throwable) : kind_(JavaKind::Throwable) {
    if (throwable)
        data_ = std::move(throwable);
}

JavaValue::JavaValue(JavaObject object) : kind_(JavaKind::Object) {
    if (object)
        data_ = std::move(object);
}

JavaValue JavaValue::Null(JavaKind kind) {
    if (!IsReferenceKind(kind))
        throw ArgumentException(std::string("A Java ") + engine::native::ToString(kind) + " cannot be null.");
    return JavaValue(kind, std::monostate{});
}

JavaValue JavaValue::Integer(std::int32_t value) {
    return JavaValue(JavaKind::Integer, value);
}
JavaValue JavaValue::LongBox(std::int64_t value) {
    return JavaValue(JavaKind::LongBox, value);
}
JavaValue JavaValue::FloatBox(float value) {
    return JavaValue(JavaKind::FloatBox, value);
}
JavaValue JavaValue::DoubleBox(double value) {
    return JavaValue(JavaKind::DoubleBox, value);
}
JavaValue JavaValue::JSONObject(std::string jsonText) {
    return JavaValue(JavaKind::JSONObject, std::move(jsonText));
}

bool JavaValue::IsNull() const {
    return IsReferenceKind(kind_) && std::holds_alternative<std::monostate>(data_);
}

void JavaValue::CastFailure(const char* wanted) const {
    throw InvalidCastException(std::string("Cannot read a Java ") + (IsNull() ? "null " : "") +
                               engine::native::ToString(kind_) + " as " + wanted + ".");
}

bool JavaValue::AsBool() const {
    if (kind_ != JavaKind::Boolean)
        CastFailure("boolean");
    return std::get<bool>(data_);
}

std::int32_t JavaValue::AsInt() const {
    if ((kind_ != JavaKind::Int && kind_ != JavaKind::Integer) || IsNull())
        CastFailure("int");
    return std::get<std::int32_t>(data_);
}

std::int64_t JavaValue::AsLong() const {
    if ((kind_ != JavaKind::Long && kind_ != JavaKind::LongBox) || IsNull())
        CastFailure("long");
    return std::get<std::int64_t>(data_);
}

float JavaValue::AsFloat() const {
    if ((kind_ != JavaKind::Float && kind_ != JavaKind::FloatBox) || IsNull())
        CastFailure("float");
    return std::get<float>(data_);
}

double JavaValue::AsDouble() const {
    if ((kind_ != JavaKind::Double && kind_ != JavaKind::DoubleBox) || IsNull())
        CastFailure("double");
    return std::get<double>(data_);
}

std::optional<std::string> JavaValue::AsString() const {
    if (kind_ == JavaKind::Null)
        return std::nullopt;
    if (kind_ != JavaKind::String)
        CastFailure("String");
    if (IsNull())
        return std::nullopt;
    return std::get<std::string>(data_);
}

const JavaHashMap& JavaValue::AsHashMap() const {
    if (kind_ != JavaKind::HashMap || IsNull())
        CastFailure("HashMap");
    return *std::get<std::shared_ptr<const JavaHashMap>>(data_);
}

const JavaArrayList& JavaValue::AsArrayList() const {
    if (kind_ != JavaKind::ArrayList || IsNull())
        CastFailure("ArrayList");
    return *std::get<std::shared_ptr<const JavaArrayList>>(data_);
}

const JavaThrowable& JavaValue::AsThrowable() const {
    if (kind_ != JavaKind::Throwable || IsNull())
        CastFailure("Throwable");
    return *std::get<std::shared_ptr<const JavaThrowable>>(data_);
}

std::shared_ptr<const JavaThrowable> JavaValue::ThrowablePtr() const {
    if (kind_ != JavaKind::Throwable)
        CastFailure("Throwable");
    if (IsNull())
        return nullptr;
    return std::get<std::shared_ptr<const JavaThrowable>>(data_);
}

JavaObject JavaValue::AsObject() const {
    if (kind_ != JavaKind::Object)
        CastFailure("Object");
    if (IsNull())
        return JavaObject();
    return std::get<JavaObject>(data_);
}

const std::string& JavaValue::AsJSONObjectText() const {
    if (kind_ != JavaKind::JSONObject || IsNull())
        CastFailure("JSONObject");
    return std::get<std::string>(data_);
}

std::string JavaValue::Descriptor() const {
    if (kind_ == JavaKind::Object && !IsNull()) {
        std::string slashed = std::get<JavaObject>(data_).ClassName();
        std::replace(slashed.begin(), slashed.end(), '.', '/');
        return "L" + slashed + ";";
    }
    return JavaDescriptor(kind_);
}

std::string JavaValue::ToString() const {
    if (kind_ == JavaKind::Void)
        return "void";
    if (kind_ == JavaKind::Null)
        return "null";
    std::string text = std::string(engine::native::ToString(kind_)) + " ";
    if (IsNull())
        return text + "null";
    switch (kind_) {
    case JavaKind::Boolean:
        return text + (std::get<bool>(data_) ? "true" : "false");
    case JavaKind::Int:
    case JavaKind::Integer:
        return text + std::to_string(std::get<std::int32_t>(data_));
    case JavaKind::Long:
    case JavaKind::LongBox:
        return text + std::to_string(std::get<std::int64_t>(data_));
    case JavaKind::Float:
    case JavaKind::FloatBox:
        return text + RealText(std::get<float>(data_));
    case JavaKind::Double:
    case JavaKind::DoubleBox:
        return text + RealText(std::get<double>(data_));
    case JavaKind::String:
    case JavaKind::JSONObject:
        return text + QuoteJavaText(std::get<std::string>(data_));
    case JavaKind::HashMap: {
        text += "{";
        bool first = true;
        for (const auto& [key, value] : AsHashMap()) {
            text += (first ? "" : ", ") + QuoteJavaText(key) + "=" + value.ToString();
            first = false;
        }
        return text + "}";
    }
    case JavaKind::ArrayList: {
        text += "[";
        bool first = true;
        for (const JavaValue& item : AsArrayList()) {
            text += (first ? "" : ", ") + item.ToString();
            first = false;
        }
        return text + "]";
    }
    case JavaKind::Throwable:
        return text + AsThrowable().ToString();
    case JavaKind::Object: {
        const JavaObject& object = std::get<JavaObject>(data_);
        return text + object.ClassName() + "@" + std::to_string(object.Id());
    }
    default:
        return text;
    }
}

bool JavaValue::operator==(const JavaValue& other) const {
    if (kind_ != other.kind_ || IsNull() != other.IsNull())
        return false;
    if (IsNull())
        return true;
    switch (kind_) {
    case JavaKind::HashMap:
        return AsHashMap() == other.AsHashMap();
    case JavaKind::ArrayList:
        return AsArrayList() == other.AsArrayList();
    case JavaKind::Throwable:
        return AsThrowable() == other.AsThrowable();
    default:
        return data_ == other.data_;
    }
}

std::ostream& operator<<(std::ostream& out, const JavaValue& value) {
    return out << value.ToString();
}

// --- JavaArrayList ---

const JavaValue& JavaArrayList::Get(std::size_t index) const {
    if (index >= items_.size())
        throw ArgumentOutOfRangeException("Index " + std::to_string(index) + " is out of range for an ArrayList of " +
                                          std::to_string(items_.size()) + " elements.");
    return items_[index];
}

} // namespace engine::native
