#pragma once

#include "morvik/data/local/IStorable.h"
#include "platform/core/Bytes.h"

#include <string_view>

namespace morvik {

/// The typed serialisation. An object is written under the alias of its class and read back as that class,
/// provided that the alias is registered on both occasions; otherwise it comes back as a map of its members.
class ClassAliases {
public:
    ClassAliases() = delete;

    template <class T>
    static void registerClassAlias(std::string_view alias) {
        registerClassAlias(alias, StoredClass::of<T>());
    }
    static void registerClassAlias(std::string_view alias, const StoredClass& storedClass);
    static bool isRegistered(std::string_view alias);

    /// An object that is no `IStorable` is an error.
    static platform::Bytes serialise(const platform::Value& value);
    /// Damaged bytes are an error.
    static platform::Value deserialise(platform::ByteView bytes);
};

} // namespace morvik
