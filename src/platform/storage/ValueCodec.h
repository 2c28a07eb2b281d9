#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>

namespace platform {

/// An object as it is stored: the alias of its class, and its members.
struct StoredObject {
    std::string alias;
    Value::Map members;
};

using ObjectWriter = Callback<StoredObject(const std::shared_ptr<Object>&)>;
using ObjectReader = Callback<Value(StoredObject)>;

/// Writes a value so that it comes back exactly as it is, kind included. An object without a writer is an
/// error, and so is a value nested absurdly deep (such as an object that holds itself).
Bytes encodeValue(const Value& value, const ObjectWriter& writeObject = {});

/// Any bytes are safe to pass: damaged ones throw an `Error`. Without a reader, an object reads as the map
/// of its members.
Value decodeValue(ByteView bytes, const ObjectReader& readObject = {});

} // namespace platform
