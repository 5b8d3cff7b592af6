#pragma once

#include "engine/native/JavaClass.h"
#include "engine/native/JavaException.h"
#include "engine/native/JavaValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::native {

// The process's route to Java: classes registered by name, their static methods called by method name with
// boxed arguments. The desktop build registers no class, so every call fails with JavaException
// (ClassNotFound); tests register fakes (RecordingJavaClass).
//
// Class names are accepted dotted or slashed ("com.example.Foo", "com/example/Foo") and kept dotted. Every
// failure reaches the caller as a JavaException; a C++ exception other than JavaThrowable raised by a class
// implementation passes through unchanged. The registry is guarded, so calls may come from any thread,
// although the system makes them on the main thread only.
class JavaBridge {
public:
    using Args = std::vector<JavaValue>;

    // Registers or replaces the class under the name. An empty name fails with engine::ArgumentException, a
    // null class with engine::ArgumentNullException.
    static void RegisterClass(std::string_view className, std::shared_ptr<JavaClass> javaClass);
    // False when no class was registered under the name.
    static bool UnregisterClass(std::string_view className);
    static bool IsClassRegistered(std::string_view className);
    // The registered class, or null.
    static std::shared_ptr<JavaClass> FindClass(std::string_view className);
    // No class registered, for tests.
    static void Reset();

    // A new object of the class through its constructor. Calls through the handle reach that class even when
    // the name is registered anew or unregistered; once the class itself is destroyed they fail as ClassNotFound.
    static JavaObject NewObject(std::string_view className, const Args& args = {});

    // The general call: asks for a result of kind `returns` (Void for none) and checks the answer's kind.
    static JavaValue Call(std::string_view className, const std::string& method, const Args& args, JavaKind returns);
    // Through an object handle: the static method of the handle's class. A null handle fails with
    // engine::NullReferenceException.
    static JavaValue Call(const JavaObject& object, const std::string& method, const Args& args, JavaKind returns);

    static void CallStatic(std::string_view className, const std::string& method, const Args& args = {});
    static bool CallStaticBool(std::string_view className, const std::string& method, const Args& args = {});
    // A null String answer is std::nullopt.
    static std::optional<std::string> CallStaticString(std::string_view className, const std::string& method,
                                                       const Args& args = {});
    static std::int32_t CallStaticInt(std::string_view className, const std::string& method, const Args& args = {});

    static void CallStatic(const JavaObject& object, const std::string& method, const Args& args = {});
    static bool CallStaticBool(const JavaObject& object, const std::string& method, const Args& args = {});
    static std::optional<std::string> CallStaticString(const JavaObject& object, const std::string& method,
                                                       const Args& args = {});
    static std::int32_t CallStaticInt(const JavaObject& object, const std::string& method, const Args& args = {});
};

} // namespace engine::native
