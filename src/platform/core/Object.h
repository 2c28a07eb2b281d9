#pragma once

#include "platform/core/Property.h"

#include <memory>
#include <string_view>
#include <utility>

namespace platform {

/// The base of everything that can be listened for, tweened, or pointed at by a `Ref`.
/// Inherit it virtually. An object may be a plain member or local; a shared one is made by `create`.
///
/// A destructor only frees memory: it dispatches no event and calls no other object.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    /// A copy is another object: what pointed at the original does not point at the copy.
    Object(const Object& other) : enable_shared_from_this(other) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing
    Object& operator=(const Object& /*other*/) { return *this; }
    virtual ~Object();

    /// The number called `name`, for tweens; none in the base.
    virtual Property property(std::string_view name);
    /// As `property`, but an error when there is none.
    Property requireProperty(std::string_view name);

protected:
    /// The second step of `create`. Unlike in a constructor, virtual calls dispatch here and `shared(this)` works.
    virtual void onCreated() {}

private:
    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);
    friend class Lifeline;

    /// Takes a new object over, and runs its second step.
    static std::shared_ptr<Object> share(Object* object);
    static void release(Object* object);

    mutable std::shared_ptr<bool> _isAlive; // made for the first lifeline
};

/// While one is open, a shared object that loses its last owner stops hearing events at once but keeps its
/// memory until the outermost scope closes. Dispatchers, clocks and stored callbacks open one, and so does every
/// entry into the application: each call of the host's loop into the runtime, each call of the host to a service,
/// and the start of the game. So a handler may release its sender, or the very object that it runs on, and carry
/// on, and a shared object may read itself after any call, for what the call released is there until the entry
/// returns. Nothing opens one for a whole run, which would keep everything released to its end.
///
/// A scope keeps no holder that is not a shared object. One that is shared otherwise is kept by the call that runs
/// it, as a `Callback` keeps its function. One that is held by value or alone takes a `Lifeline` of itself before
/// it calls out, and touches nothing more of itself once that reads as gone.
class ReleaseScope {
public:
    ReleaseScope();
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;
    ~ReleaseScope();
};

/// Makes a shared object, in two steps. Use it in place of `std::make_shared` for every `Object`.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    T* object = std::make_unique<T>(std::forward<Args>(args)...).release();
    return std::shared_ptr<T>(Object::share(object), object);
}

/// Another owner for an object that `create` made and that still has one; none for none.
template <class T>
std::shared_ptr<T> shared(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

/// Tells whether an object still lives.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object& object);

    bool isAlive() const { return _isAlive && *_isAlive; }

    /// The same for every lifeline of one object, and shared by no other object while it is held.
    friend const std::shared_ptr<const bool>& identityOf(const Lifeline& life) { return life._isAlive; }

private:
    std::shared_ptr<const bool> _isAlive;
};

} // namespace platform
