#pragma once

#include "engine/base/Exception.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// What makes two delegates "the same handler", so that a handler added to a list can be removed again by
// building a fresh delegate for it.
class DelegateIdentity {
public:
    enum class Kind : unsigned char { None, Unique, Function, Member, PointerKey, TextKey };

    DelegateIdentity() = default;

    static DelegateIdentity Unique() {
        static std::atomic<std::uint64_t> next{1};
        DelegateIdentity id(Kind::Unique);
        id.serial_ = next.fetch_add(1, std::memory_order_relaxed);
        return id;
    }

    template <typename P> static DelegateIdentity Function(P function) {
        DelegateIdentity id(Kind::Function);
        id.StoreCode(function);
        return id;
    }

    template <typename M> static DelegateIdentity Member(const void* object, M method) {
        DelegateIdentity id(Kind::Member);
        id.object_ = object;
        id.StoreCode(method);
        return id;
    }

    static DelegateIdentity PointerKey(const void* key) {
        DelegateIdentity id(Kind::PointerKey);
        id.object_ = key;
        return id;
    }

    static DelegateIdentity TextKey(std::string key) {
        DelegateIdentity id(Kind::TextKey);
        id.text_ = std::move(key);
        return id;
    }

    Kind GetKind() const { return kind_; }
    // The bound object for member delegates, the key for pointer-keyed ones, else null.
    const void* Target() const { return object_; }

    bool operator==(const DelegateIdentity& other) const {
        return kind_ == other.kind_ && object_ == other.object_ && codeSize_ == other.codeSize_ &&
               code_ == other.code_ && serial_ == other.serial_ && text_ == other.text_;
    }

private:
    // Member function pointers are at most two machine words on the supported ABIs.
    static constexpr std::size_t kCodeCapacity = 2 * sizeof(void*);

    explicit DelegateIdentity(Kind kind) : kind_(kind) {}

    template <typename P> void StoreCode(const P& pointer) {
        static_assert(sizeof(P) <= kCodeCapacity, "function pointer larger than expected");
        std::memcpy(code_.data(), &pointer, sizeof(P));
        codeSize_ = sizeof(P);
    }

    Kind kind_ = Kind::None;
    const void* object_ = nullptr;
    std::array<unsigned char, kCodeCapacity> code_{};
    std::size_t codeSize_ = 0;
    std::uint64_t serial_ = 0;
    std::string text_;
};

template <typename Signature> class Delegate;

