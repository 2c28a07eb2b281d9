#pragma once

#include <type_traits>
#include <utility>

namespace platform {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    /// Gives every `Global` its first value again. The runtime does this when it ends.
    static void resetAll();

protected:
    GlobalBase();
    virtual ~GlobalBase();

private:
    virtual void reset() = 0;

    GlobalBase* _next;
};

/// A class-wide variable or singleton slot. All changeable static state is held in these, so that an
/// application can end and another start in the same process with nothing left over.
///
///     static inline Global<double> SCALE{0.5};                        // SCALE = 1; width * SCALE
///     static inline Global<std::shared_ptr<Manager>> _current;        // *_current = create<Manager>()
template <class T>
class Global final : public GlobalBase {
public:
    Global() = default;
    explicit Global(T initial) : _initial(initial), _value(std::move(initial)) {}

    Global& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator T&() { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void reset() override {
        if constexpr (std::is_copy_assignable_v<T>) {
            _value = _initial;
        } else {
            _value = T{};
        }
    }

    T _initial{};
    T _value{};
};

} // namespace platform
