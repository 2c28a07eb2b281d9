#pragma once

#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace morvik {

/// What runs when a control is used, or none. It takes the event or nothing. Written `{this, &Box::save}` or
/// `{this, [this] { ... }}` it does nothing once its owner is gone; a bare function has no owner.
class TriggeredFunc {
public:
    TriggeredFunc() = default;
    TriggeredFunc(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, TriggeredFunc> &&
             (std::invocable<Function&> || std::invocable<Function&, platform::Event&>))
        TriggeredFunc(Function function) {
        if constexpr (std::constructible_from<bool, Function&> && !std::convertible_to<Function&, bool>) {
            if (!function) { // an empty callback
                return;
            }
        }
        _handler = platform::detail::toHandler(std::move(function));
    }

    template <class Owner, class Function>
    TriggeredFunc(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _handler = platform::guarded(owner, platform::detail::toHandler(owner, function));
        } else {
            _handler = platform::guarded(owner, platform::detail::toHandler(std::move(function)));
        }
    }

    explicit operator bool() const { return static_cast<bool>(_handler); }
    void operator()(platform::Event& event) const { _handler(event); }
    const platform::EventHandler& handler() const { return _handler; }

private:
    platform::EventHandler _handler;
};

} // namespace morvik
