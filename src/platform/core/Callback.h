#pragma once

#include "platform/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature>
class Callback;

namespace detail {

template <class Function>
inline constexpr bool canBeEmpty = std::is_pointer_v<Function> || std::is_member_pointer_v<Function>;
template <class Signature>
inline constexpr bool canBeEmpty<std::function<Signature>> = true;
template <class Signature>
inline constexpr bool canBeEmpty<Callback<Signature>> = true;

} // namespace detail

/// The one holder of a stored callback. Calling it keeps the running function alive until it returns, so the
/// function may clear or replace the very callback that runs it, or release its holder, and still use what it
/// captured. What it captured is released when the last call and the last copy let go of it, inside the same
/// kind of release scope as an event dispatch. A call allocates nothing; only storing a function does.
///
/// Copies share one function, and so its state.
template <class Result, class... Params>
class Callback<Result(Params...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Stores any callable; an empty function pointer, `std::function` or other callback stores none.
    template <class Function>
    requires(!std::is_same_v<std::remove_cvref_t<Function>, Callback> &&
             std::is_invocable_r_v<Result, std::decay_t<Function>&, Params...>)
        Callback(Function&& function) { // NOLINT(bugprone-forwarding-reference-overload): guarded by the constraint
        if constexpr (detail::canBeEmpty<std::remove_cvref_t<Function>>) {
            if (!function) {
                return;
            }
        }
        _body = std::make_shared<Holder<std::decay_t<Function>>>(std::forward<Function>(function));
    }

    explicit operator bool() const noexcept { return _body != nullptr; }
    friend bool operator==(const Callback& callback, std::nullptr_t) noexcept { return !callback; }
    /// For a walk, which knows an entry by it: copies share one.
    friend const auto& identityOf(const Callback& callback) { return callback._body; }

    /// The stored callable, if it is a `Function`; none otherwise.
    template <class Function>
    const Function* target() const noexcept {
        const auto* holder = dynamic_cast<const Holder<Function>*>(_body.get());
        return holder ? &holder->function : nullptr;
    }

    /// Calls the function; `std::bad_function_call` when there is none.
    Result operator()(Params... params) const {
        const ReleaseScope scope;
        const std::shared_ptr<Body> running = _body; // outlives whatever the call does to this callback
        if (!running) {
            throw std::bad_function_call();
        }
        return running->call(std::forward<Params>(params)...);
    }

private:
    struct Body {
        Body() = default;
        Body(const Body&) = delete;
        Body& operator=(const Body&) = delete;
        virtual ~Body() = default;
        virtual Result call(Params... params) = 0;
    };

    template <class Function>
    struct Holder final : Body {
        explicit Holder(Function given) : function(std::move(given)) {}

        Result call(Params... params) override {
            if constexpr (std::is_void_v<Result>) {
                std::invoke(function, std::forward<Params>(params)...); // a result of its own is dropped
            } else {
                return std::invoke(function, std::forward<Params>(params)...);
            }
        }

        Function function;
    };

    std::shared_ptr<Body> _body;
};

/// Calls a stored callback, if there is one.
template <class... Params, class... Args>
void callIfSet(const Callback<void(Params...)>& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace platform
