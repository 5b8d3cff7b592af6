/*
 * Holds one process-wide registry of components and drives their hooks from it. Registration files
 * a component three ways: by type, in registration order and in priority order. Update walks a
 * copy of the priority order, and Shutdown empties the registry before it walks that order
 * backwards. Each hook runs through Guarded, so one that throws does not stop the others. Nothing
 * here takes a lock, so callers must stay on one thread.
 */
#include "engine/appfw/Framework.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/runtime/FrameLoop.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace engine::appfw {

namespace {

// Keeps the priority beside its component, so the sort stays valid even if Priority() later
// returns something else.
struct Ranked {
    // Read once, when the component registers.
    int Priority;
    std::shared_ptr<FrameworkComponent> Component;
};

// The first three containers hold the same components and have to be filled and cleared together.
struct Registry {
    // Registration order, as Components() shows it.
    std::vector<std::shared_ptr<FrameworkComponent>> Components;
    // Update order: highest priority first, registration order among equals. Kept sorted on registration.
    std::vector<Ranked> UpdateOrder;
    // Keyed by the object's dynamic type, so looking up a base class misses here and Get falls
    // back to scanning Components.
    std::unordered_map<std::type_index, std::shared_ptr<FrameworkComponent>> ByType;
    // Compared by address only. Update also reads absence from this set as "shut down meanwhile".
    std::unordered_set<const FrameworkComponent*> Started;
    ShutdownType LastShutdown = ShutdownType::None;
    bool IsShutdown = false;
};

Registry& State() {
    static Registry& registry = NeverDestroyed<Registry>();
    return registry;
}

std::string TypeName(const FrameworkComponent& component) {
    int status = 0;
    // The demangler allocates its result with malloc, so the text is copied into a string before
    // free; on failure it returns null, which free accepts.
    char* demangled = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : typeid(component).name();
    std::free(demangled);
    return result;
}

template <typename F> void Guarded(const FrameworkComponent& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error,
                   "Framework component '" + TypeName(component) + "' failed in " + hook + ": " + e.what());
    } catch (...) {
        Log::Write(LogLevel::Error,
                   "Framework component '" + TypeName(component) + "' failed in " + hook + ": unknown exception.");
    }
}

// Places a new component after every one of its priority or higher, so that equals keep registration order.
void InsertByPriority(std::vector<Ranked>& order, std::shared_ptr<FrameworkComponent> component) {
    const int priority = component->Priority();
    const auto at =
        std::find_if(order.begin(), order.end(), [priority](const Ranked& other) { return other.Priority < priority; });
    // With priorities 10, 0, 0 in the list, a new 5 goes to index 1 and a new 0 to the end.
    order.insert(at, Ranked{priority, std::move(component)});
}

constexpr auto kShutdownTypeNames = engine::MakeEnumNames<ShutdownType>({
    {ShutdownType::None, "None"},
    {ShutdownType::Restart, "Restart"},
    {ShutdownType::Quit, "Quit"},
});

} // namespace

const char* ToString(ShutdownType type) {
    return kShutdownTypeNames.NameOr(type, "Unknown").data();
}

void Framework::InstallFrameLoopHook() {
    // Adding under the same id keeps the first place, so every registration may ask; the frame loop's reset
    // drops the hook and the next registration brings it back.
    engine::FrameLoop::AddFrameworkUpdate("engine.appfw.Framework", &Framework::Update);
}

void Framework::RegisterComponent(std::type_index type, std::shared_ptr<FrameworkComponent> component) {
    if (!component) {
        Log::Write(LogLevel::Error, "Framework component is invalid.");
        return;
    }
    auto& state = State();
    // Both refusals come before any change, so a rejected component leaves the registry as it was.
    if (state.ByType.count(type) != 0) {
        Log::Write(LogLevel::Error, "Framework component type '" + TypeName(*component) + "' is already registered.");
        return;
    }
    InstallFrameLoopHook();
    // Registering after a shutdown opens the framework again; LastShutdown keeps its value.
    state.IsShutdown = false;
    state.ByType.emplace(type, component);
    InsertByPriority(state.UpdateOrder, component);
    state.Components.push_back(std::move(component));
}

std::shared_ptr<FrameworkComponent> Framework::Find(std::type_index type) {
    auto& state = State();
    auto it = state.ByType.find(type);
    return it == state.ByType.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<FrameworkComponent>>& Framework::Components() {
    return State().Components;
}

std::vector<std::shared_ptr<FrameworkComponent>> Framework::UpdateOrder() {
    std::vector<std::shared_ptr<FrameworkComponent>> order;
    order.reserve(State().UpdateOrder.size());
    for (const Ranked& entry : State().UpdateOrder)
        order.push_back(entry.Component);
    return order;
}

std::size_t Framework::Count() {
    return State().Components.size();
}

void Framework::Update(float elapse, float realElapse) {
    auto& state = State();
    // A copy: hooks may register or shut down components while the frame runs.
    const auto ordered = UpdateOrder();
    // Two passes: the Start calls for this frame come before its first Update. A component
    // registered by a hook is not in the copy and waits for the next frame.
    for (const auto& component : ordered) {
        // Marked before Start runs, so a Start that throws is not retried and the component still
        // gets its updates.
        if (!state.Started.insert(component.get()).second)
            continue;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
    for (const auto& component : ordered) {
        // A component that was shut down by an earlier one's update is no longer driven.
        if (state.Started.count(component.get()) == 0)
            continue;
        Guarded(*component, "Update", [&] { component->Update(elapse, realElapse); });
    }
}

void Framework::Shutdown(ShutdownType type) {
    auto& state = State();
    Log::Write(LogLevel::Info, std::string("Shutdown the framework (") + ToString(type) + ").");
    auto ordered = UpdateOrder();
    std::reverse(ordered.begin(), ordered.end());
    // Emptied before the hooks run, so a Shutdown hook that looks up another component finds none;
    // the local list keeps them alive until the walk ends.
    state.Components.clear();
    state.UpdateOrder.clear();
    state.ByType.clear();
    state.Started.clear();
    for (const auto& component : ordered)
        Guarded(*component, "Shutdown", [&] { component->Shutdown(); });
    // Written after the hooks, which therefore still read the previous shutdown type.
    state.LastShutdown = type;
    state.IsShutdown = true;
}

ShutdownType Framework::LastShutdownType() {
    return State().LastShutdown;
}

bool Framework::IsShutdown() {
    return State().IsShutdown;
}

void Framework::Reset() {
    auto& state = State();
    std::vector<std::shared_ptr<FrameworkComponent>> dropped;
    // The swap delays the release of these references to the end of the function, when the
    // registry is already back in its initial state.
    dropped.swap(state.Components);
    state.UpdateOrder.clear();
    state.ByType.clear();
    state.Started.clear();
    state.LastShutdown = ShutdownType::None;
    state.IsShutdown = false;
}

} // namespace engine::appfw
