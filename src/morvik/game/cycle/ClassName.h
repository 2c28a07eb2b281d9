#pragma once

#include <string>
#include <typeinfo>

namespace morvik {

/// The qualified name of a class, such as "morvik::Timer".
std::string className(const std::type_info& type);

template <class T>
const std::string& className() {
    static const std::string name = className(typeid(T));
    return name;
}

} // namespace morvik
