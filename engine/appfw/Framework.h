#pragma once

#include "engine/appfw/FrameworkComponent.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine::appfw {

// How the framework is asked to end. Restart and Quit also tell the owner of the run what to do next.
enum class ShutdownType : int {
    None = 0,
    Restart = 1,
    Quit = 2,
};

const char* ToString(ShutdownType type);

// The registry of the running framework components, looked up by type. Static: there is one framework per
// process. Main thread only.
class Framework {
public:
    // Registers a component when it wakes. A second component of the same type is refused with a logged error.
    // The first registration hooks the framework's update into the frame loop.
    template <typename T> static void Register(std::shared_ptr<T> component) {
        if (!component) {
            RegisterComponent(std::type_index(typeid(T)), nullptr);
            return;
        }
        const std::type_index type(typeid(*component));
        RegisterComponent(type, std::move(component));
    }

    // The component of exactly type T, else the first registered component that derives from T, else null.
    template <typename T> static std::shared_ptr<T> Get() {
        if (auto exact = Find(std::type_index(typeid(T))))
            return std::static_pointer_cast<T>(exact);
        for (const auto& component : Components()) {
            if (auto derived = std::dynamic_pointer_cast<T>(component))
                return derived;
        }
        return nullptr;
    }

    // Components in registration order.
    static const std::vector<std::shared_ptr<FrameworkComponent>>& Components();
    // Components in the order Update drives them: highest priority first, registration order among equals. The
    // place is fixed when a component registers, from the priority it reports then.
    static std::vector<std::shared_ptr<FrameworkComponent>> UpdateOrder();
    static std::size_t Count();

    // Runs Start of components not yet started, then Update of all, both in UpdateOrder. A hook that throws
    // (anything, not only a std::exception) is logged at error level and the next component runs. Called by the
    // frame loop's framework-update phase.
    static void Update(float elapse, float realElapse);

    // Shuts every component down in the reverse of UpdateOrder, then empties the registry. The type is remembered for
    // the owner of the run (LastShutdownType); None is a plain shutdown.
    static void Shutdown(ShutdownType type);
    static ShutdownType LastShutdownType();
    static bool IsShutdown();

    // Forgets every component without shutting it down. Tests only.
    static void Reset();

private:
    static void InstallFrameLoopHook();
    static void RegisterComponent(std::type_index type, std::shared_ptr<FrameworkComponent> component);
    static std::shared_ptr<FrameworkComponent> Find(std::type_index type);
};

} // namespace engine::appfw
