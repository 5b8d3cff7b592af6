/*
 * Keeps a process-wide table of Java classes by normalized name and routes constructor and static
 * method calls to them. A call by class name looks the class up in the table, while a call through
 * an object handle uses the class the handle carries; both then go through Invoke, which checks
 * the method name, runs the call and checks the kind of the result. Missing classes, missing
 * methods, Java throwables and unfitting results all surface as JavaException. The table's mutex
 * is held just for lookups and changes to the table, not while a call runs.
 */
#include "engine/native/JavaBridge.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace engine::native {

namespace {

struct Registry {
    // Guards Classes. It is not recursive, so code holding it must not call back into the bridge.
    std::mutex Mutex;
    // Keys are normalized names; a lookup with a raw name could miss its entry.
    std::unordered_map<std::string, std::shared_ptr<JavaClass>> Classes;
};

// The local static is set up on first use, even when several threads arrive at once, so the bridge
// does not depend on the order in which other globals are initialized.
Registry& State() {
    static Registry& registry = engine::NeverDestroyed<Registry>();
    return registry;
}

std::atomic<std::uint64_t> NextObjectId{1};

// Kinds must match exactly, without numeric conversion: a Boolean answer to a call that asked for
// Int does not fit.
bool ResultFits(JavaKind returns, const JavaValue& result) {
    if (result.Kind() == returns)
        return true;
    // An untyped null answers any reference result.
    return result.Kind() == JavaKind::Null && IsReferenceKind(returns);
}

// Callers pass a name that is already normalized and FindClass normalizes it again, so normalizing
// twice must give the same name as normalizing once.
std::shared_ptr<JavaClass> RequireClass(const std::string& className, const std::string& method) {
    if (std::shared_ptr<JavaClass> found = JavaBridge::FindClass(className))
        return found;
    throw JavaException(JavaFailure::ClassNotFound, className, method,
                        std::make_shared<const JavaThrowable>("java.lang.ClassNotFoundException", className),
                        "Java class " + className + " was not found (calling " + method + ").");
}

// Runs one call on the class, turning what the Java side reports into JavaException.
template <typename Work> auto RunJava(const JavaCall& call, Work&& work) {
    try {
        // Also valid when work returns nothing, as the constructor call in NewObject does.
        return work();
    } catch (const JavaThrowable& thrown) {
        // The throwable is copied into shared storage because the caught object ends with this
        // handler, while the JavaException travels on. Exceptions not derived from JavaThrowable
        // pass through unchanged.
        throw JavaException(JavaFailure::Thrown, call.ClassName, call.Method,
                            std::make_shared<const JavaThrowable>(thrown),
                            "Java method " + call.ClassName + "." + call.Method + " threw " + thrown.ToString());
    }
}

JavaValue Invoke(const std::string& className, const std::shared_ptr<JavaClass>& javaClass, const std::string& method,
                 const JavaBridge::Args& args, JavaKind returns) {
    JavaCall call{className, method, args, returns};
    // Looks at the method name alone; argument types reach the class only with the call itself.
    if (!javaClass->HasStaticMethod(method)) {
        const std::string signature = method + call.Signature();
        throw JavaException(JavaFailure::MethodNotFound, className, method,
                            std::make_shared<const JavaThrowable>("java.lang.NoSuchMethodError", signature),
                            "Java class " + className + " has no static method " + signature + ".");
    }
    JavaValue result = RunJava(call, [&] { return javaClass->InvokeStatic(call); });
    // The method has already run at this point, so its side effects remain even when the mismatch
    // throws.
    if (!ResultFits(returns, result)) {
        const std::string signature = method + call.Signature();
        throw JavaException(JavaFailure::ResultMismatch, className, method,
                            std::make_shared<const JavaThrowable>("java.lang.NoSuchMethodError", signature),
                            "Java method " + className + "." + method + " answered " + ToString(result.Kind()) +
                                " where " + ToString(returns) + " was asked for.");
    }
    return result;
}

constexpr auto kJavaFailureNames = engine::MakeEnumNames<JavaFailure>({
    {JavaFailure::ClassNotFound, "ClassNotFound"},
    {JavaFailure::MethodNotFound, "MethodNotFound"},
    {JavaFailure::Thrown, "Thrown"},
    {JavaFailure::ResultMismatch, "ResultMismatch"},
});

} // namespace

const char* ToString(JavaFailure failure) {
    // data() drops the length, so the names in the table must be zero-terminated, as string
    // literals are. A value outside the table gives "?".
    return kJavaFailureNames.NameOr(failure, "?").data();
}

