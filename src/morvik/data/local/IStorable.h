#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace morvik {

class IStorable;

/// What the serialisation needs to know of a class.
struct StoredClass {
    std::type_index type;
    std::string_view qualifiedName;
    /// Makes a blank object to be restored; none for a class that has no objects of its own.
    std::shared_ptr<IStorable> (*makeBlank)() = nullptr;

    template <class T>
    static StoredClass of(std::string_view qualifiedName = {}) {
        StoredClass result{typeid(T), qualifiedName};
        if constexpr (std::is_base_of_v<IStorable, T> && !std::is_abstract_v<T>) {
            result.makeBlank = []() -> std::shared_ptr<IStorable> { return platform::create<T>(); };
        }
        return result;
    }
};

/// An object that can be written to bytes and come back as its class, which must be constructible without arguments.
class IStorable : public virtual platform::Object {
public:
    /// Every class that is to come back as itself answers `StoredClass::of<Itself>("its::Name")`.
    virtual StoredClass storedClass() const = 0;
    /// The alias that is registered for the class if it has none by the time it is saved.
    virtual std::string classAliasName() const { return std::string(storedClass().qualifiedName); }

    virtual platform::Value::Map storedMembers() const = 0;
    /// `members` is a map, in which any member may be missing or of the wrong kind.
    virtual void restoreMembers(const platform::Value& members) = 0;
};

} // namespace morvik
