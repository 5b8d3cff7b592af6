#pragma once

#include "engine/base/ProcessState.h"

#include <exception>
#include <memory>
#include <type_traits>

// What every feature manager offers to the singleton base.
class VexaInstanceInterface {
public:
    virtual ~VexaInstanceInterface() = default;
    virtual void InitData() = 0;
};

// Process-wide singleton of a feature manager: `class ShopManager : public VexaInstance<ShopManager>`.
// The instance is created on the first read of Instance(), then its InitData runs once. A manager that
// hides its constructor names `friend class VexaInstance<ShopManager>;` so that it can still be created.
//
// Creation is attempted once: when the constructor or InitData throws, the exception reaches the first
// reader and every later reader gets the same exception; nothing is created again until a test world
// resets the process-wide state (engine::ResetProcessState). Main thread only.
template <typename T> class VexaInstance : public VexaInstanceInterface {
public:
    static const std::shared_ptr<T>& Instance() {
        switch (s_state) {
        case State::Created:
            return m_instance;
        case State::Creating:
            // A read from inside the manager's own InitData sees the instance already stored.
            return m_instance;
        case State::Failed:
            std::rethrow_exception(s_failure);
        case State::None:
            break;
        }
        Create();
        return m_instance;
    }

    // Overrides call the base first.
    void InitData() override {}

    // Nothing calls this on teardown; one service overrides it for its own clean-up.
    virtual void DoDestroy() {}

protected:
    VexaInstance() = default;

    inline static std::shared_ptr<T> m_instance;

private:
    enum class State { None, Creating, Created, Failed };

    static void Create() {
        static_assert(std::is_base_of_v<VexaInstance<T>, T>, "a manager derives VexaInstance of itself");
        s_state = State::Creating;
        engine::RegisterReset(&VexaInstance::Reset);
        try {
            m_instance = std::shared_ptr<T>(new T());
            static_cast<VexaInstanceInterface&>(*m_instance).InitData();
            s_state = State::Created;
        } catch (...) {
            s_failure = std::current_exception();
            s_state = State::Failed;
            m_instance.reset();
            throw;
        }
    }

    static void Reset() {
        s_state = State::None;
        s_failure = nullptr;
        // Moved out first so that a destructor reading Instance() never sees a half-destroyed object.
        std::shared_ptr<T> old = std::move(m_instance);
    }

    inline static State s_state = State::None;
    inline static std::exception_ptr s_failure;
};