// A callable with identity. Two delegates compare equal when they call the same member function on the same
// object, the same free function, or carry the same explicit key. A delegate made from any other callable
// without a key gets an identity of its own: only its copies compare equal to it.
//
// A delegate bound through a shared_ptr holds its target weakly: once the target is gone, invoking the
// delegate does nothing (and answers a default value when it has a result), so a subscriber that goes away
// without unsubscribing cannot crash the sender. A delegate bound through a raw pointer does not own or watch
// its target; the caller keeps it alive while subscribed.
template <typename R, typename... Args> class Delegate<R(Args...)> {
public:
    using FunctionPointer = R (*)(Args...);

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    Delegate(FunctionPointer function) {
        if (!function)
            return;
        invoke_ = function;
        identity_ = DelegateIdentity::Function(function);
    }

    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T&, Args...>
    Delegate(const std::shared_ptr<T>& target, M method) {
        if (!target || !method)
            throw ArgumentNullException();
        std::weak_ptr<T> weak = target;
        invoke_ = [weak, method](Args... args) -> R {
            if (auto locked = weak.lock())
                return std::invoke(method, *locked, std::forward<Args>(args)...);
            return Fallback();
        };
        weakTarget_ = target;
        weak_ = true;
        identity_ = DelegateIdentity::Member(static_cast<const void*>(target.get()), method);
    }

    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T&, Args...> Delegate(T* target,
                                                                                                       M method) {
        if (!target || !method)
            throw ArgumentNullException();
        invoke_ = [target, method](Args... args) -> R {
            return std::invoke(method, *target, std::forward<Args>(args)...);
        };
        identity_ = DelegateIdentity::Member(static_cast<const void*>(target), method);
    }

    // Any callable; a captureless lambda or function is identified by its function pointer, anything else
    // gets a fresh identity.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable) {
        if constexpr (std::is_convertible_v<F, FunctionPointer>) {
            FunctionPointer function = callable;
            invoke_ = function;
            identity_ = function ? DelegateIdentity::Function(function) : DelegateIdentity();
        } else {
            invoke_ = std::forward<F>(callable);
            identity_ = invoke_ ? DelegateIdentity::Unique() : DelegateIdentity();
        }
    }

    // Any callable with an explicit identity: equal to every delegate made with the same key.
    template <typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Delegate(F&& callable, const void* key)
        : invoke_(std::forward<F>(callable)) {
        identity_ = DelegateIdentity::PointerKey(key);
    }

    template <typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Delegate(F&& callable, const char* key)
        : invoke_(std::forward<F>(callable)) {
        identity_ = DelegateIdentity::TextKey(key ? std::string(key) : std::string());
    }

    template <typename F>
    requires std::is_invocable_r_v<R, F&, Args...> Delegate(F&& callable, std::string key)
        : invoke_(std::forward<F>(callable)) {
        identity_ = DelegateIdentity::TextKey(std::move(key));
    }

    explicit operator bool() const { return static_cast<bool>(invoke_); }
    bool IsEmpty() const { return !invoke_; }

    // True when the delegate was bound through a shared_ptr whose object is gone.
    bool Expired() const { return weak_ && weakTarget_.expired(); }

    const DelegateIdentity& Identity() const { return identity_; }

    // Invoking an empty delegate fails like a call through a null reference.
    R operator()(Args... args) const {
        if (!invoke_)
            throw NullReferenceException();
        return invoke_(std::forward<Args>(args)...);
    }
    R Invoke(Args... args) const { return (*this)(std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const { return identity_ == other.identity_; }
    bool operator==(std::nullptr_t) const { return !invoke_; }

private:
    static R Fallback() {
        if constexpr (std::is_void_v<R>) {
            return;
        } else if constexpr (std::is_default_constructible_v<R>) {
            return R{};
        } else {
            throw NullReferenceException();
        }
    }

    std::function<R(Args...)> invoke_;
    DelegateIdentity identity_;
    std::weak_ptr<const void> weakTarget_;
    bool weak_ = false;
};

template <typename Signature> class DelegateList;

// A multicast delegate: handlers called in the order they were added.
//
// - Adding a handler that is already present adds it again; it is then called once per time it was added.
//   Adding an empty delegate does nothing.
// - Remove takes away the most recently added matching handler, one per call.
// - Invoke calls a snapshot of the handlers taken when the call starts: handlers added during the call are
//   first called on the next Invoke, and handlers removed during the call are still called this once.
// - An exception from a handler stops the call and reaches the caller. Senders that must reach every handler
//   walk Snapshot() themselves.
// - A list with a result returns the last handler's result (a default value when the list is empty).
// - Adding, removing and invoking may happen on different threads; the handlers themselves run on the
//   invoking thread.
template <typename R, typename... Args> class DelegateList<R(Args...)> {
public:
    using DelegateType = Delegate<R(Args...)>;
    using Handlers = std::vector<DelegateType>;

    DelegateList() = default;
    DelegateList(const DelegateList& other) : items_(other.Current()) {}
    DelegateList& operator=(const DelegateList& other) {
        if (this != &other) {
            std::shared_ptr<Handlers> items = other.Current();
            std::lock_guard<std::mutex> guard(lock_);
            items_.swap(items); // the old handlers are destroyed after the lock is released
        }
        return *this;
    }

    void Add(DelegateType handler) {
        if (handler.IsEmpty())
            return;
        std::lock_guard<std::mutex> guard(lock_);
        Mutable().push_back(std::move(handler));
    }

    bool Remove(const DelegateType& handler) {
        DelegateType removed; // destroyed after the lock is released, in case its target unsubscribes too
        std::lock_guard<std::mutex> guard(lock_);
        if (!items_)
            return false;
        for (std::size_t i = items_->size(); i-- > 0;) {
            if ((*items_)[i] == handler) {
                Handlers& items = Mutable();
                removed = std::move(items[i]);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    bool Contains(const DelegateType& handler) const {
        const std::shared_ptr<Handlers> items = Current();
        if (!items)
            return false;
        for (const DelegateType& item : *items)
            if (item == handler)
                return true;
        return false;
    }

    std::size_t Count() const {
        const std::shared_ptr<Handlers> items = Current();
        return items ? items->size() : 0;
    }
    bool IsEmpty() const { return Count() == 0; }

    void Clear() {
        std::shared_ptr<Handlers> dropped;
        std::lock_guard<std::mutex> guard(lock_);
        dropped.swap(items_); // destroyed after the lock is released
    }

    DelegateList& operator+=(DelegateType handler) {
        Add(std::move(handler));
        return *this;
    }
    DelegateList& operator-=(const DelegateType& handler) {
        Remove(handler);
        return *this;
    }

    // The handlers as they are now; later changes to the list do not affect the returned vector.
    std::shared_ptr<const Handlers> Snapshot() const {
        std::shared_ptr<const Handlers> items = Current();
        return items ? items : std::make_shared<const Handlers>();
    }

    R Invoke(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = Current();
        if constexpr (std::is_void_v<R>) {
            if (!snapshot)
                return;
            for (const DelegateType& handler : *snapshot)
                handler(args...);
        } else {
            R result{};
            if (!snapshot)
                return result;
            for (const DelegateType& handler : *snapshot)
                result = handler(args...);
            return result;
        }
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

private:
    std::shared_ptr<Handlers> Current() const {
        std::lock_guard<std::mutex> guard(lock_);
        return items_;
    }

    // Copy-on-write under the lock: a snapshot held by a running Invoke (or by a copy of the list) is never
    // changed in place.
    Handlers& Mutable() {
        if (!items_)
            items_ = std::make_shared<Handlers>();
        else if (items_.use_count() > 1)
            items_ = std::make_shared<Handlers>(*items_);
        return *items_;
    }

    // Guards the pointer only; handlers are never called under it, so they may edit the list.
    mutable std::mutex lock_;
    std::shared_ptr<Handlers> items_;
};

} // namespace engine
