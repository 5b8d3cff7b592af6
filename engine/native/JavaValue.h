#pragma once

#include "engine/base/OrderedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::native {

class JavaClass;
class JavaThrowable;
class JavaHashMap;
class JavaArrayList;

// The Java type of a value that crosses the bridge. Primitives and their boxes are distinct kinds, because the
// Java method's signature differs ("I" against "Ljava/lang/Integer;").
enum class JavaKind : int {
    Void,
    Null, // an untyped null reference
    Boolean,
    Int,
    Long,
    Float,
    Double,
    String,
    Integer,    // java.lang.Integer
    LongBox,    // java.lang.Long
    FloatBox,   // java.lang.Float
    DoubleBox,  // java.lang.Double
    HashMap,    // java.util.HashMap with text keys
    ArrayList,  // java.util.ArrayList
    JSONObject, // org.json.JSONObject
    Throwable,  // java.lang.Throwable or a subclass
    Object,     // an instance of a registered class
};

// "void", "null", "boolean", "int", "long", "float", "double", "String", "Integer", "Long", "Float", "Double",
// "HashMap", "ArrayList", "JSONObject", "Throwable", "Object": the short Java names used in printed calls.
const char* ToString(JavaKind kind);
// The JNI type descriptor: "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "Ljava/lang/Integer;", ...
// (an untyped null and an object are "Ljava/lang/Object;").
std::string JavaDescriptor(JavaKind kind);
// True for the kinds that are Java references and so may be null.
bool IsReferenceKind(JavaKind kind);

// A handle of a Java object made from a registered class (JavaBridge::NewObject). Static calls through the
// handle reach the class it was made from, as long as that class lives; the handle refers to it weakly, so a
// fake class that records handles among its call arguments does not keep itself alive. A default handle is
// null. Copies share the same object; two handles are equal when they refer to the same object.
class JavaObject {
public:
    JavaObject() = default;

    bool IsNull() const { return !instance_; }
    explicit operator bool() const { return !IsNull(); }
    // Dotted class name; empty for a null handle.
    const std::string& ClassName() const;
    // Serial of the object, unique for the process; 0 for a null handle.
    std::uint64_t Id() const;
    // The class the object was made from; null for a null handle or once that class is destroyed.
    std::shared_ptr<JavaClass> Class() const;

    bool operator==(const JavaObject& other) const { return instance_ == other.instance_; }

private:
    friend class JavaBridge;
    struct Instance {
        std::string ClassName;
        std::weak_ptr<JavaClass> Class;
        std::uint64_t Id = 0;
    };
    explicit JavaObject(std::shared_ptr<const Instance> instance) : instance_(std::move(instance)) {}

    std::shared_ptr<const Instance> instance_;
};

// One value crossing the bridge, with its Java kind. Values are immutable: maps, lists and throwables are
// built first and then boxed, and copies share them. Equality is deep and takes the kind into account
// (int 1 differs from Integer 1).
//
// Implicit conversions give the Java primitives and String: int -> int, std::int64_t -> long, float -> float,
// double -> double, bool -> boolean, text -> String, an absent optional text -> String null.
class JavaValue {
public:
    // void: the "result" of a method that returns nothing.
    JavaValue() = default;

    JavaValue(bool value) : kind_(JavaKind::Boolean), data_(value) {}
    JavaValue(int value) : kind_(JavaKind::Int), data_(static_cast<std::int32_t>(value)) {}
    JavaValue(long value) : kind_(JavaKind::Long), data_(static_cast<std::int64_t>(value)) {}
    JavaValue(long long value) : kind_(JavaKind::Long), data_(static_cast<std::int64_t>(value)) {}
    JavaValue(float value) : kind_(JavaKind::Float), data_(value) {}
    JavaValue(double value) : kind_(JavaKind::Double), data_(value) {}
    JavaValue(const char* value);
    JavaValue(std::string value) : kind_(JavaKind::String), data_(std::move(value)) {}
    JavaValue(std::string_view value) : JavaValue(std::string(value)) {}
    JavaValue(std::optional<std::string> value);
    JavaValue(JavaHashMap map);
    JavaValue(JavaArrayList list);
    JavaValue(JavaThrowable throwable);
    JavaValue(std::shared_ptr<const JavaThrowable> throwable);
    JavaValue(JavaObject object);

