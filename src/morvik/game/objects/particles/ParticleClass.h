#pragma once

#include "platform/display/tree/DisplayObject.h"

#include <typeindex>

namespace morvik {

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
