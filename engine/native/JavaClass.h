#pragma once

#include "engine/native/JavaValue.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine::native {

// One call that crosses the bridge: a static method of a class, or an object's construction (Method "<init>").
struct JavaCall {
    // Dotted class name as registered.
    std::string ClassName;
    std::string Method;
    std::vector<JavaValue> Args;
    // The result kind the caller asks for (Void, Boolean, Int, String, ...).
    JavaKind Return = JavaKind::Void;

    // The JNI method descriptor, from the argument kinds and the result kind: "(ILjava/lang/String;II)V".
    std::string Signature() const;
    // "showAd(int 2, String \"ad_1\", int 0, int 0)", preceded by `label.` when a label is given.
    std::string ToString(const std::string& label = "") const;

    bool operator==(const JavaCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const JavaCall& call);

// A Java class as the bridge sees it: static methods called by name, and a constructor. Implementations run on
// the caller's thread; a Java exception is thrown as a JavaThrowable.
class JavaClass {
public:
    virtual ~JavaClass() = default;

    // Runs the constructor of a new object (call.Method is "<init>"). Accepts any arguments by default.
    virtual void Construct(const JavaCall& call) { (void)call; }
    // False makes a call of that method fail as a missing method.
    virtual bool HasStaticMethod(const std::string& method) const = 0;
    // Runs the static method. The result must be of call.Return's kind (a String result may be a null String,
    // void asks for JavaValue::Void()); the bridge refuses any other.
    virtual JavaValue InvokeStatic(const JavaCall& call) = 0;
};

} // namespace engine::native
