#pragma once

#include "engine/base/Exception.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

// A weak handle to a scene object or component. It reads as null (false, Get() null, equal to nullptr) once the
// object is destroyed, even while a destruction is still unwinding. Going through -> or * of a null handle throws
// NullReferenceException. Two handles are equal when they reach the same live object, or when both read as null.
// Main thread only; keep handles, never raw pointers, across frames.
template <class T> class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : m_Ptr(object), m_Object(ToObject(object.get())) {}
    // A handle to an object the scene already owns (not usable inside its constructor).
    explicit Ref(T* object) {
        if (!object)
            return;
        const Object* base = ToObject(object);
        if (!base)
            return;
        m_Ptr = std::shared_ptr<T>(Owner(base), object);
        m_Object = base;
    }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : m_Ptr(other.m_Ptr), m_Object(other.m_Object) {}

    // The object, or null once it is destroyed. Valid for immediate use; do not keep it.
    T* Get() const {
        std::shared_ptr<T> locked = m_Ptr.lock();
        if (!locked || !Alive(m_Object))
            return nullptr;
        return locked.get();
    }
    // Shares ownership for the duration of a call; null once destroyed.
    std::shared_ptr<T> Lock() const {
        std::shared_ptr<T> locked = m_Ptr.lock();
        if (!locked || !Alive(m_Object))
            return nullptr;
        return locked;
    }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // The same object seen as U (dynamic cast); null when it is not a U or is gone.
    template <class U> Ref<U> As() const {
        std::shared_ptr<T> locked = Lock();
        if (!locked)
            return {};
        if constexpr (std::is_convertible_v<T*, U*>) {
            return Ref<U>(std::shared_ptr<U>(locked));
        } else {
            std::shared_ptr<U> cast = std::dynamic_pointer_cast<U>(locked);
            return cast ? Ref<U>(cast) : Ref<U>();
        }
    }

    // The object this handle was made for, alive or not; for keyed containers only, never dereferenced.
    const Object* Identity() const { return m_Object; }

    void Reset() {
        m_Ptr.reset();
        m_Object = nullptr;
    }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U> bool operator==(const Ref<U>& other) const {
        const Object* mine = Get() ? m_Object : nullptr;
        const Object* theirs = other.Get() ? other.m_Object : nullptr;
        return mine == theirs;
    }

private:
    template <class U> friend class Ref;

    // Templates so that Object need only be complete where a handle is used.
    template <class O = Object> static bool Alive(const O* object) { return object->IsAlive(); }
    template <class O = Object> static std::shared_ptr<O> Owner(const O* object) {
        return std::const_pointer_cast<O>(object->shared_from_this());
    }

    static const Object* ToObject(const T* object) {
        if (!object)
            return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object*>(object);
        else
            return dynamic_cast<const Object*>(object);
    }

    T* Checked() const {
        T* object = Get();
        if (!object)
            throw NullReferenceException();
        return object;
    }

    std::weak_ptr<T> m_Ptr;
    const Object* m_Object = nullptr;
};

} // namespace engine
