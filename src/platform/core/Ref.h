#pragma once

#include "platform/core/Error.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

/// Points at an `Object` without owning it, and reads as none once the object is gone. This is the
/// pointer for every link that goes up, back or sideways. It can be taken of `this` in a constructor.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? Lifeline(*object) : Lifeline()) {}

    template <class Other>
    Ref(const std::shared_ptr<Other>& object) : Ref(object.get()) {}

    T* get() const { return _lifeline.isAlive() ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_lifeline.isAlive()) {
            throw Error("The object is gone.");
        }
        return *_object;
    }

    friend bool operator==(const Ref& ref, const T* object) { return ref.get() == object; }
    /// For a walk, which knows an entry by it.
    friend const std::shared_ptr<const bool>& identityOf(const Ref& ref) { return identityOf(ref._lifeline); }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};

/// Wraps a callback that is stored for later, so that it does nothing (and returns a default value) once
/// `owner` is gone. `function` is a member function of the owner, or a lambda that may capture `this`.
template <class Owner, class Function>
auto guarded(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return guarded(owner, std::bind_front(function, owner));
    } else {
        return [lifeline = Lifeline(*owner), function = std::move(function)]<class... Args>(
                   Args&&... args) mutable -> std::invoke_result_t<Function&, Args...> {
            if (!lifeline.isAlive()) {
                return std::invoke_result_t<Function&, Args...>();
            }
            return function(std::forward<Args>(args)...);
        };
    }
}

} // namespace platform
