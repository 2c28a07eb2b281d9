/*
 * Keeps the listeners of one object and carries events to them, and on to the event parents when
 * an event bubbles. Removal works in two steps: a listener is marked at once, which silences it,
 * but it is erased only when no dispatch is walking the list. Each walk raises the depth in the
 * audience, and this keeps the indices of the outer walks valid when handlers add, remove or
 * dispatch again. The sweep after a walk, or the next add or removal, erases what was marked and
 * what lost its owner.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/ScopedValue.h"

#include <algorithm>

namespace platform {

struct EventDispatcher::Listener {
    std::string type;
    const Object* owner;
    // The bare owner pointer serves only for comparing; this tells whether the object behind it
    // still exists.
    Lifeline ownerLife;
    MethodKey method;
    EventHandler handler;
    ListenerId id;
    bool isRemoved = false;

    bool isLive() const { return !isRemoved && (!owner || ownerLife.isAlive()); }
    bool hears(std::string_view eventType) const { return type == eventType && isLive(); }
};

struct EventDispatcher::Audience {
    std::vector<std::unique_ptr<Listener>> listeners;
    std::uint32_t lastId = 0;
    int dispatchDepth = 0;
};

// Both are defined here because the unique_ptr needs the complete Audience, which the header only
// declares.
EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

template <class Predicate>
void EventDispatcher::removeIf(Predicate matches) {
    if (!_audience) {
        return;
    }
    const ReleaseScope scope; // a handler may hold the last owner of this dispatcher
    for (const auto& listener : _audience->listeners) {
        // Marks are kept from earlier calls, so a listener removed during a dispatch cannot come
        // back.
        listener->isRemoved = listener->isRemoved || matches(*listener);
    }
    if (_audience->dispatchDepth == 0) {
        std::erase_if(_audience->listeners, [](const auto& listener) { return !listener->isLive(); });
    }
}

ListenerId EventDispatcher::add(std::string_view type, const Object* owner, MethodKey method, EventHandler handler) {
    sweep();
    if (!_audience) {
        _audience = std::make_unique<Audience>();
    }
    // Lambdas come with an empty key and are never taken for duplicates. Asking for a live
    // listener matters too: one removed earlier in a running dispatch does not block adding the
    // same method again, nor does one whose dead owner had the same address.
    if (method != MethodKey{}) {
        for (const auto& listener : _audience->listeners) {
            if (listener->owner == owner && listener->method == method && listener->hears(type)) {
                return listener->id;
            }
        }
    }
    // Counting starts at 1, which leaves 0 for the default id that names none.
    const ListenerId id{++_audience->lastId};
    _audience->listeners.push_back(std::make_unique<Listener>(
        Listener{std::string(type), owner, owner ? Lifeline(*owner) : Lifeline(), method, std::move(handler), id}));
    onListenerAdded(type);
    return id;
}

void EventDispatcher::sweep() {
    // Matches nothing, so that only the erasing at the end of removeIf takes effect.
    removeIf([](const Listener&) { return false; });
}

void EventDispatcher::remove(std::string_view type, const Object* owner, MethodKey method) {
    removeIf([&](const Listener& listener) {
        return listener.owner == owner && listener.method == method && listener.type == type;
    });
}

void EventDispatcher::removeEventListener(ListenerId id) {
    removeIf([id](const Listener& listener) { return listener.id == id; });
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    removeIf([type](const Listener& listener) { return type.empty() || listener.type == type; });
}

void EventDispatcher::removeEventListenersOf(const Object& owner) {
    removeIf([&owner](const Listener& listener) { return listener.owner == &owner; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return _audience &&
           std::ranges::any_of(_audience->listeners, [type](const auto& listener) { return listener->hears(type); });
}

void EventDispatcher::dispatchEvent(Event& event) {
    const ReleaseScope scope;
    // A handler may pass the event on through another dispatcher, which must not disturb this dispatch.
    const ScopedValue target(event._target, this);
    const ScopedValue currentTarget(event._currentTarget, this);
    // An event stopped elsewhere and passed on starts afresh here, or the loop would not run at
    // all.
    const ScopedValue isStopped(event._isStopped, false);

    bool wasHeard = false;
    while (event._currentTarget && !event._isStopped) {
        // Read first: the event bubbles on even if a handler takes the target out of its tree.
        EventDispatcher* next = event._bubbles ? event._currentTarget->eventParent() : nullptr;
        wasHeard |= event._currentTarget->notify(event);
        event._currentTarget = next;
    }
    // Counts the whole bubbling path: one listener on a distant parent is enough to make the event
    // heard.
    if (!wasHeard) {
        event.onUnheard();
    }
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, Value data) {
    dispatchEvent(Event(type, bubbles, std::move(data)));
}

bool EventDispatcher::notify(Event& event) {
    if (!_audience) {
        return false;
    }
    bool wasHeard = false;
    {
        Audience& audience = *_audience; // stays while this dispatcher lives, whatever the handlers do
        const ScopedValue depth(audience.dispatchDepth, audience.dispatchDepth + 1);
        // The count is read once, so listeners added by a handler wait for the next event. The
        // list may still grow and move its pointers, but each Listener stays where it is, and so
        // the reference below holds.
        for (std::size_t i = 0, count = audience.listeners.size(); i < count; ++i) {
            if (const Listener& listener = *audience.listeners[i]; listener.hears(event.type())) {
                wasHeard = true;
                listener.handler(event);
            }
        }
    }
    // The inner block has ended, so the depth no longer counts this walk. Inside an outer walk of
    // the same list the sweep erases nothing and leaves that to the outer one.
    if (wasHeard) {
        sweep();
    }
    return wasHeard;
}

} // namespace platform
