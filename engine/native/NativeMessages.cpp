/*
 * Queues text messages addressed to a named object and hands them to a handler function or a
 * weakly held receiver when the frame loop runs the posted task. Send captures the names, the text
 * and the current generation; the task compares generations and then looks the object up, so a
 * receiver registered between sending and delivery still gets the message. The receiver table is
 * shared under one mutex, which is released before receiver code runs. The method table inside a
 * receiver has no lock, so its changes and calls must not overlap.
 */
#include "engine/native/NativeMessages.h"

#include "engine/base/Log.h"
#include "engine/runtime/FrameLoop.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <variant>

namespace engine::native {

// --- NativeMessageReceiver ---

void NativeMessageReceiver::AddMethod(const std::string& name, Method method) {
    methods_.insert_or_assign(name, std::move(method));
}

void NativeMessageReceiver::AddMethod(const std::string& name, std::function<void()> method) {
    methods_.insert_or_assign(name, [method = std::move(method)](const std::string&) { method(); });
}

bool NativeMessageReceiver::RemoveMethod(const std::string& name) {
    return methods_.erase(name) != 0;
}

bool NativeMessageReceiver::HasMethod(const std::string& name) const {
    return methods_.count(name) != 0;
}

bool NativeMessageReceiver::Invoke(const std::string& method, const std::string& text) {
    auto found = methods_.find(method);
    // An empty function stored under the name counts as no method, because calling it would throw
    // std::bad_function_call.
    if (found == methods_.end() || !found->second)
        return false;
    // A copy, so that a method removing itself does not destroy the function it is running in.
    Method run = found->second;
    run(text);
    return true;
}

// --- NativeMessages ---

namespace {

using Receiver = std::variant<NativeMessages::Handler, std::weak_ptr<NativeMessageReceiver>>;

struct MessageState {
    // Guards Receivers. Generation is atomic instead, since Send and the posted task read it
    // without taking this lock.
    std::mutex Mutex;
    std::unordered_map<std::string, Receiver> Receivers;
    // Bumped by Reset: messages sent before it are dropped when their turn comes.
    std::atomic<std::uint64_t> Generation{0};
};

MessageState& State() {
    // Allocated once and never deleted, so a call made during static destruction still finds a
    // live mutex and table.
    static MessageState* state = new MessageState();
    return *state;
}

// Puts the method first although the object is the first parameter: ("Ads", "OnLoaded") gives
// "OnLoaded" for object "Ads", each name in quotes.
std::string Describe(const std::string& objectName, const std::string& methodName) {
    return "\"" + methodName + "\" for object \"" + objectName + "\"";
}

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    MessageState& state = State();
    Receiver receiver;
    {
        std::lock_guard<std::mutex> lock(state.Mutex);
        auto found = state.Receivers.find(objectName);
        if (found != state.Receivers.end()) {
            // The copy lets the receiver run after the lock is released, so it may register or
            // unregister names itself. The expiry check below also looks at the copy, which stays
            // valid when the map entry is erased.
            receiver = found->second;
            const auto* weak = std::get_if<std::weak_ptr<NativeMessageReceiver>>(&receiver);
            if (weak && weak->expired())
                state.Receivers.erase(found);
        }
    }
    try {
        // An unknown name leaves the variant at its first alternative, an empty Handler, which
        // fails the inner test and ends at the last warning. An expired weak pointer ends there
        // too.
        if (auto* handler = std::get_if<NativeMessages::Handler>(&receiver)) {
            if (*handler) {
                (*handler)(methodName, text);
                return;
            }
        } else if (auto target = std::get<std::weak_ptr<NativeMessageReceiver>>(receiver).lock()) {
            // The locked pointer keeps the receiver alive until Invoke returns, even if its last
            // other owner lets go meanwhile.
            if (!target->Invoke(methodName, text))
                Log::Warning("Native message " + Describe(objectName, methodName) +
                             " was dropped: the object has no such method.");
            return;
        }
    } catch (const std::exception& e) {
        Log::Error("Native message " + Describe(objectName, methodName) + " failed: " + e.what());
        return;
    } catch (...) {
        Log::Error("Native message " + Describe(objectName, methodName) + " failed with an unknown exception.");
        return;
    }
    Log::Warning("Native message " + Describe(objectName, methodName) + " was dropped: no such object.");
}

} // namespace

void NativeMessages::Send(const std::string& objectName, const std::string& methodName, const std::string& text) {
    const std::uint64_t generation = State().Generation.load();
    FrameLoop::Post([objectName, methodName, text, generation] {
        // A message sent at generation 0 and followed by Reset finds 1 here and is dropped, even
        // if its object was registered again in between.
        if (State().Generation.load() != generation)
            return;
        Deliver(objectName, methodName, text);
    });
}

void NativeMessages::RegisterReceiver(const std::string& objectName, Handler handler) {
    MessageState& state = State();
    std::lock_guard<std::mutex> lock(state.Mutex);
    state.Receivers.insert_or_assign(objectName, Receiver(std::move(handler)));
}

void NativeMessages::RegisterReceiver(const std::string& objectName,
                                      const std::shared_ptr<NativeMessageReceiver>& receiver) {
    MessageState& state = State();
    std::lock_guard<std::mutex> lock(state.Mutex);
    // A null pointer is stored as an already expired reference, so HasReceiver answers false for
    // it.
    state.Receivers.insert_or_assign(objectName, Receiver(std::weak_ptr<NativeMessageReceiver>(receiver)));
}

bool NativeMessages::UnregisterReceiver(const std::string& objectName) {
    MessageState& state = State();
    std::lock_guard<std::mutex> lock(state.Mutex);
    return state.Receivers.erase(objectName) != 0;
}

bool NativeMessages::HasReceiver(const std::string& objectName) {
    MessageState& state = State();
    std::lock_guard<std::mutex> lock(state.Mutex);
    auto found = state.Receivers.find(objectName);
    if (found == state.Receivers.end())
        return false;
    const auto* weak = std::get_if<std::weak_ptr<NativeMessageReceiver>>(&found->second);
    // A handler entry has no weak pointer and always counts as present. An expired entry is
    // reported as absent but left in the map for Deliver to erase.
    return !weak || !weak->expired();
}

void NativeMessages::Reset() {
    MessageState& state = State();
    // Declared outside the locked block so that the old handlers are destroyed after the mutex is
    // released; a destructor that calls back into this class would otherwise block on it.
    std::unordered_map<std::string, Receiver> released;
    {
        std::lock_guard<std::mutex> lock(state.Mutex);
        released.swap(state.Receivers);
        state.Generation.fetch_add(1);
    }
}

} // namespace engine::native
