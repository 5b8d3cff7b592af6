#pragma once

#include "engine/base/ProcessState.h"

#include <exception>
#include <memory>

// Process-wide instance created on first use, like VexaInstance<T> but without the InitData hook.
// A type that hides its constructor names `friend class VexaSingleton<T>;`.
template <typename T> class VexaSingleton {
public:
    static const std::shared_ptr<T>& Instance() {
        if (s_state == State::Failed)
            std::rethrow_exception(s_failure);
        if (s_state == State::None) {
            s_state = State::Creating;
            engine::RegisterReset(&VexaSingleton::Reset);
            try {
                instance = std::shared_ptr<T>(new T());
                s_state = State::Created;
            } catch (...) {
                s_failure = std::current_exception();
                s_state = State::Failed;
                throw;
            }
        }
        return instance;
    }

protected:
    VexaSingleton() = default;

    inline static std::shared_ptr<T> instance;

private:
    enum class State { None, Creating, Created, Failed };

    static void Reset() {
        s_state = State::None;
        s_failure = nullptr;
        // Moved out first so that a destructor reading Instance() never sees a half-destroyed object.
        std::shared_ptr<T> old = std::move(instance);
    }

    inline static State s_state = State::None;
    inline static std::exception_ptr s_failure;
};