void JavaBridge::RegisterClass(std::string_view className, std::shared_ptr<JavaClass> javaClass) {
    if (className.empty())
        throw ArgumentException("A Java class needs a name.");
    if (!javaClass)
        throw ArgumentNullException("Java class " + NormalizeJavaClassName(className) +
                                    " cannot be registered as null.");
    Registry& registry = State();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    // Registering a name again replaces the earlier class.
    registry.Classes[NormalizeJavaClassName(className)] = std::move(javaClass);
}

bool JavaBridge::UnregisterClass(std::string_view className) {
    Registry& registry = State();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    return registry.Classes.erase(NormalizeJavaClassName(className)) != 0;
}

bool JavaBridge::IsClassRegistered(std::string_view className) {
    return FindClass(className) != nullptr;
}

std::shared_ptr<JavaClass> JavaBridge::FindClass(std::string_view className) {
    Registry& registry = State();
    std::lock_guard<std::mutex> lock(registry.Mutex);
    auto found = registry.Classes.find(NormalizeJavaClassName(className));
    // Returns a shared owner, so the class stays alive for the caller after the lock is released,
    // even if another thread unregisters it.
    return found == registry.Classes.end() ? nullptr : found->second;
}

// Object ids are not restarted, so handles made after a reset do not repeat earlier ids.
void JavaBridge::Reset() {
    // Classes are released outside the lock: a fake's destructor may reach the bridge.
    std::unordered_map<std::string, std::shared_ptr<JavaClass>> released;
    Registry& registry = State();
    {
        std::lock_guard<std::mutex> lock(registry.Mutex);
        released.swap(registry.Classes);
    }
}

JavaObject JavaBridge::NewObject(std::string_view className, const Args& args) {
    const std::string name = NormalizeJavaClassName(className);
    std::shared_ptr<JavaClass> javaClass = RequireClass(name, "<init>");
    JavaCall call{name, "<init>", args, JavaKind::Void};
    // Construction bypasses Invoke, so there is neither a method lookup nor a result check. If it
    // throws, no handle is made and no id is used up.
    RunJava(call, [&] { javaClass->Construct(call); });
    auto instance = std::make_shared<JavaObject::Instance>();
    instance->ClassName = name;
    instance->Class = javaClass;
    // fetch_add returns the value before the increment, so the first object gets 1 and the next 2,
    // and concurrent callers get different ids.
    instance->Id = NextObjectId.fetch_add(1);
    return JavaObject(std::move(instance));
}

JavaValue JavaBridge::Call(std::string_view className, const std::string& method, const Args& args, JavaKind returns) {
    const std::string name = NormalizeJavaClassName(className);
    return Invoke(name, RequireClass(name, method), method, args, returns);
}

// Only the handle's class and class name enter the call, which runs as a static method; the
// instance itself is not passed along.
JavaValue JavaBridge::Call(const JavaObject& object, const std::string& method, const Args& args, JavaKind returns) {
    if (object.IsNull())
        throw NullReferenceException("Cannot call Java method " + method + " through a null object handle.");
    std::shared_ptr<JavaClass> javaClass = object.Class();
    if (!javaClass)
        throw JavaException(
            JavaFailure::ClassNotFound, object.ClassName(), method,
            std::make_shared<const JavaThrowable>("java.lang.ClassNotFoundException", object.ClassName()),
            "Java class " + object.ClassName() + " of the object is gone (calling " + method + ").");
    return Invoke(object.ClassName(), javaClass, method, args, returns);
}

void JavaBridge::CallStatic(std::string_view className, const std::string& method, const Args& args) {
    Call(className, method, args, JavaKind::Void);
}

bool JavaBridge::CallStaticBool(std::string_view className, const std::string& method, const Args& args) {
    // Invoke has already rejected other kinds with ResultMismatch before the value is unpacked.
    return Call(className, method, args, JavaKind::Boolean).AsBool();
}

std::optional<std::string> JavaBridge::CallStaticString(std::string_view className, const std::string& method,
                                                        const Args& args) {
    return Call(className, method, args, JavaKind::String).AsString();
}

std::int32_t JavaBridge::CallStaticInt(std::string_view className, const std::string& method, const Args& args) {
    return Call(className, method, args, JavaKind::Int).AsInt();
}

void JavaBridge::CallStatic(const JavaObject& object, const std::string& method, const Args& args) {
    Call(object, method, args, JavaKind::Void);
}

bool JavaBridge::CallStaticBool(const JavaObject& object, const std::string& method, const Args& args) {
    return Call(object, method, args, JavaKind::Boolean).AsBool();
}

std::optional<std::string> JavaBridge::CallStaticString(const JavaObject& object, const std::string& method,
                                                        const Args& args) {
    return Call(object, method, args, JavaKind::String).AsString();
}

std::int32_t JavaBridge::CallStaticInt(const JavaObject& object, const std::string& method, const Args& args) {
    return Call(object, method, args, JavaKind::Int).AsInt();
}

} // namespace engine::native
