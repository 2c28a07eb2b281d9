/*
 * Turns values into bytes and back, with objects stored as an alias plus their members. The codec
 * calls `writeStorable` and `readStorable` for the objects, and both consult one table of
 * registered classes, so a class must be registered before its objects are read back.
 */
#include "morvik/data/local/ClassAliases.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/storage/ValueCodec.h"

#include <map>

namespace morvik {
namespace {

platform::Global<std::map<std::string, StoredClass, std::less<>>> classesByAlias;

// Searches by type in alias order, so a class under two aliases is written with the first.
std::string aliasOfClass(std::type_index type) {
    for (const auto& [alias, storedClass] : *classesByAlias) {
        if (storedClass.type == type) {
            return alias;
        }
    }
    return {};
}

platform::StoredObject writeStorable(const std::shared_ptr<platform::Object>& object) {
    // A null object fails this cast too and ends in the error.
    const auto* storable = dynamic_cast<const IStorable*>(object.get());
    if (!storable) {
        throw platform::Error("The object cannot be stored.");
    }
    return {aliasOfClass(storable->storedClass().type), storable->storedMembers()};
}

platform::Value readStorable(platform::StoredObject stored) {
    platform::Value members = std::move(stored.members);
    const auto found = classesByAlias->find(stored.alias);
    // An unknown alias is no error: the caller gets the bare members.
    if (found == classesByAlias->end() || !found->second.makeBlank) {
        return members;
    }
    const std::shared_ptr<IStorable> object = found->second.makeBlank();
    object->restoreMembers(members);
    return object;
}

} // namespace

void ClassAliases::registerClassAlias(std::string_view alias, const StoredClass& storedClass) {
    // Registering an alias again replaces its class.
    classesByAlias->insert_or_assign(std::string(alias), storedClass);
}

bool ClassAliases::isRegistered(std::string_view alias) {
    return classesByAlias->contains(alias);
}

platform::Bytes ClassAliases::serialise(const platform::Value& value) {
    return platform::encodeValue(value, writeStorable);
}

platform::Value ClassAliases::deserialise(platform::ByteView bytes) {
    return platform::decodeValue(bytes, readStorable);
}

} // namespace morvik
