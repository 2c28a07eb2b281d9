#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using EventHandler = Callback<void(Event&)>;

/// Names one listener of one dispatcher, for removing it. The default names none.
enum class ListenerId : std::uint32_t {};

namespace detail {

template <class Result, class Class, class Argument>
Argument eventOf(Result (Class::*)(Argument&));
template <class Result, class Class, class Argument>
Argument eventOf(Result (Class::*)(Argument&) const);

/// Adapts a callable that takes nothing, an `Event&`, or a reference to the event's own class.
template <class Function>
EventHandler toHandler(Function function) {
    if constexpr (std::is_invocable_v<Function&, Event&>) {
        return function;
    } else {
        return [function = std::move(function)]([[maybe_unused]] Event& event) mutable {
            if constexpr (std::is_invocable_v<Function&>) {
                function();
            } else {
                function(dynamic_cast<decltype(eventOf(&Function::operator()))&>(event));
            }
        };
    }
}

template <class Owner, class Method>
EventHandler toHandler(Owner* owner, Method method) {
    return [owner, method]([[maybe_unused]] Event& event) {
        if constexpr (std::is_invocable_v<Method, Owner*>) {
            (owner->*method)();
        } else if constexpr (std::is_invocable_v<Method, Owner*, Event&>) {
            (owner->*method)(event);
        } else {
            (owner->*method)(dynamic_cast<decltype(eventOf(method))&>(event));
        }
    };
}

} // namespace detail

/// Calls listeners in the order they were added. A handler takes nothing, an `Event&`, or a reference to the
/// event's own class. It may add listeners (they hear the next event), remove them (they hear no more), and
/// release the sender or itself. A listener whose owner is gone is dropped.
class EventDispatcher : public virtual Object {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher() override;

    /// Listens with a member function of `owner` (adding the same one again does nothing), or with a
    /// lambda that is called only while `owner` lives.
    template <class Owner, class Function>
    ListenerId addEventListener(std::string_view type, Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return add(type, owner, std::bit_cast<MethodKey>(function), detail::toHandler(owner, function));
        } else {
            return add(type, owner, {}, detail::toHandler(std::move(function)));
        }
    }

    /// Listens with a function that needs no owner, or that guards itself.
    template <class Function>
    ListenerId addEventListener(std::string_view type, Function function) {
        return add(type, nullptr, {}, detail::toHandler(std::move(function)));
    }

    template <class Owner, class Method>
    void removeEventListener(std::string_view type, Owner* owner, Method method) {
        remove(type, owner, std::bit_cast<MethodKey>(method));
    }

    void removeEventListener(ListenerId id);
    /// Removes the listeners of one type, or of all types.
    void removeEventListeners(std::string_view type = {});
    void removeEventListenersOf(const Object& owner);

    bool hasEventListener(std::string_view type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, bool bubbles = false, Value data = {});

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    virtual void onListenerAdded(std::string_view /*type*/) {}

private:
    struct Listener;
    struct Audience;
    using MethodKey = std::array<std::uintptr_t, 2>;

    ListenerId add(std::string_view type, const Object* owner, MethodKey method, EventHandler handler);
    void remove(std::string_view type, const Object* owner, MethodKey method);
    template <class Predicate>
    void removeIf(Predicate matches);
    /// Drops the listeners that hear no more, unless a dispatch is walking the list.
    void sweep();
    /// Returns whether anybody heard.
    bool notify(Event& event);

    /// None until the first listener comes. Most display objects never have one, and so they stay small.
    std::unique_ptr<Audience> _audience;
};

} // namespace platform
