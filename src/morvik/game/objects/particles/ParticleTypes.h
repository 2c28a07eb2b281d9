#pragma once

#include "platform/display/tree/DisplayObject.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

namespace morvik {

/// Display-object properties by name; "scale" stands for both axes.
using ParticleValues = platform::TweenValues;

/// Dresses the used particle that it is given, or makes a new one when given none.
using ParticleFactory = std::function<platform::DisplayObjectPtr(platform::DisplayObjectPtr recycled)>;

/// Adapts a factory that takes and returns a `std::shared_ptr<T>`.
template <class T, class Function>
ParticleFactory particleFactoryOf(Function function) {
    return [function = std::move(function)](const platform::DisplayObjectPtr& recycled) -> platform::DisplayObjectPtr {
        return function(std::dynamic_pointer_cast<T>(recycled));
    };
}

/// The class that every particle of a setting has to be of. Each class has its own pool.
class ParticleClass {
public:
    template <class T>
    static ParticleClass of() {
        return {typeid(T),
                [](const platform::DisplayObject* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    }

    std::type_index type() const { return _type; }
    bool isClassOf(const platform::DisplayObject* object) const { return _test(object); }

private:
    using Test = bool (*)(const platform::DisplayObject*);

    ParticleClass(std::type_index type, Test test) : _type(type), _test(test) {}

    std::type_index _type;
    Test _test;
};

} // namespace morvik