    static JavaValue Void() { return JavaValue(); }
    // A null reference of the given reference kind (Null: untyped).
    static JavaValue Null(JavaKind kind = JavaKind::Null);
    static JavaValue Integer(std::int32_t value);
    static JavaValue LongBox(std::int64_t value);
    static JavaValue FloatBox(float value);
    static JavaValue DoubleBox(double value);
    // An org.json.JSONObject holding the given compact JSON object text.
    static JavaValue JSONObject(std::string jsonText);

    JavaKind Kind() const { return kind_; }
    bool IsVoid() const { return kind_ == JavaKind::Void; }
    // True for the untyped null and for a null reference of any kind.
    bool IsNull() const;

    // Readers. A primitive reader also unboxes its box (AsInt reads int and Integer); any other kind, and a
    // null box, fails with engine::InvalidCastException naming both kinds.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    // A String; a null String reads as std::nullopt.
    std::optional<std::string> AsString() const;
    const JavaHashMap& AsHashMap() const;
    const JavaArrayList& AsArrayList() const;
    const JavaThrowable& AsThrowable() const;
    std::shared_ptr<const JavaThrowable> ThrowablePtr() const;
    JavaObject AsObject() const;
    // The JSON text of a JSONObject (its toString()).
    const std::string& AsJSONObjectText() const;

    // The JNI descriptor of this value as a parameter ("Lcom/example/Foo;" for an object of that class).
    std::string Descriptor() const;

    // `int 2`, `String "ad_1"`, `String null`, `float 1.5`, `boolean true`, `Integer 1`,
    // `HashMap {"a"=Integer 1}`, `ArrayList [String "x"]`, `Throwable java.lang.Exception: text`.
    std::string ToString() const;

    bool operator==(const JavaValue& other) const;

private:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                              std::shared_ptr<const JavaHashMap>, std::shared_ptr<const JavaArrayList>,
                              std::shared_ptr<const JavaThrowable>, JavaObject>;
    JavaValue(JavaKind kind, Data data) : kind_(kind), data_(std::move(data)) {}
    [[noreturn]] void CastFailure(const char* wanted) const;

    JavaKind kind_ = JavaKind::Void;
    Data data_;
};

std::ostream& operator<<(std::ostream& out, const JavaValue& value);
std::ostream& operator<<(std::ostream& out, JavaKind kind);

// A java.util.HashMap with text keys. Entries keep the order they were first put in, so printed and compared
// maps are stable.
class JavaHashMap {
public:
    // Adds or replaces; a replaced key keeps its place.
    void Put(const std::string& key, JavaValue value) { entries_.Set(key, std::move(value)); }
    const JavaValue* Get(const std::string& key) const { return entries_.Find(key); }
    bool ContainsKey(const std::string& key) const { return entries_.ContainsKey(key); }
    bool Remove(const std::string& key) { return entries_.Remove(key); }
    std::size_t Size() const { return entries_.Count(); }
    bool IsEmpty() const { return entries_.empty(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const JavaHashMap& other) const { return entries_ == other.entries_; }

private:
    OrderedMap<std::string, JavaValue> entries_;
};

// A java.util.ArrayList.
class JavaArrayList {
public:
    JavaArrayList() = default;
    JavaArrayList(std::initializer_list<JavaValue> items) : items_(items) {}

    void Add(JavaValue value) { items_.push_back(std::move(value)); }
    // Fails with engine::ArgumentOutOfRangeException outside [0, Size()).
    const JavaValue& Get(std::size_t index) const;
    std::size_t Size() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const JavaArrayList& other) const { return items_ == other.items_; }

private:
    std::vector<JavaValue> items_;
};

// The dotted form of a Java class name: "com/example/Foo" and "com.example.Foo" both give "com.example.Foo".
std::string NormalizeJavaClassName(std::string_view name);

// Text in double quotes with quote, backslash and control characters escaped, as printed calls show it.
std::string QuoteJavaText(std::string_view text);

} // namespace engine::native
