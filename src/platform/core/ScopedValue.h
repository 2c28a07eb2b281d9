#pragma once

#include <type_traits>
#include <utility>

namespace platform {

/// Gives a variable another value until the end of the block, however that is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _former(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_former); }

private:
    T& _variable;
    T _former;
};

} // namespace platform
