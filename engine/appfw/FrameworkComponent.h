#pragma once

#include <memory>

namespace engine::appfw {

// The update priorities of framework components, higher first. Every component of the code base keeps Default; a
// component that must run before or after the others gets a named value here, not a number of its own.
struct FrameworkPriority {
    static constexpr int Default = 0;
};

// Base of every component of the game application framework. A component is made by its owner, then handed to
// Framework::Register, which keeps it for the rest of the run and drives its hooks from the frame loop's
// framework-update phase: Start once before its first Update, Update every frame, Shutdown when the framework
// shuts down.
class FrameworkComponent : public std::enable_shared_from_this<FrameworkComponent> {
public:
    virtual ~FrameworkComponent() = default;

    // Components with a higher priority are updated first and shut down last. Read once, when the component is
    // registered (see FrameworkPriority).
    virtual int Priority() const { return FrameworkPriority::Default; }
    // True for a component that only holds its framework slot (EmptySlotComponent).
    virtual bool IsEmptySlot() const { return false; }

    virtual void Start() {}
    virtual void Update(float elapse, float realElapse) {
        (void)elapse;
        (void)realElapse;
    }
    virtual void Shutdown() {}

protected:
    FrameworkComponent() = default;
    FrameworkComponent(const FrameworkComponent&) = delete;
    FrameworkComponent& operator=(const FrameworkComponent&) = delete;
};

// A component that only holds its framework slot; its behaviour comes with the features that use it.
class EmptySlotComponent : public FrameworkComponent {
public:
    bool IsEmptySlot() const override { return true; }
};

} // namespace engine::appfw
