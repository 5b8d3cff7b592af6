#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine::native {

// A scene object's entry points for native messages, by method name. Each takes the message's one text
// argument; a method added without a parameter ignores it.
class NativeMessageReceiver {
public:
    using Method = std::function<void(const std::string& text)>;

    virtual ~NativeMessageReceiver() = default;

    // Adds or replaces the method of that name.
    void AddMethod(const std::string& name, Method method);
    void AddMethod(const std::string& name, std::function<void()> method);
    bool RemoveMethod(const std::string& name);
    bool HasMethod(const std::string& name) const;

    // Runs the method of that name with the text; false when there is none. Overridable for receivers that
    // dispatch by name themselves.
    virtual bool Invoke(const std::string& method, const std::string& text);

private:
    std::unordered_map<std::string, Method> methods_;
};

// Messages from the native side to a named scene object: a method name and one text argument. Send may be
// called from any thread; messages wait in the frame loop's main-thread queue (FrameLoop::Post) and are
// delivered during the next Step, in the order they were sent. The receiver is looked up by object name when
// the message is delivered. A message for an unknown object or method is logged as a warning and dropped; a
// receiver that throws is logged as an error and the next message is delivered. The text is never logged (it
// may carry credentials).
class NativeMessages {
public:
    using Handler = std::function<void(const std::string& method, const std::string& text)>;

    static void Send(const std::string& objectName, const std::string& methodName, const std::string& text);

    // A handler that takes every method sent to the object. Registering a name again replaces its receiver.
    static void RegisterReceiver(const std::string& objectName, Handler handler);
    // A receiver with methods by name, held weakly: once it is destroyed the object counts as unknown.
    static void RegisterReceiver(const std::string& objectName, const std::shared_ptr<NativeMessageReceiver>& receiver);
    static bool UnregisterReceiver(const std::string& objectName);
    static bool HasReceiver(const std::string& objectName);

    // Drops every receiver, and the messages sent but not yet delivered, for tests.
    static void Reset();
};

} // namespace engine::native
