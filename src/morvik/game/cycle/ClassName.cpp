/*
 * Demangles a type's name, frees the buffer the demangler allocated, and falls back to the raw
 * name on failure.
 */
#include "morvik/game/cycle/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvik {

std::string className(const std::type_info& type) {
    const auto freeText = [](char* text) { std::free(text); };
    const std::unique_ptr<char, decltype(freeText)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    return name ? name.get() : type.name();
}

} // namespace morvik
