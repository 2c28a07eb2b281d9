#pragma once

#include "platform/core/Number.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

/// One row of a class's table of numbers that can be read and written by name.
template <class Class>
struct PropertyEntry {
    std::string_view name;
    double (*get)(void* object);
    void (*set)(void* object, double value);

    template <auto Getter, auto Setter>
    static constexpr PropertyEntry of(std::string_view name) {
        using Type = std::remove_cvref_t<decltype((std::declval<Class&>().*Getter)())>;
        return {name, [](void* object) { return static_cast<double>((static_cast<Class*>(object)->*Getter)()); },
                [](void* object, double value) {
                    if constexpr (std::is_floating_point_v<Type>) {
                        (static_cast<Class*>(object)->*Setter)(value);
                    } else {
                        (static_cast<Class*>(object)->*Setter)(static_cast<Type>(toInt32(value)));
                    }
                }};
    }
};

/// A named number of one object; false when the object has none of that name. It does not keep the object alive.
///
///     Property Quad::property(std::string_view name) {
///         using Entry = PropertyEntry<Quad>;
///         static constexpr std::array TABLE{Entry::of<&Quad::color, &Quad::setColor>("color")};
///         const Property own = Property::find(TABLE, *this, name);
///         return own ? own : DisplayObject::property(name);
///     }
class Property {
public:
    template <class Class>
    static Property find(std::type_identity_t<std::span<const PropertyEntry<Class>>> table, Class& object,
                         std::string_view name) {
        Property property;
        for (const auto& entry : table) {
            if (entry.name == name) {
                property._object = &object;
                property._get = entry.get;
                property._set = entry.set;
                break;
            }
        }
        return property;
    }

    explicit operator bool() const { return _object != nullptr; }
    double get() const { return _get(_object); }
    void set(double value) const { _set(_object, value); }

    friend bool operator==(const Property&, const Property&) = default;

private:
    void* _object = nullptr;
    double (*_get)(void*) = nullptr;
    void (*_set)(void*, double) = nullptr;
};

} // namespace platform
